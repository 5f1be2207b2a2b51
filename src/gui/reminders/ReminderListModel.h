// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Announcer.h"
#include "calendar/CalDateTime.h"
#include "reminders/ReminderEntry.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

namespace daybrook {

class ReminderStore;
struct ReminderChange;

// Every reminder of the ReminderStore as a row, in the order of their next times (then id),
// with the next time as seen when the rows were read. Disabled reminders are listed too; a
// one-time reminder whose time has passed is not.
//
// The model follows the store's announcements. A change to one reminder shows that row's stored
// values at once; after the current event all the rows are read again (next times and order
// may have moved), once however many changes came. While held (the list is not shown), changes
// only mark the rows stale, and releasing reads them.
class ReminderListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        kEnableColumn,
        kDisplayColumn,
        kNextColumn,
        kRecurColumn,
        kTimeColumn,
        kDescriptionColumn,
        kColumnCount
    };
    enum Role { IdRole = Qt::UserRole + 1 };

    explicit ReminderListModel(ReminderStore& store, QObject* parent = nullptr);
    ~ReminderListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Qt::CheckStateRole in the Enable column enables or disables the reminder in the store.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const ReminderEntry* EntryAt(int row) const;
    int IdAt(int row) const;

    // Shows or hides the reminder on the calendar ("Display"); false when the store refused it.
    bool ToggleDisplay(int row);

    // Reads the rows from the store now.
    void Refresh();
    void SetHeld(bool held);
    // The rows wait to be read (held, or never read yet).
    bool IsStale() const { return m_stale; }

private:
    void OnChange(const ReminderChange& change);
    void RefreshQueued();

    // A row's texts, made when the row is first shown: a long list shows a few of its rows,
    // and each paint asks for them again.
    struct RowTexts {
        bool made = false;
        std::array<QString, kColumnCount> texts;
    };
    const QString& Text(int row, int column) const;

    ReminderStore& m_store;
    std::vector<ReminderEntry> m_entries;
    mutable std::vector<RowTexts> m_texts;
    CalDateTime m_now; // when the rows were read: the next times are as seen then
    bool m_held = false;
    bool m_stale = true;
    bool m_refreshQueued = false;
    Subscription m_subscription;
};

} // namespace daybrook
