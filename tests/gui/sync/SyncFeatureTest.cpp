// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The synchronisation in the running program: at start, after a change, "Sync Now", the status
// bar, what another program wrote to the database, and the Options page's "Stop synchronizing".
#include "gui/sync/SyncFeature.h"

#include "base/SettingsStore.h"
#include "core/sync/FakeCalDavServer.h"
#include "core/sync/RadicaleServer.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/StoreSignals.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsSheet.h"
#include "gui/options/PageOptionsSync.h"
#include "platform/HttpClient.h"
#include "reminders/ReminderStore.h"
#include "sync/CalDavClient.h"
#include "sync/SyncAccount.h"
#include "sync/SyncEngine.h"
#include "sync/SyncSetup.h"
#include "todo/TodoStore.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::RadicaleServer;

// Every test here, including the one on the fake server and the one on translations alone, needs
// radicale installed, since SetUp skips the test before its body runs when it is missing.
class SyncFeatureTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        if (!RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        // m_server is built with the fixture; Ok tells whether it came up, and Why gives the
        // reason shown when the test fails here.
        ASSERT_TRUE(m_server.Ok()) << m_server.Why();
        // The HTTP limits hold for the whole test; TearDown sets them again from an empty list so
        // these values do not reach the next test.
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
    }
    void TearDown() override { SetHttpLimits({}); }

    // Objects on the server, as another machine would see them.
    std::size_t ServerCount()
    {
        // A client with its own session stands for another machine, so the count is what reached
        // the server, not what the window holds.
        const DavSession session("alice", "any");
        const CalDavClient client(session, m_server.Address("/alice/daybrook/"));
        std::vector<DavEntry> entries;
        std::vector<std::string> unreadable;
        // Only entries is counted; objects that ListAll puts in unreadable are left out of the
        // count.
        EXPECT_TRUE(client.ListAll(entries, unreadable).Ok());
        return entries.size();
    }

    // The account of the test's server, as `--sync-setup` leaves it before the program starts.
    void StoreAccount()
    {
        // The account is written to the settings before the app exists, so Start finds it and runs
        // at once; setup's exit code 0 means success, and output is printed otherwise.
        StoreSettings([this](SettingsStore& settings) {
            std::string output;
            ASSERT_EQ(
                RunSyncSetup(settings, {m_server.Address("/"), "alice", "any", false}, output), 0)
                << output;
        });
    }

    QString StatusText(MainWindow& frame)
    {
        // The prefix "Synchroniz" matches "Synchronizing: ", "Synchronized at" and
        // "Synchronization stopped at", so the one label is found in each state of a run; an empty
        // string means it is not there yet.
        for (QLabel* label : frame.statusBar()->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Synchroniz")))
                return label->text();
        }
        return {};
    }

    RadicaleServer m_server;
    // Declared after m_server, so the app is destroyed before the server stops and never talks to
    // a server that is gone.
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(SyncFeatureTest, RunsAtStartAfterAChangeAndOnSyncNowWithoutBlockingTheWindow)
{
    StoreAccount();
    m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
    ASSERT_EQ(m_app->Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *m_app->Frame();
    // Action returns a pointer; it is asserted here before the next line dereferences it.
    ASSERT_TRUE(frame.Action("syncNow"));
    EXPECT_TRUE(frame.Action("syncNow")->isEnabled());
    // No action is triggered: a run with the text "Synchronized at" can only come from the account
    // the app found at start.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return StatusText(frame).startsWith("Synchronized at"); }, 10000))
        << StatusText(frame).toStdString();

    // A change is sent a few seconds later, by itself.
    AppContext& context = frame.Context();
    TodoItem item;
    item.desc = "Sent by itself";
    item.completion = "0%";
    ASSERT_TRUE(context.todo.Add(item));
    // The count is read right after Add, before the delayed send; the wait then expects exactly
    // one more object on the server.
    const std::size_t before = ServerCount();
    // ServerCount asks the server again on each poll, for up to 15 s, long enough for a send that
    // comes a few seconds later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ServerCount() == before + 1; }, 15000));
    // That run has ended, and what it wrote was read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusText(frame).contains("Sent: 1,"); }, 10000))
        << StatusText(frame).toStdString();

    // Another program sends an item through the server and "Sync Now" brings it; the window
    // shows it.
    {
        // The object is written straight to the server under a name of its own; the window knows
        // nothing of it until a run fetches it.
        const DavSession session("alice", "any");
        const CalDavClient client(session, m_server.Address("/alice/daybrook/"));
        std::string etag;
        ASSERT_TRUE(client
                        .Put("/alice/daybrook/phone-1.ics",
                             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n"
                             "BEGIN:VTODO\r\nUID:phone-1\r\nDTSTAMP:20261201T000000Z\r\n"
                             "SUMMARY:From the phone\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                             {}, etag)
                        .Ok());
    }
    // The spy starts just before Sync Now, so it counts only the reloads that follow this run.
    QSignalSpy reloads(&context.storeSignals, &StoreSignals::todoChanged);
    test::Trigger(frame, "syncNow");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const TodoItem& todo : context.todo.Items()) {
                if (todo.desc == "From the phone")
                    return true;
            }
            return false;
        },
        10000));
    // What the run wrote is read once: at its end, not again when the watch of the database's
    // files reports the same writes.
    QTest::qWait(SyncFeature::kSettleMs * 3);
    EXPECT_EQ(reloads.count(), 1);
}

