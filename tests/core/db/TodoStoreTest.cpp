// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "todo/TodoStore.h"

#include "core/db/DbTestSupport.h"
#include "db/DbTodo.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

class TodoStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::NewTestDatabase(m_sandbox);
        ASSERT_TRUE(m_database.Open(m_path));
    }

    // Adds items with the given descriptions at the end.
    void AddAll(TodoStore& store, std::initializer_list<const char*> descs)
    {
        for (const char* desc : descs) {
            TodoItem item;
            item.desc = desc;
            item.completion = "0%";
            ASSERT_EQ(store.Add(item), 1);
        }
    }

    // Items A, B, C and D in a table that refuses to change C's order, so that any renumbering
    // fails halfway, after the rows above C were written.
    void FillWithRenumberingStuckAtC(TodoStore& store)
    {
        ASSERT_TRUE(store.Reload());
        AddAll(store, {"A", "B", "C", "D"});
        m_database.Close();
        {
            test::RawDb raw(m_path);
            raw.Exec("CREATE TRIGGER stuck BEFORE UPDATE OF _order ON Todo WHEN OLD._desc = 'C' "
                     "BEGIN SELECT RAISE(ABORT, 'stuck'); END;");
        }
        ASSERT_TRUE(m_database.Open(m_path));
    }

    // "desc:order" per item, in list order: from memory, and from the table as loaded.
    static std::string Describe(const std::deque<TodoItem>& items)
    {
        std::string text;
        for (const TodoItem& item : items)
            text += (text.empty() ? "" : " ") + item.desc + ":" + std::to_string(item.order);
        return text;
    }
    std::string Stored()
    {
        std::deque<TodoItem> items;
        EXPECT_TRUE(DbTodo(m_database).LoadAll(items)); // the table shares the connection
        return Describe(items);
    }

    test::SandboxFolders m_sandbox;
    std::string m_path;
    Database m_database;
};

TEST_F(TodoStoreTest, AddAppendsOrInsertsAndKeepsTheOrdersWithoutGaps)
{
    TodoStore store(m_database);
    ASSERT_TRUE(store.Reload());
    AddAll(store, {"A", "B", "C"});
    EXPECT_EQ(Describe(store.Items()), "A:0 B:1 C:2");

    TodoItem first;
    first.desc = "first";
    first.order = 0;
    ASSERT_EQ(store.Add(first), 1);
    EXPECT_GT(first.id, 0);
    TodoItem beyond;
    beyond.desc = "beyond";
    beyond.order = 99;
    ASSERT_EQ(store.Add(beyond), 1);
    EXPECT_EQ(Describe(store.Items()), "first:0 A:1 B:2 C:3 beyond:4");
    EXPECT_EQ(Stored(), "first:0 A:1 B:2 C:3 beyond:4");
}

