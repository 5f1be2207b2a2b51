// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QListWidget;
class QPushButton;

namespace daybrook {

class CalendarSubscriptions;

// "Manage Subscriptions": every subscribed calendar in its colour with how its last refresh
// went, and buttons to refresh one now or to unsubscribe from it.
class ManageSubscriptionsDialog : public QDialog {
    Q_OBJECT

public:
    struct Actions {
        std::function<void(const std::string& id)> refresh;
        std::function<void(const std::string& id)> unsubscribe;
    };

    ManageSubscriptionsDialog(const CalendarSubscriptions& subscriptions, Actions actions,
                              QWidget* parent = nullptr);

    // Shows the list as it stands now.
    void Fill();
    // Selects the row of the subscription.
    void Select(const std::string& id);
    QListWidget* List() const { return m_list; }

private:
    std::string SelectedId() const;
    void UpdateButtons();

    const CalendarSubscriptions& m_subscriptions;
    Actions m_actions;
    QListWidget* m_list = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_unsubscribe = nullptr;
};

} // namespace daybrook