// Most of the items deleted on the server: the window asks before deleting them here. "No"
// keeps them and says so; "Yes" runs again and deletes them.
TEST_F(SyncFeatureTest, AMassDeletionIsAskedFirst)
{
    const DavSession session("alice", "any");
    const CalDavClient client(session, m_server.Address("/alice/daybrook/"));
    StoreAccount();
    // The 14 items are on the server before the app starts, so the start-up run brings all of them
    // here.
    for (int i = 0; i < 14; ++i) {
        const std::string n = std::to_string(i);
        std::string etag;
        ASSERT_TRUE(client
                        .Put("/alice/daybrook/t" + n + ".ics",
                             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n"
                             "BEGIN:VTODO\r\nUID:t" +
                                 n + "\r\nDTSTAMP:20261201T000000Z\r\nSUMMARY:Task " + n +
                                 "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                             {}, etag)
                        .Ok());
    }
    m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
    ASSERT_EQ(m_app->Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *m_app->Frame();
    AppContext& context = frame.Context();
    // The deletions are made only after all 14 are here, so the next run sees them as deleted on
    // the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return context.todo.Items().size() == 14; }, 10000));
    // 12 of 14 is most of the items, which makes the next run ask before deleting.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(client.Delete("/alice/daybrook/t" + std::to_string(i) + ".ics", {}).Ok());

    // The prompter gives its answers in order, one per question; No stops the run before it
    // deletes anything.
    m_prompter.answers = {Prompter::Answer::No};
    test::Trigger(frame, "syncNow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return StatusText(frame).contains("failed"); }, 10000))
        << StatusText(frame).toStdString();
    EXPECT_TRUE(
        StatusText(frame).endsWith("failed: it stopped before deleting; nothing was deleted."))
        << StatusText(frame).toStdString();
    // One question only: after the refusal the run did not ask again.
    ASSERT_EQ(m_prompter.asked.size(), 1U);
    EXPECT_TRUE(m_prompter.asked[0].text.startsWith(
        "This synchronization would delete 12 of the 14 items on this computer.\n\nDelete them?"))
        << m_prompter.asked[0].text.toStdString();
    EXPECT_EQ(context.todo.Items().size(), 14U);

    // Yes on the second Sync Now: the run asks again, so asked reaches 2, and this time the 12 go,
    // leaving 2.
    m_prompter.answers = {Prompter::Answer::Yes};
    test::Trigger(frame, "syncNow");
    EXPECT_TRUE(QTest::qWaitFor([&] { return context.todo.Items().size() == 2; }, 10000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return StatusText(frame).startsWith("Synchronized at"); }, 10000))
        << StatusText(frame).toStdString();
    EXPECT_TRUE(StatusText(frame).endsWith("deleted: 12, conflicts: 0"))
        << StatusText(frame).toStdString();
    EXPECT_EQ(m_prompter.asked.size(), 2U);
}

// The engine's messages are translated like the window's own texts.
TEST_F(SyncFeatureTest, StopEndsALongRunAndTheNextCompletesIt)
{
    // A calendar of 600 items on a slow server: the run takes a few seconds.
    test::FakeCalDavServer server;
    // 600 objects, together with delayMs of 150 on the fake server, make a run last long enough
    // for Stop to be clicked while it is under way.
    constexpr std::size_t kItems = 600;
    for (std::size_t i = 0; i < kItems; ++i) {
        const std::string uid = "todo-" + std::to_string(i);
        server.PutObject(uid + ".ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\n"
                                       "BEGIN:VTODO\r\nUID:" +
                                           uid + "\r\nDTSTAMP:20270101T000000Z\r\nSUMMARY:" + uid +
                                           "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    }
    server.SetFaults({.delayMs = 150});
    StoreSettings([&server](SettingsStore& settings) {
        // The account for the fake server is saved straight to the settings before the app starts,
        // without --sync-setup.
        SyncAccount{server.Collection(), server.Collection(), ""}.Save(settings);
    });
    m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
    ASSERT_EQ(m_app->Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *m_app->Frame();
    // The Stop button is in the status bar and found by its object name; it is visible only while
    // a run is in progress.
    auto* stop = frame.statusBar()->findChild<QPushButton*>(QStringLiteral("syncStopRun"));
    ASSERT_TRUE(stop);
    // The wait needs both the progress text and the visible button, so the click stops a run that
    // is under way.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return StatusText(frame).startsWith("Synchronizing: ") && stop->isVisible(); },
        10000))
        << StatusText(frame).toStdString();
    stop->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return StatusText(frame).startsWith("Synchronization stopped at"); }, 10000))
        << StatusText(frame).toStdString();
    EXPECT_FALSE(stop->isVisible());
    const std::size_t kept = frame.Context().todo.Items().size();
    // At least 100 items kept means what arrived before the stop was stored; fewer than 600 means
    // the stop cut the run short.
    EXPECT_GE(kept, 100U);
    EXPECT_LT(kept, kItems);

    // Without the delay, the next run fetches the rest within 10 s and the list reaches all 600.
    server.SetFaults({});
    test::Trigger(frame, "syncNow");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return StatusText(frame).startsWith("Synchronized at"); }, 10000))
        << StatusText(frame).toStdString();
    EXPECT_EQ(frame.Context().todo.Items().size(), kItems);
}

