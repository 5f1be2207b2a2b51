// The synchronisation in the running program: at start, after a change, "Sync Now", the status
// bar, what another program wrote to the database, and the Options page's "Stop synchronizing".
#include "base/SettingsStore.h"
#include "core/sync/RadicaleServer.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsSheet.h"
#include "gui/options/PageOptionsSync.h"
#include "platform/HttpClient.h"
#include "reminders/ReminderStore.h"
#include "sync/CalDavClient.h"
#include "sync/SyncAccount.h"
#include "sync/SyncSetup.h"
#include "todo/TodoStore.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::RadicaleServer;

class SyncFeatureTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        if (!RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        ASSERT_TRUE(m_server.Ok()) << m_server.Why();
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
    }
    void TearDown() override { SetHttpLimits({}); }

    // Objects on the server, as another machine would see them.
    std::size_t ServerCount()
    {
        const DavSession session("alice", "any");
        const CalDavClient client(session, m_server.Address("/alice/daybrook/"));
        std::vector<DavEntry> entries;
        std::vector<std::string> unreadable;
        EXPECT_TRUE(client.ListAll(entries, unreadable).Ok());
        return entries.size();
    }

    // The account of the test's server, as `--sync-setup` leaves it before the program starts.
    void StoreAccount()
    {
        StoreSettings([this](SettingsStore& settings) {
            std::string output;
            ASSERT_EQ(
                RunSyncSetup(settings, {m_server.Address("/"), "alice", "any", false}, output), 0)
                << output;
        });
    }

    QString StatusText(MainWindow& frame)
    {
        for (QLabel* label : frame.statusBar()->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Synchroniz")))
                return label->text();
        }
        return {};
    }

    RadicaleServer m_server;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(SyncFeatureTest, RunsAtStartAfterAChangeAndOnSyncNowWithoutBlockingTheWindow)
{
    StoreAccount();
    m_app = std::make_unique<DaybrookApp>(UniqueInstanceName());
    ASSERT_EQ(m_app->Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *m_app->Frame();
    ASSERT_TRUE(frame.Action("syncNow"));
    EXPECT_TRUE(frame.Action("syncNow")->isEnabled());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return StatusText(frame).startsWith("Synchronized at"); }, 10000))
        << StatusText(frame).toStdString();

    // A change is sent a few seconds later, by itself.
    AppContext& context = frame.Context();
    TodoItem item;
    item.desc = "Sent by itself";
    item.completion = "0%";
    ASSERT_TRUE(context.todo.Add(item));
    const std::size_t before = ServerCount();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ServerCount() == before + 1; }, 15000));

    // Another program sends an item through the server and "Sync Now" brings it; the window
    // shows it.
    {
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
}

TEST_F(SyncFeatureTest, TheOptionsPageSetsThePeriodOfTheRunningProgram)
{
    StoreAccount();
    m_app = std::make_unique<DaybrookApp>(UniqueInstanceName());
    ASSERT_EQ(m_app->Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *m_app->Frame();
    auto* timer = frame.findChild<QTimer*>(QStringLiteral("syncPeriodTimer"));
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 15 * 60000);

    // Cancel keeps the period; OK applies the new one at once, without a restart.
    for (const bool ok : {false, true}) {
        m_prompter.dialogScript = [ok](QDialog& dialog) {
            auto& sheet = dynamic_cast<OptionsSheet&>(dialog);
            sheet.SetActivePage(9); // Synchronization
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
        EXPECT_EQ(timer->interval(), (ok ? 42 : 15) * 60000) << ok;
    }

    // No account, no runs.
    m_prompter.dialogScript = [](QDialog& dialog) {
        auto& sheet = dynamic_cast<OptionsSheet&>(dialog);
        sheet.SetActivePage(9);
        sheet.findChild<QPushButton*>(QStringLiteral("syncStop"))->click();
        sheet.accept();
        return sheet.result();
    };
    test::Trigger(frame, "options");
    EXPECT_FALSE(timer->isActive());

    // An account set up while the program runs is synchronised from then on.
    std::string output;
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
    AppContext& context = Objects();
    TodoItem item;
    item.desc = "Stays here";
    item.completion = "0%";
    ASSERT_TRUE(context.todo.Add(item));
    OptionsContext options{.settings = context.settings,
                           .database = context.database,
                           .weather = context.weather,
                           .tray = nullptr,
                           .desktop = nullptr,
                           .chooseLocation = {},
                           .syncNow = {}};
    PageOptionsSync page(options);
    auto* stop = page.findChild<QPushButton*>(QStringLiteral("syncStop"));
    ASSERT_TRUE(stop);
    EXPECT_TRUE(stop->isEnabled());
    stop->click();
    EXPECT_FALSE(SyncAccount::Load(context.settings).IsSetUp());
    EXPECT_FALSE(stop->isEnabled());
    ASSERT_TRUE(context.todo.Reload());
    ASSERT_EQ(context.todo.Items().size(), 1U);
    EXPECT_EQ(context.todo.Items().front().desc, "Stays here");
}

} // namespace
} // namespace daybrook
