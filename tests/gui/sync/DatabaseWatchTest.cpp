// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// What another program writes to the database reaches the running window: the database's files
// are watched, so the window learns of a write without reading the file on a timer.
#include "db/Database.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/StoreSignals.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/sync/SyncFeature.h"
#include "todo/TodoStore.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class DatabaseWatchTest : public test::GuiTest {};

bool Holds(const TodoStore& todo, const std::string& desc)
{
    for (const TodoItem& item : todo.Items()) {
        if (item.desc == desc)
            return true;
    }
    return false;
}

TEST_F(DatabaseWatchTest, AnotherProgramsWritesReachTheWindowEachTimeReadOnce)
{
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    AppContext& context = app.Frame()->Context();
    QSignalSpy reloads(&context.storeSignals, &StoreSignals::todoChanged);

    // Another program: its own connection to the same file.
    Database other;
    ASSERT_TRUE(other.Open(context.database.Path()));
    TodoStore otherTodo(other);
    int write = 0;
    for (const char* desc : {"Written elsewhere", "And again"}) {
        TodoItem item;
        item.desc = desc;
        item.completion = "0%";
        ASSERT_TRUE(otherTodo.Add(item));
        ++write;
        EXPECT_TRUE(QTest::qWaitFor([&] { return Holds(context.todo, desc); }, 5000)) << desc;
        // The database file and its log both change: the stores are read once all the same.
        QTest::qWait(SyncFeature::kSettleMs * 3);
        EXPECT_EQ(reloads.count(), write) << desc;
    }
    other.Close();
}

} // namespace
} // namespace daybrook