TEST_F(SyncFeatureTest, TheRunsMessagesAreTranslated)
{
    // While german is in scope the texts are expected in German; if that translation is not built,
    // the test is skipped.
    test::InGerman german;
    if (!german.Installed())
        GTEST_SKIP() << "the German translation is not built";
    SyncReport report;
    report.ok = false;
    // The server's own message, the third field, does not appear in the expected headline: the
    // text is chosen from the status and the code.
    report.failure = {DavStatus::NotFound, 404, "PROPFIND http://h/cal/: the server answered 404"};
    EXPECT_EQ(report.Headline(), "Der Kalender auf dem Server existiert nicht mehr (404). Richten "
                                 "Sie ihn mit --sync-setup neu ein; hier wurde nichts geändert.");
    report.failure = {DavStatus::ServerError, 507, "PUT x: the server answered 507"};
    // waiting shows up in the second headline as the number of changes still to be sent.
    report.waiting = 6;
    EXPECT_EQ(report.Headline(), "Der Speicher des Servers ist voll (507); 6 Änderungen warten "
                                 "darauf, gesendet zu werden.");
    // ProgressText(3, 8) is the text shown while a run is at item 3 of 8.
    EXPECT_EQ(SyncEngine::ProgressText(3, 8), "Synchronisiere: 3 von 8");
}

