// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace daybrook {

// Draws a row of the find list: the date and the kind in columns, then the item's text on one
// line with the words that match the query on a marked background.
class FindResultDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Gives the byte ranges of a UTF-8 text to mark.
    using Highlighter = std::function<std::vector<std::pair<int, int>>(const std::string& text)>;

    FindResultDelegate(Highlighter highlighter, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Highlighter m_highlighter;
};

} // namespace daybrook
