// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/ReminderListModel.h"

#include "base/AppLog.h"
#include "platform/Text.h"
#include "reminders/ReminderStore.h"

#include <QMetaObject>

namespace daybrook {

// The subscription is a member, so announcements reach OnChange for as long as the model lives.
// The rows start empty and stale until the first Refresh.
ReminderListModel::ReminderListModel(ReminderStore& store, QObject* parent)
    : QAbstractTableModel(parent), m_store(store),
      m_subscription(
          store.Changes().Listen([this](const ReminderChange& change) { OnChange(change); }))
{
}

ReminderListModel::~ReminderListModel() = default;

int ReminderListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int ReminderListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

const ReminderEntry* ReminderListModel::EntryAt(int row) const
{
    // A bounds-checked lookup. Callers such as the filter proxy and IdAt may pass -1 or a row past
    // the end after a reset, and get null.
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return nullptr;
    return &m_entries[static_cast<std::size_t>(row)];
}

int ReminderListModel::IdAt(int row) const
{
    const ReminderEntry* entry = EntryAt(row);
    // -1 for a row out of range; callers test id < 0.
    return entry ? entry->id : -1;
}

QVariant ReminderListModel::data(const QModelIndex& index, int role) const
{
    const ReminderEntry* entry = index.isValid() ? EntryAt(index.row()) : nullptr;
    if (!entry)
        return {};
    if (role == IdRole)
        return entry->id;
    // The Enable column is only a check box, so the next test gives it no display text.
    if (role == Qt::CheckStateRole && index.column() == kEnableColumn)
        return entry->enabled ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole || index.column() == kEnableColumn)
        return {};
    // The texts are built on first use and cached per row.
    return Text(index.row(), index.column());
}

const QString& ReminderListModel::Text(int row, int column) const
{
    // m_texts is mutable so that this const accessor can fill the cache. It must hold one element
    // per entry, which Refresh keeps by reassigning both together.
    RowTexts& shown = m_texts[static_cast<std::size_t>(row)];
    if (!shown.made) {
        const ReminderEntry& entry = m_entries[static_cast<std::size_t>(row)];
        shown.texts[kDisplayColumn] =
            (entry.flags & ReminderEntry::kShowOnCalendar) ? tr("Yes") : tr("No");
        // Worded against m_now, the moment the rows were read, so every row is measured from the
        // same time.
        shown.texts[kNextColumn] = QString::fromStdString(entry.NextActiveText(m_now));
        shown.texts[kRecurColumn] = QString::fromStdString(entry.RecurrenceText());
        shown.texts[kTimeColumn] = QString::fromStdString(entry.TimeText());
        shown.texts[kDescriptionColumn] = QString::fromStdString(entry.text);
        // The snooze is an alarm of its own: the reminder's next time stays as it is.
        if (const CalDateTime* until = m_store.SnoozedUntil(entry.id))
            shown.texts[kDescriptionColumn] +=
                tr(" (Snoozed until %1)").arg(QString::fromStdString(until->TimeText()));
        shown.made = true;
    }
    // The reference stays valid until Refresh reassigns m_texts; data() copies it into a QVariant
    // at once.
    return shown.texts[static_cast<std::size_t>(column)];
}

QVariant ReminderListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const kHeaders[kColumnCount] = {
        QT_TR_NOOP("Enable"), QT_TR_NOOP("Display"), QT_TR_NOOP("Next Active Time"),
        QT_TR_NOOP("Recur"),  QT_TR_NOOP("Time"),    QT_TR_NOOP("Description")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount)
        return {};
    // QT_TR_NOOP only marks the strings for extraction; tr translates them here, in the language
    // current at call time.
    return tr(kHeaders[section]);
}

Qt::ItemFlags ReminderListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell can be selected; only the Enable cell can also be checked.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == kEnableColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool ReminderListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != kEnableColumn || role != Qt::CheckStateRole)
        return false;
    const int id = IdAt(index.row());
    if (id < 0)
        return false;
    // Any state other than Checked, partly checked included, stores 0.
    const int enabled = value.value<Qt::CheckState>() == Qt::Checked ? 1 : 0;
    if (m_store.SetEnabled(id, enabled))
        return true;
    // The rows read again show what the store holds.
    Log("ReminderListModel::setData()", Format("Reminder %d was not changed", id));
    // After a refusal, the check box the view already flipped is put back by the rows read again.
    RefreshQueued();
    return false;
}

bool ReminderListModel::ToggleDisplay(int row)
{
    const int id = IdAt(row);
    // A refused change keeps the stored flags, which the rows read again show.
    if (id >= 0 && m_store.ToggleFlags(id, ReminderEntry::kShowOnCalendar))
        return true;
    RefreshQueued();
    return false;
}

void ReminderListModel::Refresh()
{
    // Both flags are cleared before the reset, so a queued refresh still pending finds
    // m_refreshQueued false and does nothing.
    m_stale = false;
    m_refreshQueued = false;
    beginResetModel();
    m_store.BuildPending(m_entries, false, false);
    m_now = CalDateTime::Now();
    // The old texts are dropped, and each row is rebuilt from the new entries when it is next
    // painted.
    m_texts.assign(m_entries.size(), RowTexts());
    endResetModel();
}

void ReminderListModel::SetHeld(bool held)
{
    m_held = held;
    // Holding turns a pending queued refresh into staleness: the queued call then sees
    // m_refreshQueued false, and the read waits for release.
    if (m_held && m_refreshQueued) {
        m_refreshQueued = false;
        m_stale = true;
    }
    // Releasing reads only when something changed while held, or when nothing was ever read.
    if (!m_held && m_stale)
        Refresh();
}

void ReminderListModel::RefreshQueued()
{
    // While held, nothing is scheduled; the next SetHeld(false) reads once.
    if (m_held) {
        m_stale = true;
        return;
    }
    // Many changes within one event give a single Refresh.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    // Queued, so the read runs after the current event, for example after the click handler that
    // changed the store returns. The model is the context object, so the call does not run once
    // the model is destroyed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because Refresh or SetHeld(true) may have run in between.
            if (m_refreshQueued && !m_held)
                Refresh();
        },
        Qt::QueuedConnection);
}

void ReminderListModel::OnChange(const ReminderChange& change)
{
    if (m_stale)
        return; // read anew when shown
    // The reminder's row shows its stored values at once: its check box or "Display" cell was
    // probably just clicked.
    for (std::size_t row = 0; change.id >= 0 && row < m_entries.size(); ++row) {
        ReminderEntry stored;
        // A reminder the store no longer holds, such as a deleted one, is skipped here and leaves
        // with the full refresh.
        if (m_entries[row].id != change.id || !m_store.Get(change.id, stored))
            continue;
        ReminderEntry& shown = m_entries[row];
        // Only enabled and flags are copied; the next time and the order wait for the full
        // refresh.
        shown.enabled = stored.enabled;
        shown.flags = stored.flags;
        // Makes the "Display" Yes or No and the snooze note be rebuilt from the new values.
        m_texts[row].made = false;
        const int at = static_cast<int>(row);
        // Enable and Display are columns 0 and 1, so the range covers just those two cells.
        emit dataChanged(index(at, kEnableColumn), index(at, kDisplayColumn));
        break;
    }
    // Also reached when change.id is negative and the loop never ran.
    RefreshQueued();
}

} // namespace daybrook
