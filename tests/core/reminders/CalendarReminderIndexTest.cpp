// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/CalendarReminderIndex.h"

#include "ReminderTestSupport.h"
#include "platform/LocaleText.h"
#include "platform/Text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace daybrook {
namespace {

using test::MakeRecord;

// The day's lines as a plain walk over every reminder gives them: the answer the index must
// reproduce, line for line and in the same order.
std::vector<std::string> WalkedLines(const ReminderStore& store, const CalDate& day)
{
    std::vector<const ReminderEntry*> shown;
    for (const auto& [id, entry] : store.Entries()) {
        if ((entry.flags & ReminderEntry::kShowOnCalendar) && entry.FallsOn(day))
            shown.push_back(&entry);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
        return a->hour * 60 + a->minute < b->hour * 60 + b->minute;
    });
    std::vector<std::string> lines;
    for (const ReminderEntry* entry : shown)
        lines.push_back(TimeText(entry->hour, entry->minute) + " - " + entry->text);
    return lines;
}

std::string TwoDigits(int value)
{
    return Format("%02d", value);
}

// A varied set: every kind, every weekday mask, month ends, Feb 29 (in a leap year and as a
// yearly date), few distinct times so that many reminders tie on their time, and some hidden
// from the calendar or disabled.
void InsertVariedReminders(test::ReminderDatabase& db)
{
    const char* const times[] = {"0900", "0700", "1800", "0900", "2359", "0000"};
    const char* const onceDates[] = {"12252007", "02292008", "01312008", "12312008",
                                     "03012008", "02282009", "12012007", "06152008"};
    const char* const yearlyDates[] = {"02290000", "12310000", "01010000", "01310000",
                                       "04300000", "02280000", "03010000"};
    for (int i = 0; i < 400; ++i) {
        const int kind = i % 5;
        std::string date;
        switch (kind) {
        case 0:
            date = onceDates[i / 5 % 8];
            break;
        case 1:
            date = "00000000";
            break;
        case 2:
            date = std::to_string(i / 5 % 128); // 0 to 127: every mask, including none
            break;
        case 3:
            date = "00" + TwoDigits(i / 5 % 31 + 1) + "0000";
            break;
        case 4:
            date = yearlyDates[i / 5 % 7];
            break;
        }
        const int flags = i % 7 == 3 ? 0 : 1;
        const int enabled = i % 11 == 5 ? 0 : 1;
        db.Insert(MakeRecord(kind, date, times[i % 6], "r" + std::to_string(i), flags, enabled));
    }
}

void ExpectIndexMatchesWalk(const ReminderStore& store, const char* stage)
{
    for (CalDate d(2007, 12, 1); !d.IsLaterThan(CalDate(2009, 3, 31)); d.NextDay()) {
        const std::vector<std::string> expected = WalkedLines(store, d);
        std::vector<std::string> lines;
        store.RemindersOnDay(d, lines);
        ASSERT_EQ(lines, expected)
            << stage << " " << d.Year() << "-" << d.Month() << "-" << d.Day();
        ASSERT_EQ(store.HasRemindersOn(d), !expected.empty()) << stage;

        // A cell asking for a few lines gets the first of the same list.
        for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            std::vector<std::string> first;
            store.RemindersOnDay(d, first, limit);
            const std::vector<std::string> prefix(
                expected.begin(), expected.begin() + std::min(limit, expected.size()));
            ASSERT_EQ(first, prefix) << stage << " limit " << limit;
        }
    }
}

TEST(CalendarReminderIndexTest, DayLinesMatchAWalkOverEveryReminderThroughChanges)
{
    test::FixedClock clock(2007, 12, 20, 10, 0);
    test::ReminderDatabase db;
    InsertVariedReminders(db);
    ReminderStore& store = db.OpenStore();
    ASSERT_GT(store.Entries().size(), 300u);

    // Feb 29 2008 has the one-time, the yearly and the monthly reminders of the day; 2009 has
    // no Feb 29, so the yearly one shows on no day of that year.
    std::vector<std::string> leapDay;
    store.RemindersOnDay({2008, 2, 29}, leapDay);
    const auto has = [&leapDay](const std::string& text) {
        return std::any_of(leapDay.begin(), leapDay.end(), [&](const std::string& line) {
            return line.size() > text.size() && line.ends_with(" - " + text);
        });
    };
    EXPECT_TRUE(has("r85"));  // once, Feb 29 2008
    EXPECT_TRUE(has("r4"));   // yearly, Feb 29
    EXPECT_TRUE(has("r298")); // monthly, day 29
    ExpectIndexMatchesWalk(store, "loaded");

    const std::vector<int> ids = [&store] {
        std::vector<int> all;
        for (const auto& [id, entry] : store.Entries())
            all.push_back(id);
        return all;
    }();
    ASSERT_EQ(store.SetEnabled(ids[1], 0), 1); // a daily one
    const auto disabled = std::find_if(store.Entries().begin(), store.Entries().end(),
                                       [](const auto& item) { return !item.second.enabled; });
    ASSERT_NE(disabled, store.Entries().end());
    ASSERT_EQ(store.SetEnabled(disabled->first, 1), 1);
    ASSERT_EQ(store.ToggleFlags(ids[3], ReminderEntry::kShowOnCalendar), 1);
    ASSERT_EQ(store.ToggleFlags(ids[10], ReminderEntry::kShowOnCalendar), 1);
    ASSERT_EQ(store.Delete(ids[4]), 1);
    ASSERT_EQ(store.Delete(ids[8]), 1);
    ReminderRecord added = MakeRecord(4, "02290000", "0659", "added leap day");
    ASSERT_EQ(store.Add(added), 1);
    ReminderRecord weekly = MakeRecord(2, "65", "0900", "weekend"); // Sunday and Saturday
    ASSERT_EQ(store.Add(weekly), 1);
    ReminderRecord moved = MakeRecord(3, "00310000", "1800", "moved to month ends");
    moved.id = ids[2];
    ASSERT_EQ(store.Update(moved), 1);
    ExpectIndexMatchesWalk(store, "changed");

    // The clock moving on changes nothing of what a day shows.
    clock.Advance(86400 * 40);
    ExpectIndexMatchesWalk(store, "a day later");
}

} // namespace
} // namespace daybrook
