// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

#include <memory>
#include <thread>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QPushButton;
class QSpinBox;

namespace daybrook {

// "Synchronization": the CalDAV account (address, user name, password), the period between
// runs, "Sync Now", the last result, and "Stop synchronizing", which forgets the account and
// keeps every local item. "Connect" finds the collection off the window's thread. Below, the
// account's calendars: a tick for each to show it and the one new items go to, stored when the
// sheet is accepted.
class PageOptionsSync : public OptionsPage {
    Q_OBJECT

public:
    explicit PageOptionsSync(const OptionsContext& context, QWidget* parent = nullptr);
    ~PageOptionsSync() override;

    void Apply() override;

private:
    void Connect();
    void StopSynchronizing();
    void ShowAccount();
    void ListCalendars();

    // A copy: the sheet is made from a context that lives only while the sheet is made.
    const OptionsContext m_context;
    QLineEdit* m_address;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QSpinBox* m_period;
    QPushButton* m_connect;
    QPushButton* m_syncNow;
    QPushButton* m_stop;
    QLabel* m_state;
    QLabel* m_result;
    QTreeWidget* m_calendars;
    QComboBox* m_defaultCalendar;
    std::unique_ptr<std::jthread> m_worker;
};

} // namespace daybrook
