// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/todo/LimitedTextEdit.h"

#include <QTextCursor>

namespace daybrook {

LimitedTextEdit::LimitedTextEdit(int maxChars, QWidget* parent)
    : QPlainTextEdit(parent), m_maxChars(maxChars)
{
    // Tab moves to the next field instead of being typed, so it never takes one of the limited
    // characters.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedTextEdit::DropExcess);
}

// A low surrogate right after a high one closes a pair already counted; a lone surrogate counts as
// one. Example: "a" then one emoji is three UTF-16 units and two code points.
int LimitedTextEdit::CharCount(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    }
    return count;
}

QString LimitedTextEdit::Left(const QString& text, int maxChars)
{
    qsizetype end = 0;
    // end steps two units over a whole pair and one otherwise, so the cut never splits a pair.
    for (int count = 0; end < text.size() && count < maxChars; ++count) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

void LimitedTextEdit::SetText(const QString& text)
{
    setPlainText(Left(text, m_maxChars));
    // Filling is not an edit: the document starts unmodified.
    document()->setModified(false);
}

void LimitedTextEdit::DropExcess()
{
    // Removing text below fires textChanged again; m_dropping makes that nested call return at
    // once.
    if (m_dropping)
        return;
    const QString text = toPlainText();
    int excess = CharCount(text) - m_maxChars;
    if (excess <= 0)
        return;
    m_dropping = true;
    // What was just typed or pasted lies before the cursor: take the excess from there, and
    // from the end when the cursor has too little before it.
    QTextCursor cursor = textCursor();
    // Example: limit 5, "abcdefg" with the cursor at 7 after pasting "fg": excess 2, start goes
    // back to 5 and "fg" is removed. With the cursor at 1, one character goes from before it and
    // the rest is cut from the end.
    const int position = cursor.position();
    int start = position;
    while (excess > 0 && start > 0) {
        --start;
        if (start > 0 && text[start].isLowSurrogate() && text[start - 1].isHighSurrogate())
            --start;
        --excess;
    }
    cursor.setPosition(start);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (excess > 0) {
        const QString rest = toPlainText();
        cursor.setPosition(static_cast<int>(Left(rest, m_maxChars).size()));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    setTextCursor(cursor);
    m_dropping = false;
}

} // namespace daybrook
