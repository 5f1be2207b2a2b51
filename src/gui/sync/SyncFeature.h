// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"
#include "sync/SyncEngine.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

class QLabel;
class QPushButton;

namespace daybrook {

struct AppContext;
class FeatureHost;

// The synchronisation with the CalDAV account set up: "Sync Now" in the File menu, a run at
// start, every [Sync] Period minutes, a few seconds after a change (changes made together are
// sent together) and at exit when changes wait and the server answers within a few seconds.
// Runs go to a worker thread with a database connection of their own; the window never waits.
// The status bar tells when the last run ended and how. A run that stopped to ask (a calendar
// that is not the one synchronised before, a mass deletion) asks the user, and runs again with
// the permission when the user agrees. The stores read their data again when
// another connection wrote the database (this feature's worker, or "daybrook --sync").
class SyncFeature : public QObject, public Feature {
    Q_OBJECT

public:
    // The wait after a change before it is sent.
    static constexpr int kGatherMs = 5000;
    // The quiet after a write to the database's files before the data version is read.
    static constexpr int kSettleMs = 200;
    // How long the exit waits for a last run.
    static constexpr int kExitWaitMs = 4000;

    explicit SyncFeature(AppContext& context);
    ~SyncFeature() override;

    void Attach(FeatureHost& frame) override;
    void Started() override;
    void Detach() override;
    void CreateActions(QWidget& owner) override;

    // Starts a run now unless one is running (then another follows it).
    void SyncNow();
    // "Stop" beside the progress: the run ends after the item it is at; what was received or
    // sent so far stays, and the next run goes on from there.
    void StopRun();
    // "Sync Now": a synchronisation, or a word in the status bar that none is set up.
    void SyncNowAsked();
    bool Running() const { return m_worker != nullptr; }
    // "Last synchronized at 14:05: Sent: 1, received: 0, deleted: 0, conflicts: 0"
    QString LastResult() const { return m_lastResult; }

signals:
    void finished(const QString& result);

private:
    void OnFinished(const SyncReport& report);
    // "Synchronizing: 1,200 of 8,650" while a run goes on.
    void OnProgress(int done, int total);
    // Asks whether a run that stopped to ask (SyncReport::question) may go on; true (and the
    // permission kept for the next run) when the user agrees.
    bool AskToGoOn(const SyncReport& report);
    void OnLocalChange();
    // (Re)starts the period timer with [Sync] Period, or stops it when no account is set up.
    void ArmPeriod();
    // Reads the stores again when another connection (another program, or the run's own) changed
    // the database: the one way that writes made behind the stores reach the views.
    void CheckDatabase();
    void WatchDatabaseFiles();
    void ReloadStores();
    bool IsSetUp() const;

    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
        std::shared_ptr<std::atomic<bool>> stop; // the user's "Stop"
    };

    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_stop = nullptr; // "Stop", shown while a run goes on
    std::unique_ptr<Worker> m_worker;
    bool m_again = false;
    bool m_started = false;
    bool m_unsent = false;    // a local change since the last run began
    bool m_reloading = false; // the stores' announcements are our own reload
    long long m_dataVersion = -1;
    QTimer* m_period = nullptr; // the frame's child "syncPeriodTimer", made in Attach
    QTimer m_gather;
    // The database file and its write-ahead log, watched for other programs' writes: nothing
    // is read while nobody writes. A burst of writes is looked at once, when it settles.
    QFileSystemWatcher m_files;
    QTimer m_settle;
    QString m_lastResult;
    SyncEngine::Permissions m_permissions; // for the next run only
};

} // namespace daybrook
