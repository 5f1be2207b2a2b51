// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>
#include <QPointer>

namespace daybrook {

struct AppContext;
class FeatureHost;
class ReminderAlarmClock;
class ViewReminders;

// The reminders: their list view in the right pane, the alarm clock, and the Quick Reminder
// command. The list follows the reminders store by itself; the clock follows it through the
// store's announcements.
class RemindersFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(RemindersFeature)

public:
    explicit RemindersFeature(AppContext& context);

    std::optional<ViewId> View() const override { return ViewId::Reminders; }
    AppView* CreateView(QWidget* parent) override;
    void Attach(FeatureHost& frame) override;
    void Detach() override;

    void CreateActions(QWidget& owner) override;

private:
    // "Add Quick Reminder...": the one-time reminder dialog.
    void QuickReminder();
    // "New from Text...": a reminder typed in plain words.
    void NewFromText();

    AppContext& m_context;
    QPointer<ViewReminders> m_view;
    QPointer<ReminderAlarmClock> m_alarms;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
