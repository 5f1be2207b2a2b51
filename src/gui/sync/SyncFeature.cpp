// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/sync/SyncFeature.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"
#include "db/Database.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/frame/StoreSignals.h"
#include "gui/platform/Prompt.h"
#include "gui/undo/UndoHistory.h"
#include "ical/AccountCalendars.h"
#include "ical/ItemStores.h"
#include "notes/NoteCache.h"
#include "platform/Paths.h"
#include "platform/SecretService.h"
#include "platform/SqlConnection.h"
#include "platform/SqlStatement.h"
#include "reminders/ReminderSettings.h"
#include "reminders/ReminderStore.h"
#include "sync/SyncAccount.h"
#include "sync/SyncPassword.h"
#include "todo/TodoStore.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <chrono>

namespace daybrook {

namespace {

// Everything a run needs, read on the window's thread before the worker starts.
struct RunInput {
    // A copy of the account taken when the run is set up; an empty user means no password is read
    // and the session gets an empty one.
    SyncAccount account;
    std::string dataFolder;
    std::string database;
    // The events file and the program folder's events.dat, both built in SyncNow on the window's
    // thread.
    SyncEngine::Paths paths;
    std::string defaultSound;
    // The user's answer to the last question, copied here once and then cleared from the feature,
    // so it holds for this run only.
    SyncEngine::Permissions permissions;
};

// Reads the password, opens a connection of its own, then hands the engine the progress and stop
// callbacks and returns its report. Either early failure returns a report with ok false and code 0
// before any server is reached.
SyncReport RunOnce(const RunInput& input, std::stop_token stop,
                   std::function<void(int, int)> progress, std::function<bool()> stopRequested)
{
    SyncReport report;
    std::string password;
    if (!input.account.user.empty()) {
        const auto kept =
            SyncPassword(input.dataFolder, SecretService::Answers()).Read(input.account, stop);
        // A missing password ends the run as PasswordRefused instead of trying the server without
        // one.
        if (!kept) {
            report.ok = false;
            report.failure = {DavStatus::PasswordRefused, 0, "no password is kept"};
            return report;
        }
        password = *kept;
    }
    Database database;
    if (!database.Open(input.database)) {
        report.ok = false;
        report.failure = {DavStatus::ServerError, 0, "the database could not be opened"};
        return report;
    }
    // The jthread's stop token goes to the session; the user's Stop is a separate flag that the
    // engine polls through stopRequested.
    const DavSession session(input.account.user, password, stop);
    const CalDavClient client(session, input.account.collection);
    SyncEngine engine(database, client, input.paths, input.defaultSound);
    engine.permissions = input.permissions;
    engine.calendarHome = input.account.home;
    engine.progress = std::move(progress);
    engine.stopRequested = std::move(stopRequested);
    return engine.Run();
}

} // namespace

// Both timers are single-shot and restarted on each event, so a burst ends in one call: m_gather
// runs SyncNow after the last local change, m_settle runs CheckDatabase after the last file write.
SyncFeature::SyncFeature(AppContext& context) : m_context(context)
{
    m_gather.setSingleShot(true);
    connect(&m_gather, &QTimer::timeout, this, &SyncFeature::SyncNow);
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &SyncFeature::CheckDatabase);
    connect(&m_files, &QFileSystemWatcher::fileChanged, this, [this] {
        // A file replaced or removed drops out of the watch.
        WatchDatabaseFiles();
        // Ten writes within 150 ms, for example, give one CheckDatabase, 200 ms after the last of
        // them.
        m_settle.start(kSettleMs);
    });
    StoreSignals& stores = context.storeSignals;
    connect(&stores, &StoreSignals::notesChanged, this, &SyncFeature::OnLocalChange);
    connect(&stores, &StoreSignals::remindersChanged, this, &SyncFeature::OnLocalChange);
    connect(&stores, &StoreSignals::todoChanged, this, &SyncFeature::OnLocalChange);
    connect(&stores, &StoreSignals::specialEventsChanged, this, &SyncFeature::OnLocalChange);
    // Only calendar changes made in this program count as local; the others are not sent back.
    connect(&stores, &StoreSignals::accountCalendarsChanged, this, [this](bool changedHere) {
        if (changedHere)
            OnLocalChange();
    });
    // The Options page changes the period or the account while the program runs.
    connect(&stores, &StoreSignals::settingChanged, this,
            [this](const QString& section, const QString&) {
                // Before Started the period is left alone, because Started arms it itself.
                if (section == QLatin1String("Sync") && m_started)
                    ArmPeriod();
            });
}

