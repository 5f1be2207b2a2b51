// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/find/FindResultDelegate.h"

#include "gui/find/FindResultsModel.h"

#include <QApplication>
#include <QPainter>

namespace daybrook {

// The highlighter is held by value and called on every paint.
FindResultDelegate::FindResultDelegate(Highlighter highlighter, QObject* parent)
    : QStyledItemDelegate(parent), m_highlighter(std::move(highlighter))
{
}

QSize FindResultDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    Q_UNUSED(index);
    // The height is one font line plus 6 pixels for every row, whatever the index; this suits the
    // list's uniform item sizes. A font 14 pixels high gives rows 20 pixels high.
    return {option.rect.width(), option.fontMetrics.height() + 6};
}

void FindResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    // The style draws the background, selection and focus for the item's state. The text is
    // cleared so that the style draws none; the delegate draws all the text itself.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette& palette = option.palette;
    // The ink is HighlightedText on selected rows and Text otherwise.
    const QColor ink = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QFontMetrics metrics(option.font);
    QRect rect = option.rect.adjusted(4, 0, -4, 0);

    painter->save();
    painter->setFont(option.font);
    painter->setPen(ink);
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 12;
    const int kindWidth = metrics.horizontalAdvance(QStringLiteral("Todo item")) + 12;
    // Narrowing the right edge by width minus dateWidth leaves a box exactly dateWidth wide. In a
    // row 600 pixels wide with a 90-pixel date column, the right edge moves in by 510.
    painter->drawText(rect.adjusted(0, 0, -(rect.width() - dateWidth), 0),
                      Qt::AlignVCenter | Qt::AlignLeft,
                      index.data(FindResultsModel::DateRole).toString());
    rect.setLeft(rect.left() + dateWidth);
    painter->drawText(rect.adjusted(0, 0, -(rect.width() - kindWidth), 0),
                      Qt::AlignVCenter | Qt::AlignLeft,
                      index.data(FindResultsModel::KindRole).toString());
    rect.setLeft(rect.left() + kindWidth);

    // The text in runs, marked or not, as far as the row is wide.
    const std::string text = index.data(FindResultsModel::TextRole).toString().toStdString();
    // Pairs of begin and end byte offsets into text. The loop takes them in order, so they need to
    // be ascending and not overlapping.
    const std::vector<std::pair<int, int>> marks = m_highlighter(text);
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    int x = rect.left();
    std::size_t at = 0;
    std::size_t next = 0;
    // Each pass draws one run: either a marked range, or the unmarked text up to the next mark or
    // the end. The loop stops at the end of the text or when x reaches the right edge.
    while (at < text.size() && x < rect.right()) {
        // A run is marked when the next mark starts at or before at. For "hello world" with marks
        // {6,11}, the first pass draws "hello " plain and the second draws "world" marked, which
        // moves next to 1.
        const bool marked = next < marks.size() && static_cast<int>(at) >= marks[next].first;
        std::size_t end = text.size();
        if (marked)
            end = static_cast<std::size_t>(marks[next].second);
        else if (next < marks.size())
            end = static_cast<std::size_t>(marks[next].first);
        // The byte slice is decoded as UTF-8, so the mark offsets need to fall on character
        // boundaries.
        QString run = QString::fromUtf8(text.data() + at, static_cast<qsizetype>(end - at));
        run.replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        const QFontMetrics& runMetrics = marked ? boldMetrics : metrics;
        // The run is cut with an ellipsis to the width left; after a cut, x reaches the right edge
        // and the loop ends.
        const QString shown = runMetrics.elidedText(run, Qt::ElideRight, rect.right() - x);
        const int width = runMetrics.horizontalAdvance(shown);
        const QRect box(x, rect.top() + 2, width, rect.height() - 4);
        if (marked) {
            // On a selected row the mark is the Base colour darkened and is written in Text, so it
            // stands out from the highlight; otherwise it is a fixed pale yellow with the usual
            // ink.
            painter->fillRect(box, selected ? palette.color(QPalette::Base).darker(130)
                                            : QColor(255, 230, 120));
            painter->setFont(bold);
            painter->setPen(selected ? palette.color(QPalette::Text) : ink);
        }
        painter->drawText(QRect(x, rect.top(), width + 1, rect.height()),
                          Qt::AlignVCenter | Qt::AlignLeft, shown);
        if (marked) {
            // After a mark, the normal font and ink come back and the next mark becomes the one
            // awaited.
            painter->setFont(option.font);
            painter->setPen(ink);
            ++next;
        }
        x += width;
        at = end;
    }
    painter->restore();
}

} // namespace daybrook
