// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/SettingsStore.h"
#include "core/sync/RadicaleServer.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "platform/HttpClient.h"
#include "reminders/ReminderStore.h"
#include "sync/CalDavClient.h"
#include "sync/SyncSetup.h"

#include <QAction>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::RadicaleServer;

// Fixture for undo with sync: each test runs against a local radicale server, with the app's sync
// settings written by the same setup routine a user would run, pointed at user alice on that
// server.
class UndoSyncTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        // The skip comes before the server check, so a machine without radicale skips the test
        // instead of failing it.
        if (!RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        ASSERT_TRUE(m_server.Ok()) << m_server.Why();
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
        StoreSettings([this](SettingsStore& settings) {
            std::string output;
            ASSERT_EQ(
                RunSyncSetup(settings, {m_server.Address("/"), "alice", "any", false}, output), 0)
                << output;
        });
    }
    // Passing empty limits undoes the limits SetUp set, so later tests in the same process do not
    // inherit them.
    void TearDown() override { SetHttpLimits({}); }

    // The iCalendar texts on the server that name text, as another machine would read them.
    std::vector<std::string> OnServer(const std::string& text)
    {
        // The credentials are the ones SetUp gave RunSyncSetup, and the collection path sits under
        // that user, so this reads what the app's own sync wrote.
        const DavSession session("alice", "any");
        const CalDavClient client(session, m_server.Address("/alice/daybrook/"));
        std::vector<DavEntry> entries;
        std::vector<std::string> unreadable;
        // A failed listing or fetch returns an empty list, the same result as no match, so callers
        // that wait for "empty" cannot tell the two apart.
        if (!client.ListAll(entries, unreadable).Ok())
            return {};
        std::vector<std::string> hrefs;
        for (const DavEntry& entry : entries)
            hrefs.push_back(entry.href);
        std::vector<DavObject> objects;
        std::vector<std::string> missing;
        // Fetch runs only when the listing found something; an empty calendar gives an empty
        // result directly.
        if (!hrefs.empty() && !client.Fetch(hrefs, objects, missing).Ok())
            return {};
        std::vector<std::string> found;
        for (const DavObject& object : objects) {
            if (object.data.find(text) != std::string::npos)
                found.push_back(object.data);
        }
        return found;
    }

    // Runs "Sync Now" whenever no run is going on, until the server shows what is expected.
    static bool SyncedUntil(MainWindow& frame, const std::function<bool()>& expected)
    {
        // 40 tries of up to 500 ms each bound the wait at about 20 seconds.
        for (int tries = 0; tries < 40; ++tries) {
            QAction* syncNow = frame.Action("syncNow");
            // A disabled action is not triggered; that try only waits, and a later try starts the
            // next run.
            if (syncNow && syncNow->isEnabled())
                syncNow->trigger();
            if (QTest::qWaitFor(expected, 500))
                return true;
        }
        return false;
    }

    RadicaleServer m_server;
};

TEST_F(UndoSyncTest, WhatAnUndoBringsBackIsSentByTheNextSynchronisation)
{
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    // Every dialog is rejected, including the one on first start, so nothing modal blocks the
    // event loop.
    m_prompter.dialogScript = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    MainWindow& frame = *app.Frame();
    AppContext& context = frame.Context();

    ReminderRecord weekly{-1, 2, "10", "0900", 0, "Team meeting", 1, "", 1};
    ASSERT_EQ(context.reminders.Add(weekly), 1);
    // Skipping 7 January 2030 with no new time makes an exception; sentWithItsException expects
    // exactly one matching object on the server and wants EXDATE in it, so the exception must
    // reach the server too.
    ASSERT_EQ(context.reminders.SetOccurrence(weekly.id, CalDate(2030, 1, 7), std::nullopt), 1);
    const auto sentWithItsException = [&] {
        const std::vector<std::string> found = OnServer("SUMMARY:Team meeting");
        return found.size() == 1 && found[0].find("EXDATE") != std::string::npos;
    };
    ASSERT_TRUE(SyncedUntil(frame, sentWithItsException));

    ASSERT_EQ(context.reminders.Delete(weekly.id), 1);
    // Lets queued change notifications run before the first Sync Now, so that run already sees the
    // deletion.
    QCoreApplication::processEvents();
    ASSERT_TRUE(SyncedUntil(frame, [&] { return OnServer("SUMMARY:Team meeting").empty(); }));

    // Checks that the delete is the newest history step, so the undo below undoes that delete and
    // not the earlier skip.
    ASSERT_EQ(frame.Action("undo")->text(), QStringLiteral("Undo Delete Reminder"));
    ASSERT_TRUE(test::Trigger(frame, "undo"));
    // Passes only if the restored reminder is sent again together with its skipped day.
    EXPECT_TRUE(SyncedUntil(frame, sentWithItsException));

    // An undone edit travels too.
    const int id = frame.Context().reminders.Entries().begin()->first;
    ReminderEntry entry;
    ASSERT_EQ(context.reminders.Get(id, entry), 1);
    ReminderRecord renamed = entry.ToRecord();
    renamed.text = "Team lunch";
    ASSERT_EQ(context.reminders.Update(renamed), 1);
    QCoreApplication::processEvents();
    // After the rename no object carries the old summary, which shows the edit was synced before
    // it is undone.
    ASSERT_TRUE(SyncedUntil(frame, [&] { return OnServer("SUMMARY:Team meeting").empty(); }));
    ASSERT_TRUE(test::Trigger(frame, "undo"));
    // Both halves must hold at once: the renamed copy is gone and the original, with its
    // exception, is back on the server.
    EXPECT_TRUE(SyncedUntil(
        frame, [&] { return OnServer("SUMMARY:Team lunch").empty() && sentWithItsException(); }));
}

} // namespace
} // namespace daybrook