TEST_F(TodoStoreTest, MoveLandsBeforeTheRowItWasDroppedOn)
{
    struct Case {
        const char* name;
        int from;
        int target;
        const char* result;
    };
    const Case cases[] = {
        {"A dropped on D", 0, 3, "B:0 C:1 A:2 D:3"},
        {"D dropped on A", 3, 0, "D:0 A:1 B:2 C:3"},
        {"B dropped past the end", 1, 4, "A:0 C:1 D:2 B:3"},
        {"C onto itself", 2, 2, "A:0 B:1 C:2 D:3"},
        {"C onto the row after it", 2, 3, "A:0 B:1 C:2 D:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TodoStore store(m_database);
        ASSERT_TRUE(store.Reload());
        std::vector<int> all;
        for (const TodoItem& item : store.Items())
            all.push_back(item.id);
        ASSERT_EQ(store.DeleteMany(all), 1);
        AddAll(store, {"A", "B", "C", "D"});
        ASSERT_EQ(store.Move(store.Items()[static_cast<std::size_t>(c.from)].id, c.target), 1);
        EXPECT_EQ(Describe(store.Items()), c.result);
        EXPECT_EQ(Stored(), c.result);
    }
    TodoStore store(m_database);
    ASSERT_TRUE(store.Reload());
    EXPECT_EQ(store.Move(12345, 0), 0);
}

TEST_F(TodoStoreTest, DeleteManyRenumbersTheRest)
{
    TodoStore store(m_database);
    ASSERT_TRUE(store.Reload());
    AddAll(store, {"A", "B", "C", "D", "E"});
    ASSERT_EQ(store.DeleteMany({store.Items()[1].id, store.Items()[2].id}), 1);
    EXPECT_EQ(Describe(store.Items()), "A:0 D:1 E:2");
    EXPECT_EQ(Stored(), "A:0 D:1 E:2");
    EXPECT_EQ(store.DeleteMany({}), 1);
    EXPECT_EQ(store.Count(), 3);
}

TEST_F(TodoStoreTest, TextsRoundTripAndUpdateKeepsThePosition)
{
    TodoStore store(m_database);
    ASSERT_TRUE(store.Reload());
    AddAll(store, {"A", "B"});
    TodoItem item;
    ASSERT_EQ(store.GetAt(1, item), 1);
    item.desc = "Bob's list";
    item.completion = "it's 50%"; // the completion is stored as typed
    item.notes = "line 1\r\nline 2 with 'quotes'\r\n" + std::string(5000, 'n');
    item.order = 0; // an update never moves the item
    ASSERT_EQ(store.Update(item), 1);
    EXPECT_EQ(Describe(store.Items()), "A:0 Bob's list:1");
    {
        test::RawDb raw(m_path);
        EXPECT_EQ(raw.Text("SELECT _desc FROM Todo WHERE _order = 1"), "Bob~`~s list");
        EXPECT_EQ(raw.Text("SELECT _completion FROM Todo WHERE _order = 1"), "it's 50%");
    }
    ASSERT_EQ(store.SetNotes(item.id, "plain 'notes'"), 1);
    item.notes = "plain 'notes'";

    ASSERT_TRUE(store.Reload());
    TodoItem loaded;
    ASSERT_EQ(store.GetById(item.id, loaded), 1);
    EXPECT_EQ(loaded, item);
    EXPECT_EQ(store.GetAt(2, loaded), 0);
    EXPECT_EQ(store.GetById(-1, loaded), 0);

    // An item the store does not hold is added as a new one.
    TodoItem stranger;
    stranger.id = 999;
    stranger.desc = "new";
    ASSERT_EQ(store.Update(stranger), 1);
    EXPECT_NE(stranger.id, 999);
    EXPECT_EQ(Stored(), "A:0 Bob's list:1 new:2");
}

TEST_F(TodoStoreTest, AMoveTheTableRefusesChangesNeitherTheTableNorTheList)
{
    TodoStore store(m_database);
    // The renumbering of C fails halfway through the move.
    ASSERT_NO_FATAL_FAILURE(FillWithRenumberingStuckAtC(store));
    EXPECT_EQ(store.Move(store.Items()[0].id, 3), 0);
    EXPECT_EQ(Describe(store.Items()), "A:0 B:1 C:2 D:3");
    EXPECT_EQ(Stored(), "A:0 B:1 C:2 D:3");
}

// The list is read again only after the refused transaction rolled back: inside it the table
// still shows what was written before the failure.
TEST_F(TodoStoreTest, ARenumberingTheTableRefusesLeavesTheListAsTheTableIs)
{
    TodoStore store(m_database);
    ASSERT_NO_FATAL_FAILURE(FillWithRenumberingStuckAtC(store));

    // A and B move down before C refuses: the new item is not stored, nor in the list.
    TodoItem first;
    first.desc = "first";
    first.order = 0;
    EXPECT_EQ(store.Add(first), 0);
    EXPECT_EQ(first.id, -1);
    EXPECT_EQ(Describe(store.Items()), "A:0 B:1 C:2 D:3");
    EXPECT_EQ(Stored(), "A:0 B:1 C:2 D:3");

    // The row is deleted; B moves up before C refuses, and keeps its stored order.
    EXPECT_EQ(store.DeleteMany({store.Items()[0].id}), 1);
    EXPECT_EQ(Describe(store.Items()), "B:1 C:2 D:3");
    EXPECT_EQ(Stored(), "B:1 C:2 D:3");
}

TEST_F(TodoStoreTest, SetOrderWritesOneNumberForTheViewsOwnOrder)
{
    TodoStore store(m_database);
    ASSERT_TRUE(store.Reload());
    AddAll(store, {"A", "B"});
    ASSERT_EQ(store.SetOrder(store.Items()[0].id, 5), 1);
    EXPECT_EQ(Stored(), "B:1 A:5");
    ASSERT_TRUE(store.Reload());
    EXPECT_EQ(store.Renumber(), 1);
    EXPECT_EQ(Stored(), "B:0 A:1");
}

TEST_F(TodoStoreTest, ApplyOrderStoresTheViewsRowsInOneGo)
{
    TodoStore store(m_database);
    ASSERT_TRUE(store.Reload());
    AddAll(store, {"A", "B", "C", "D"});
    const auto id = [&](std::size_t i) { return store.Items()[i].id; };
    // Unknown and repeated ids are skipped; items left out follow in their order.
    ASSERT_EQ(store.ApplyOrder({id(3), 999, id(1), id(3)}), 1);
    EXPECT_EQ(Describe(store.Items()), "D:0 B:1 A:2 C:3");
    EXPECT_EQ(Stored(), "D:0 B:1 A:2 C:3");

    m_database.Close();
    {
        test::RawDb raw(m_path);
        raw.Exec("CREATE TRIGGER stuck BEFORE UPDATE OF _order ON Todo WHEN OLD._desc = 'C' "
                 "BEGIN SELECT RAISE(ABORT, 'stuck'); END;");
    }
    ASSERT_TRUE(m_database.Open(m_path));
    EXPECT_EQ(store.ApplyOrder({id(3), id(2), id(1), id(0)}), 0);
    EXPECT_EQ(Describe(store.Items()), "D:0 B:1 A:2 C:3");
    EXPECT_EQ(Stored(), "D:0 B:1 A:2 C:3");
}

TEST_F(TodoStoreTest, AReadErrorLeavesTheListEmptyRatherThanPartlyRead)
{
    {
        TodoStore store(m_database);
        ASSERT_TRUE(store.Reload());
        AddAll(store, {"A", "B", "C"});
    }
    TodoStore store(m_database);
    m_database.SetReadFault("Todo", 2);
    EXPECT_FALSE(store.Reload());
    EXPECT_FALSE(store.IsLoaded());
    EXPECT_EQ(store.Count(), 0);

    m_database.SetReadFault({});
    ASSERT_TRUE(store.Reload());
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_EQ(Describe(store.Items()), "A:0 B:1 C:2");
}

} // namespace
} // namespace daybrook
