// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "find/FindMatch.h"

#include <QAbstractListModel>
#include <vector>

namespace daybrook {

// The items the find field lists, newest first. Display: "date  kind  text"; the delegate
// draws the parts apart with the matching words marked.
class FindResultsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { DateRole = Qt::UserRole + 1, KindRole, TextRole };

    using QAbstractListModel::QAbstractListModel;

    void SetMatches(std::vector<FindMatch> matches);
    const FindMatch* MatchAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<FindMatch> m_matches;
};

} // namespace daybrook