TEST_F(SyncFeatureTest, TheOptionsPageSetsThePeriodOfTheRunningProgram)
{
    StoreAccount();
    m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
    ASSERT_EQ(m_app->Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *m_app->Frame();
    // The timer is found by its object name; its interval is the period in minutes times 60000, 15
    // minutes by default.
    auto* timer = frame.findChild<QTimer*>(QStringLiteral("syncPeriodTimer"));
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 15 * 60000);

    // Cancel keeps the period; OK applies the new one at once, without a restart.
    for (const bool ok : {false, true}) {
        // The script answers the modal Options dialog in place of a user: it is the same for
        // Cancel and OK, and it returns the sheet's result to the caller that opened it.
        m_prompter.dialogScript = [ok](QDialog& dialog) {
            auto& sheet = dynamic_cast<OptionsSheet&>(dialog);
            sheet.SetActivePage(10); // Synchronization
            auto* period = sheet.findChild<QSpinBox*>(QStringLiteral("syncPeriod"));
            EXPECT_TRUE(period);
            if (period)
                period->setValue(42);
            if (ok)
                sheet.accept();
            else
                sheet.reject();
            return sheet.result();
        };
        test::Trigger(frame, "options");
        EXPECT_TRUE(timer->isActive()) << ok;
        // Cancel leaves 15 minutes; OK gives 42 minutes at once, with the program still running.
        EXPECT_EQ(timer->interval(), (ok ? 42 : 15) * 60000) << ok;
    }

    // No account, no runs.
    m_prompter.dialogScript = [](QDialog& dialog) {
        auto& sheet = dynamic_cast<OptionsSheet&>(dialog);
        sheet.SetActivePage(10);
        // "Stop synchronizing" forgets the account, and with no account the timer stops.
        sheet.findChild<QPushButton*>(QStringLiteral("syncStop"))->click();
        sheet.accept();
        return sheet.result();
    };
    test::Trigger(frame, "options");
    EXPECT_FALSE(timer->isActive());

    // An account set up while the program runs is synchronised from then on.
    std::string output;
    // Setup is run on the running program's settings: the timer starts again, at the 42 minutes
    // set before the stop.
    ASSERT_EQ(RunSyncSetup(frame.Context().settings, {m_server.Address("/"), "alice", "any", false},
                           output),
              0)
        << output;
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 42 * 60000);
}

TEST_F(SyncFeatureTest, StopSynchronizingForgetsTheAccountAndKeepsTheItems)
{
    StoreAccount();
    // Objects() gives an AppContext without starting a window, so the page is tested alone.
    AppContext& context = Objects();
    TodoItem item;
    item.desc = "Stays here";
    item.completion = "0%";
    ASSERT_TRUE(context.todo.Add(item));
    // The page is built with a null tray and desktop and with empty callbacks.
    OptionsContext options{.settings = context.settings,
                           .database = context.database,
                           .weather = context.weather,
                           .services = context.services,
                           .tray = nullptr,
                           .desktop = nullptr,
                           .chooseLocation = {},
                           .syncNow = {}};
    PageOptionsSync page(options);
    auto* stop = page.findChild<QPushButton*>(QStringLiteral("syncStop"));
    ASSERT_TRUE(stop);
    EXPECT_TRUE(stop->isEnabled());
    // The click forgets the account, and the button greys since there is no longer anything to
    // stop.
    stop->click();
    EXPECT_FALSE(SyncAccount::Load(context.settings).IsSetUp());
    EXPECT_FALSE(stop->isEnabled());
    // Reload reads the table again, so the check is on what is stored, not on what the store holds
    // in memory.
    ASSERT_TRUE(context.todo.Reload());
    ASSERT_EQ(context.todo.Items().size(), 1U);
    EXPECT_EQ(context.todo.Items().front().desc, "Stays here");
}

} // namespace
} // namespace daybrook
