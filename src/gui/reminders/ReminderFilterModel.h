// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QSortFilterProxyModel>

namespace daybrook {

class ReminderListModel;

// The reminders list as shown: one-time and recurring reminders each shown or hidden, sorted by
// a column. Rows that compare equal keep the order they are shown in (the proxy sorts its
// present order stably; rows read again or filtered anew come in the list's own order), so
// "Display", which does not sort, leaves the rows as they are.
class ReminderFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ReminderFilterModel(ReminderListModel& source, QObject* parent = nullptr);

    void SetShown(bool oneTime, bool recurring);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Compares the sort keys of two source rows: negative, 0 or positive.
    int Compare(int column, int left, int right) const;

    ReminderListModel& m_source;
    bool m_oneTime = true;
    bool m_recurring = true;
};

} // namespace daybrook
