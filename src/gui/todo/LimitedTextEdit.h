// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QPlainTextEdit>

namespace daybrook {

// A multi-line edit that holds at most a number of characters (code points), as the notes
// column reads back: what is typed or pasted beyond it is dropped where it was inserted, so
// that nothing shown is ever cut off later.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LimitedTextEdit(int maxChars, QWidget* parent = nullptr);

    int MaxChars() const { return m_maxChars; }
    // Shows text, cut to the limit, as not modified.
    void SetText(const QString& text);

    // Number of code points of text.
    static int CharCount(const QString& text);
    // The first maxChars code points of text.
    static QString Left(const QString& text, int maxChars);

private:
    void DropExcess();

    int m_maxChars;
    bool m_dropping = false;
};

} // namespace daybrook