SyncFeature::~SyncFeature()
{
    // Only the stop is asked here; the jthread's destructor then joins, so the destruction waits
    // until RunOnce returns.
    if (m_worker)
        m_worker->thread.request_stop();
}

void SyncFeature::Attach(FeatureHost& frame)
{
    m_frame = &frame;
    // The label and the Stop button belong to the frame's window; the label shows only when an
    // account is set up.
    m_status = new QLabel(frame.Window());
    frame.AddStatusPane(m_status);
    m_status->setVisible(IsSetUp());
    m_stop = new QPushButton(tr("Stop"), frame.Window());
    m_stop->setObjectName(QStringLiteral("syncStopRun"));
    m_stop->setToolTip(tr("Stop this synchronization; the next one goes on from where it ended"));
    m_stop->setFlat(true);
    m_stop->setVisible(false);
    connect(m_stop, &QPushButton::clicked, this, &SyncFeature::StopRun);
    frame.AddStatusPane(m_stop);
    // A child of the window, so Detach only forgets the pointer and never deletes it.
    m_period = new QTimer(frame.Window());
    m_period->setObjectName(QStringLiteral("syncPeriodTimer"));
    connect(m_period, &QTimer::timeout, this, &SyncFeature::SyncNow);
}

void SyncFeature::Started()
{
    m_started = true;
    // What another program writes from now on is told apart from what the stores loaded.
    CheckDatabase();
    WatchDatabaseFiles();
    ArmPeriod();
    SyncNow();
}

void SyncFeature::ArmPeriod()
{
    if (!m_period)
        return;
    if (!IsSetUp()) {
        m_period->stop();
        return;
    }
    // [Sync] Period is in minutes: 15 gives 900000 ms.
    const int ms = m_context.settings.Get(setting::kSyncPeriod) * 60000;
    // Another [Sync] value changed (the last result, say): the running period goes on.
    if (m_period->isActive() && m_period->interval() == ms)
        return;
    m_period->start(ms);
}

void SyncFeature::Detach()
{
    m_started = false;
    if (m_period)
        m_period->stop();
    m_period = nullptr; // the frame deletes it
    // The timers and the watch are stopped first so that nothing new is scheduled while the exit
    // waits.
    m_gather.stop();
    m_settle.stop();
    if (!m_files.files().isEmpty())
        m_files.removePaths(m_files.files());
    // Unsent changes get one last run, and only when no run is already going.
    if (m_unsent && IsSetUp() && !m_worker)
        SyncNow();
    if (m_worker) {
        // A last run gets a few seconds; a server that does not answer by then is left for
        // the next start (nothing is lost: the changes stay unsent).
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kExitWaitMs);
        // Polls the shared done flag every 20 ms, at most about 200 times for 4000 ms; the worker
        // sets it as soon as RunOnce returns.
        while (!m_worker->done->load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_worker->thread.request_stop();
        // Destroying the Worker joins its thread.
        m_worker.reset();
    }
    // The widgets belong to the window; with the pointers null, a late OnProgress or OnFinished
    // leaves them alone.
    m_status = nullptr;
    m_stop = nullptr;
    m_frame = nullptr;
}

void SyncFeature::CreateActions(QWidget& owner)
{
    QAction* syncNow =
        NamedAction(&owner, "syncNow", tr("S&ync Now"),
                    tr("Send and receive changes with the synchronization server now"));
    // The menu goes through SyncNowAsked, which tells the user when no account is set up, where
    // SyncNow returns without a word.
    connect(syncNow, &QAction::triggered, this, &SyncFeature::SyncNowAsked);
}

void SyncFeature::SyncNowAsked()
{
    if (!IsSetUp()) {
        if (m_frame)
            m_frame->SetStatusMessage(
                tr("Synchronization is not set up: Options, Synchronization."));
        return;
    }
    SyncNow();
}

bool SyncFeature::IsSetUp() const
{
    return SyncAccount::Load(m_context.settings).IsSetUp();
}

