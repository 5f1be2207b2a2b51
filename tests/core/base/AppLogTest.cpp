// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/AppLog.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace daybrook {
namespace {

// Joins each entry's place and text with ": " so a whole log compares as one vector. For example,
// place "A::Two()" and text "second" become "A::Two(): second".
std::vector<std::string> Texts(const AppLog& log)
{
    std::vector<std::string> texts;
    for (const AppLog::Entry& entry : log.Entries())
        texts.push_back(entry.place + ": " + entry.text);
    return texts;
}

// Log() writes to whatever CurrentLog() returns. Constructing an AppLog makes it current, and
// destroying it hands the role back to the one before, so "first" and "third" land in outer while
// "second" goes only to inner.
TEST(AppLogTest, TheNewestLogTakesTheEntriesUntilItGoes)
{
    AppLog outer;
    Log("A::One()", "first");
    {
        AppLog inner; // a test that reads what one piece of code logs
        EXPECT_EQ(CurrentLog(), &inner);
        Log("A::Two()", "second");
        EXPECT_EQ(Texts(inner), std::vector<std::string>{"A::Two(): second"});
    }
    EXPECT_EQ(CurrentLog(), &outer);
    Log("A::Three()", "third");
    EXPECT_EQ(Texts(outer), (std::vector<std::string>{"A::One(): first", "A::Three(): third"}));
}

TEST(AppLogTest, ALogGoingOutOfOrderLeavesTheOthersInPlace)
{
    AppLog bottom;
    auto middle = std::make_unique<AppLog>();
    auto top = std::make_unique<AppLog>();
    // Destroying the middle log first must leave top current. Once top goes too, the current log
    // falls back past the freed middle to bottom.
    middle.reset();
    EXPECT_EQ(CurrentLog(), top.get());
    top.reset();
    // Not the middle log, which is gone.
    EXPECT_EQ(CurrentLog(), &bottom);
    Log("A::B()", "to the bottom");
    EXPECT_EQ(Texts(bottom), std::vector<std::string>{"A::B(): to the bottom"});
}

TEST(AppLogTest, KeepsTheNewestEntriesAndTakesThemFromAnyThread)
{
    AppLog log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 1000; ++i)
                Log("Worker::Run()", std::to_string(t) + ":" + std::to_string(i));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    Log("Main::End()", "last");
    const std::vector<AppLog::Entry> entries = log.Entries();
    // 4 threads of 1000 entries plus one is 4001 entries, more than kMaxEntries, so only the
    // newest kMaxEntries are kept. "last", logged after the joins, comes at the end.
    ASSERT_EQ(entries.size(), AppLog::kMaxEntries);
    EXPECT_EQ(entries.back().text, "last");
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
}

TEST(AppLogTest, FormatsTimePlaceAndText)
{
    // 3600*5 + 60*4 + 3 = 18243 seconds, which FormatEntry shows as [05:04:03]. Two spaces come
    // before the place and a tab before the text.
    const AppLog::Entry entry{3600 * 5 + 60 * 4 + 3, "Feed::Save()", "Cannot write x"};
    EXPECT_EQ(AppLog::FormatEntry(entry), "[05:04:03]  Feed::Save()\tCannot write x");
}

} // namespace
} // namespace daybrook
