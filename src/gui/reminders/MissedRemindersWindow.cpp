// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/MissedRemindersWindow.h"

#include "base/AppLog.h"
#include "gui/reminders/SnoozeChoice.h"
#include "platform/Text.h"
#include "reminders/ReminderStore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

namespace daybrook {

namespace {
// Both roles sit on column 0. The reminder id and the alarm's minute number together make one
// missed alarm, so one reminder missed at two times gives two rows.
constexpr int kIdRole = Qt::UserRole;
constexpr int kMinuteRole = Qt::UserRole + 1;
} // namespace

MissedRemindersWindow::MissedRemindersWindow(ReminderStore& store, SettingsStore& settings,
                                             QWidget* parent)
    : QDialog(parent), m_store(store), m_list(new QTreeWidget(this)),
      m_minutes(new SnoozeChoice(settings, this))
{
    setObjectName(QStringLiteral("missedReminders"));
    setWindowTitle(tr("Missed Reminders"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setAccessibleName(tr("Missed Reminders"));
    m_list->setHeaderLabels({tr("Time"), tr("Reminder")});
    m_list->setRootIsDecorated(false);
    // Extended selection lets one Snooze act on several rows at once.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setStretchLastSection(true);
    // Only the time column gets a fixed width; the reminder column takes the rest.
    m_list->setColumnWidth(0, 150);

    auto* snooze = new QPushButton(tr("Snooze"), this);
    snooze->setObjectName(QStringLiteral("snooze"));
    // Not auto-default, so Enter keeps going to OK even while Snooze has the focus.
    snooze->setAutoDefault(false);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(snooze, &QPushButton::clicked, this, &MissedRemindersWindow::SnoozeSelected);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Closed either way, the list is done with: the next gap starts a new one.
    connect(this, &QDialog::finished, m_list, &QTreeWidget::clear);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(snooze);
    buttons->addWidget(m_minutes);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // The choice was made first; Tab follows the row as it reads.
    setTabOrder(m_list, snooze);
    setTabOrder(snooze, m_minutes);
    setTabOrder(m_minutes, ok);
    resize(460, 260);
}

void MissedRemindersWindow::AddAlarms(const std::vector<ReminderEntry>& missed)
{
    // Taken once, so every row of this batch is formatted against the same moment.
    const CalDateTime now = CalDateTime::Now();
    for (const ReminderEntry& alarm : missed) {
        const qlonglong minute = alarm.next.MinuteNumber();
        bool listed = false;
        // Rows added earlier in this same loop are searched too, so duplicates inside missed are
        // also dropped.
        for (int row = 0; row < m_list->topLevelItemCount() && !listed; ++row) {
            const QTreeWidgetItem* item = m_list->topLevelItem(row);
            // For example, reminder 7 at an already listed minute is skipped, while reminder 7 at
            // a later minute gets a new row.
            listed = item->data(0, kIdRole).toInt() == alarm.id &&
                     item->data(0, kMinuteRole).toLongLong() == minute;
        }
        if (listed)
            continue;
        auto* item = new QTreeWidgetItem({QString::fromStdString(alarm.NextActiveText(now)),
                                          QString::fromStdString(alarm.text)});
        item->setData(0, kIdRole, alarm.id);
        item->setData(0, kMinuteRole, minute);
        m_list->addTopLevelItem(item);
    }
}

void MissedRemindersWindow::SnoozeSelected()
{
    // With nothing selected, every row is taken.
    QList<QTreeWidgetItem*> chosen = m_list->selectedItems();
    if (chosen.isEmpty()) {
        for (int row = 0; row < m_list->topLevelItemCount(); ++row)
            chosen << m_list->topLevelItem(row);
    }
    const int minutes = m_minutes->Minutes();
    m_minutes->Remember();
    // Ids already snoozed in this pass. For example, rows (7, 9:00) and (7, 10:00) both chosen
    // snooze reminder 7 once and remove both rows.
    std::set<int> snoozed;
    for (QTreeWidgetItem* item : chosen) {
        const int id = item->data(0, kIdRole).toInt();
        // A reminder deleted since it was missed has nothing left to snooze; its row goes too.
        if (!snoozed.contains(id) && !m_store.Snooze(id, minutes))
            Log("MissedRemindersWindow::SnoozeSelected()",
                Format("reminder %d could not be snoozed", id));
        snoozed.insert(id);
        // Deleting the item also takes its row out of the tree.
        delete item;
    }
    // Rows left unselected keep the window open; once the last row is gone, the window closes as
    // if OK were pressed.
    if (m_list->topLevelItemCount() == 0)
        accept();
}

} // namespace daybrook