void SyncFeature::SyncNow()
{
    if (!IsSetUp())
        return;
    // One run at a time: any number of calls during a run collapse into m_again and so into one
    // run after it.
    if (m_worker) {
        m_again = true;
        return;
    }
    // Every input is read here on the window's thread and copied into the thread's lambda, so the
    // worker reads no settings or stores.
    RunInput input{SyncAccount::Load(m_context.settings),
                   DataFolder(),
                   m_context.database.Path(),
                   {EventsFilePath(), ProgramFolder() + "/events.dat"},
                   DefaultReminderSound(m_context.settings),
                   m_permissions};
    m_permissions = {};
    // Cleared when the run begins; a change made during the run sets it again through
    // OnLocalChange.
    m_unsent = false;
    m_again = false;
    if (m_status)
        m_status->setText(tr("Synchronizing..."));
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto stopAsked = std::make_shared<std::atomic<bool>>(false);
    // Checked inside each queued lambda, so a result that arrives after the feature is gone is
    // dropped.
    QPointer<SyncFeature> self(this);
    m_worker = std::make_unique<Worker>();
    m_worker->done = done;
    m_worker->stop = stopAsked;
    if (m_stop) {
        m_stop->setEnabled(true);
        m_stop->setVisible(true);
    }
    m_worker->thread = std::jthread([self, done, stopAsked, input](std::stop_token stop) {
        // The status bar shows the progress of a long run, a few times a second at most.
        std::chrono::steady_clock::time_point shown;
        const auto progress = [self, &shown](int count, int total) {
            const auto now = std::chrono::steady_clock::now();
            // The first call always passes, since shown starts at the clock's epoch; calls at 0,
            // 50, 150 and 250 ms show at 0 and 250 only, and the last one (count equal to total)
            // always shows.
            if (count < total && now - shown < std::chrono::milliseconds(200))
                return;
            shown = now;
            QMetaObject::invokeMethod(
                self.data(),
                [self, count, total] {
                    if (self)
                        self->OnProgress(count, total);
                },
                Qt::QueuedConnection);
        };
        const SyncReport report =
            RunOnce(input, stop, progress, [stopAsked] { return stopAsked->load(); });
        done->store(true);
        // A stop through the token (Detach or the destructor) delivers no result; the user's Stop
        // is only a flag, so its report still reaches OnFinished.
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, report] {
                if (self)
                    self->OnFinished(report);
            },
            Qt::QueuedConnection);
    });
}

void SyncFeature::StopRun()
{
    if (!m_worker)
        return;
    // The run is not waited for; it ends on its own and OnFinished still comes. A follow-up asked
    // for meanwhile is dropped, and the disabled button ignores more clicks.
    m_worker->stop->store(true);
    m_again = false;
    if (m_stop)
        m_stop->setEnabled(false);
    if (m_status)
        m_status->setText(tr("Stopping the synchronization..."));
}

void SyncFeature::OnProgress(int done, int total)
{
    // Progress posted before the stop is ignored once Stop is pressed, so "Stopping" stays in the
    // status bar.
    if (m_status && m_worker && !m_worker->stop->load())
        m_status->setText(
            tr("Synchronizing: %1 of %2").arg(QLocale().toString(done), QLocale().toString(total)));
}

bool SyncFeature::AskToGoOn(const SyncReport& report)
{
    QString text;
    if (report.question == SyncQuestion::OtherCalendar) {
        text = tr("The calendar on the server is not the one synchronized before: it was made "
                  "again, emptied, or is another server's.\n\nSend the items of this computer to "
                  "it? Nothing here is deleted.");
    } else {
        // One line for each side that would lose items, e.g. deleteHere 40 and itemsHere 50 give
        // "40 of the 50 items on this computer".
        if (report.deleteHere > 0)
            text = tr("This synchronization would delete %1 of the %2 items on this computer.")
                       .arg(report.deleteHere)
                       .arg(report.itemsHere);
        if (report.deleteThere > 0)
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                    tr("This synchronization would delete %1 of the %2 items on the server.")
                        .arg(report.deleteThere)
                        .arg(report.itemsThere);
        text += QStringLiteral("\n\n") +
                tr("Delete them? If not, nothing is deleted, and the next synchronization asks "
                   "again.");
    }
    const bool yes =
        m_context.services.prompter.Ask(m_frame ? m_frame->Window() : nullptr, text,
                                        tr("Synchronization"), Prompter::Buttons::YesNo,
                                        Prompter::Icon::Warning) == Prompter::Answer::Yes;
    if (!yes)
        return false;
    // Only the permission for the question asked is granted; the next SyncNow copies it and clears
    // it.
    if (report.question == SyncQuestion::OtherCalendar)
        m_permissions.fillOtherCalendar = true;
    else
        m_permissions.massDelete = true;
    return true;
}

