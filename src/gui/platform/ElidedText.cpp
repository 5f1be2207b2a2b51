// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/ElidedText.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace daybrook {

QString ElidedLines(const QString& text, const QFont& font, int width, int maxLines)
{
    // Empty text, a width of zero or less, or no lines gives an empty string.
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return {};
    QString laidOut = text;
    // Line feeds become Unicode line separators, which QTextLayout treats as forced breaks within
    // one paragraph.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Every line but the last as the layout breaks them; the last takes the rest, elided.
    QStringList lines;
    int consumed = 0;
    layout.beginLayout();
    // For example, maxLines 3 lays out two lines here and leaves the rest for the third; with
    // maxLines 1 the loop does not run and the whole text is elided onto one line.
    while (lines.size() < maxLines - 1) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        QString piece = laidOut.mid(line.textStart(), line.textLength());
        // A forced break sits at the end of its line and is dropped from the shown piece.
        piece.remove(QChar::LineSeparator);
        lines << piece.trimmed();
        // consumed marks where the unread text begins.
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    // When nothing is left, the text fitted in fewer lines and no ellipsis is added.
    if (consumed < laidOut.size()) {
        QString rest = laidOut.mid(consumed);
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        lines << QFontMetrics(font).elidedText(rest.trimmed(), Qt::ElideRight, width);
    }
    return lines.join(QLatin1Char('\n'));
}

void SetElidedText(QLabel* label, const QString& text, int maxLines)
{
    const QString shown = ElidedLines(text, label->font(), label->contentsRect().width(), maxLines);
    label->setText(shown);
    QString plainShown = shown;
    plainShown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString plainText = text;
    plainText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Line feeds and runs of spaces are set aside, so breaks added by wrapping don't count as
    // shortening; only elided text sets the tool tip.
    const bool shortened = plainShown.simplified() != plainText.simplified();
    label->setToolTip(shortened ? text : QString());
}

QString LeftClusters(const QString& text, int maxChars)
{
    // Text with no more code points than maxChars is returned whole.
    if (text.toUcs4().size() <= maxChars)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    int chars = 0;
    int previous = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        const int position = static_cast<int>(next);
        // Each cluster adds its code points. For example, "e" plus a combining acute then "x",
        // with maxChars 2, keeps the first two-point cluster and stops at the x.
        chars +=
            static_cast<int>(QStringView(text).mid(previous, position - previous).toUcs4().size());
        if (chars > maxChars)
            break;
        end = position;
        previous = position;
    }
    return text.left(end);
}

int ColumnTitleWidth(const QHeaderView& header, int section)
{
    const QString title =
        header.model() ? header.model()->headerData(section, Qt::Horizontal).toString() : QString();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return header.fontMetrics().horizontalAdvance(title) + 2 * margin;
}

} // namespace daybrook
