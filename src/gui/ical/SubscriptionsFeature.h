// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"
#include "ical/CalendarSubscriptions.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <list>
#include <memory>
#include <set>
#include <thread>

namespace daybrook {

struct AppContext;
class ManageSubscriptionsDialog;
class FeatureHost;

// "Subscribe to Calendar...", "Refresh Subscriptions" and "Manage Subscriptions..." of the File
// menu. The subscribed calendars' events are handed to the special events list, which the
// month views and the desklet read; fetching runs on worker threads, and each answer comes
// back to this thread. Refreshed at start, then whenever a copy is a day old.
class SubscriptionsFeature : public QObject, public Feature {
    Q_OBJECT

public:
    explicit SubscriptionsFeature(AppContext& context);
    ~SubscriptionsFeature() override;

    void Start() override;
    void Attach(FeatureHost& frame) override { m_frame = &frame; }
    void Started() override;
    void Detach() override;

    void CreateActions(QWidget& owner) override;

    const CalendarSubscriptions& Subscriptions() const { return m_subscriptions; }
    // Fetches that have not come back yet.
    int Pending() const { return static_cast<int>(m_fetching.size()); }

signals:
    // A fetch came back and was applied (or failed); the subscriptions may have changed.
    void refreshed();

private:
    // The main window, parent of the dialogs; nullptr once detached (a fetch may end later).
    QWidget* Window() const;
    void Subscribe();
    // "Refresh Subscriptions": every subscription, or a word that there is none.
    void RefreshAll();
    void Manage();
    void Unsubscribe(const std::string& id);
    // Fetches the subscriptions off this thread; report: tell the user about failures once all
    // of them are back.
    void Refresh(const std::vector<std::string>& ids, bool report);
    void RefreshDue();
    void OnFetched(const CalendarSubscriptions::Fetched& fetched);
    void ShowDays();
    void StopWorkers();

    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
    CalendarSubscriptions m_subscriptions;
    std::list<Worker> m_workers;
    std::set<std::string> m_fetching;
    std::set<std::string> m_reported; // on-demand fetches whose failures are told
    QStringList m_failures;
    QTimer m_timer;
    CalDate m_shownDay;
    QPointer<ManageSubscriptionsDialog> m_manage;
};

} // namespace daybrook
