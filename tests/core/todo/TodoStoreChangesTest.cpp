// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/db/DbTestSupport.h"
#include "todo/TodoStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace daybrook {
namespace {

// What the list's listeners are told, with the list as they find it then.
class TodoStoreChangesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_database.Open(test::NewTestDatabase(m_sandbox)));
        m_subscription = m_store.Changes().Listen([this](const TodoChange& change) {
            std::string list;
            for (const TodoItem& item : m_store.Items())
                list += item.desc + item.notes;
            m_heard.push_back(std::to_string(change.id) + " " + list);
        });
    }
    int Add(const char* desc)
    {
        TodoItem item;
        item.desc = desc;
        item.completion = "0%";
        EXPECT_EQ(m_store.Add(item), 1);
        return item.id;
    }
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    test::SandboxFolders m_sandbox;
    Database m_database;
    TodoStore m_store{m_database};
    Subscription m_subscription;
    std::vector<std::string> m_heard;
};

TEST_F(TodoStoreChangesTest, EveryChangeIsToldOnceTheListHoldsIt)
{
    ASSERT_TRUE(m_store.Reload());
    const int a = Add("A");
    const int b = Add("B");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"-1 ", "-1 A", "-1 AB"}));

    // One item: its id. The list as a whole: -1.
    TodoItem item;
    ASSERT_EQ(m_store.GetById(a, item), 1);
    item.desc = "A2";
    ASSERT_EQ(m_store.Update(item), 1);
    ASSERT_EQ(m_store.SetNotes(b, "!"), 1);
    ASSERT_EQ(m_store.Move(b, 0), 1);
    ASSERT_EQ(m_store.ApplyOrder({a, b}), 1);
    ASSERT_EQ(m_store.DeleteMany({a}), 1);
    const std::string ida = std::to_string(a);
    const std::string idb = std::to_string(b);
    EXPECT_EQ(Heard(), (std::vector<std::string>{ida + " A2B", idb + " A2B!", "-1 B!A2", "-1 A2B!",
                                                 "-1 B!"}));
}

TEST_F(TodoStoreChangesTest, ARefusedChangeTellsNothingUnlessTheListWasReadAgain)
{
    ASSERT_TRUE(m_store.Reload());
    const int a = Add("A");
    Heard();
    m_database.Close();
    TodoItem item;
    ASSERT_EQ(m_store.GetById(a, item), 1);
    item.desc = "changed";
    EXPECT_EQ(m_store.Update(item), 0);
    EXPECT_EQ(m_store.SetNotes(a, "lost?"), 0);
    EXPECT_TRUE(Heard().empty());
    // A read that fails empties the list: that is told, so nothing shows the rows of before.
    EXPECT_FALSE(m_store.Reload());
    EXPECT_EQ(Heard(), std::vector<std::string>{"-1 "});
}

} // namespace
} // namespace daybrook
