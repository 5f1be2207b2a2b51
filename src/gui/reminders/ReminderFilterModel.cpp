// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/ReminderFilterModel.h"

#include "gui/reminders/ReminderListModel.h"

namespace daybrook {

namespace {

// Three-way comparison built from operator< alone, so any type with a less-than works: Order(3, 7)
// gives -1, Order(7, 3) gives 1, and two equal values give 0.
template <typename T>
int Order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

ReminderFilterModel::ReminderFilterModel(ReminderListModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source)
{
    // Only a reference to the list model is kept, so the list model must outlive this proxy.
    setSourceModel(&m_source);
}

void ReminderFilterModel::SetShown(bool oneTime, bool recurring)
{
    m_oneTime = oneTime;
    m_recurring = recurring;
    // invalidate() runs filterAcceptsRow again over every source row, so a changed check box shows
    // at once.
    invalidate();
}

bool ReminderFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const ReminderEntry* entry = m_source.EntryAt(sourceRow);
    if (!entry)
        return false;
    // A row out of range is hidden. One-time reminders follow the one-time flag; every other kind
    // follows the recurring flag.
    return entry->kind == RecurKind::Once ? m_oneTime : m_recurring;
}

int ReminderFilterModel::Compare(int column, int left, int right) const
{
    const ReminderEntry* a = m_source.EntryAt(left);
    const ReminderEntry* b = m_source.EntryAt(right);
    if (!a || !b)
        return 0;
    switch (column) {
    case ReminderListModel::kEnableColumn:
        return Order(a->enabled, b->enabled);
    case ReminderListModel::kNextColumn:
        return Order(a->next.MinuteNumber(), b->next.MinuteNumber());
    case ReminderListModel::kRecurColumn:
        return Order(static_cast<int>(a->kind), static_cast<int>(b->kind));
    case ReminderListModel::kTimeColumn:
        // Time of day as minutes since midnight: 9:05 gives 545, which sorts ahead of 13:00 at
        // 780.
        return Order(a->hour * 60 + a->minute, b->hour * 60 + b->minute);
    case ReminderListModel::kDescriptionColumn:
        // Byte by byte, a shorter text first when one begins the other.
        return a->text.compare(b->text);
    default:
        return 0; // "Display" does not sort
    }
}

bool ReminderFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Only the ascending less-than is given here; the proxy reverses it itself for descending
    // order.
    return Compare(left.column(), left.row(), right.row()) < 0;
}

} // namespace daybrook