void SyncFeature::OnFinished(const SyncReport& report)
{
    // done is set before the result is posted, so the join waits only for the lambda to return.
    m_worker.reset(); // the thread has ended its work: the join is immediate
    if (m_stop)
        m_stop->setVisible(false);
    // A question is asked only when a frame is attached; yes starts the rerun at once and skips
    // the status, no goes on to report a failure.
    if (report.question != SyncQuestion::None && m_frame && AskToGoOn(report)) {
        SyncNow();
        return;
    }
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm"));
    QString text;
    if (report.ok) {
        text = tr("Synchronized at %1: %2").arg(when, QString::fromStdString(report.Summary()));
    } else if (report.stopped) {
        // A stopped or failed run leaves its changes marked unsent, so the exit tries once more.
        m_unsent = true;
        text = tr("Synchronization stopped at %1: %2; the next one goes on from there.")
                   .arg(when, QString::fromStdString(report.Summary()));
    } else {
        m_unsent = true;
        // A refused mass deletion is told as nothing deleted; other failures show the report's
        // headline.
        const QString why = report.question == SyncQuestion::MassDelete
                                ? tr("it stopped before deleting; nothing was deleted.")
                                : QString::fromStdString(report.Headline());
        text = tr("Synchronization at %1 failed: %2").arg(when, why);
    }
    if (report.conflicts > 0)
        text += tr(" (both versions of a changed item were kept)");
    m_lastResult = text;
    // Kept at once, so the Options page of another Daybrook shows it too, with a line for each
    // calendar of the account.
    std::string kept = text.toStdString();
    for (const std::string& calendar : report.calendars)
        kept += "\n" + calendar;
    // Flushed at once after the Set; a failed flush is only logged, and the result still shows in
    // the status bar.
    if (m_context.settings.Set(setting::kSyncLastResult, kept) && !m_context.settings.Flush())
        Log("Sync", "the result of the synchronisation could not be saved in the settings");
    if (m_status) {
        // The tooltip holds everything: the failure with its technical line, and each problem.
        std::string lines = report.question == SyncQuestion::None ? report.FailureText() : "";
        for (const std::string& calendar : report.calendars)
            lines += (lines.empty() ? "" : "\n") + calendar;
        for (const std::string& problem : report.problems)
            lines += (lines.empty() ? "" : "\n") + problem;
        m_status->setText(text);
        m_status->setToolTip(text + QStringLiteral("\n") + QString::fromStdString(lines));
        m_status->setVisible(true);
    }
    // The run wrote through a connection of its own: what it changed is read like any other
    // program's writes, once.
    CheckDatabase();
    emit finished(text);
    if (m_again)
        SyncNow();
}

void SyncFeature::OnLocalChange()
{
    // The stores' announcements during our own reload are ignored; otherwise every reload after a
    // run would start another run.
    if (m_reloading || !IsSetUp())
        return;
    m_unsent = true;
    // Each change restarts the five-second wait: edits two seconds apart are sent five seconds
    // after the last.
    m_gather.start(kGatherMs);
}

void SyncFeature::WatchDatabaseFiles()
{
    if (!m_started || !m_context.database.IsOpen())
        return;
    const QString path = QString::fromStdString(m_context.database.Path());
    // The -wal file is added only once it exists; this runs again after each change, since a
    // replaced file drops out of the watch.
    for (const QString& file : {path, path + QStringLiteral("-wal")}) {
        if (!m_files.files().contains(file) && QFileInfo::exists(file))
            m_files.addPath(file);
    }
}

void SyncFeature::CheckDatabase()
{
    // A run's writes are read when it has ended, all at once; the version seen before it stays
    // the mark until then.
    if (!m_context.database.IsOpen() || m_worker)
        return;
    long long version = -1;
    try {
        SqlStatement read = m_context.database.Connection().Prepare("PRAGMA data_version");
        if (read.Step())
            version = read.GetInt("data_version");
    } catch (const std::exception& error) {
        // On error the mark stays as it was and nothing is reloaded.
        return;
    }
    // The value changes when another connection commits; our own writes leave it alone.
    if (m_dataVersion >= 0 && version != m_dataVersion)
        ReloadStores();
    m_dataVersion = version;
}

void SyncFeature::ReloadStores()
{
    // Held through the whole reload so that OnLocalChange ignores the stores' signals.
    m_reloading = true;
    // Keeps the reload out of the user's undo history while it lives.
    const UndoHistory::Unrecorded notTheUsers(m_context.history);
    ItemStores stores{m_context.database, m_context.reminders, m_context.todo, m_context.notes,
                      m_context.specialEvents};
    // A failure is only logged, and the account's calendars are still read again.
    if (!stores.ReloadAll())
        Log("Sync", "the data could not be read again after another program wrote it");
    if (!m_context.accountCalendars.Reload())
        Log("Sync",
            "the account's calendars could not be read again after another program wrote them");
    m_reloading = false;
}

} // namespace daybrook
