// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "todo/TodoListRules.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Only the sign of a compare result is checked, so any negative or positive value is reduced to -1
// or 1.
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

TEST(TodoListRulesTest, TextsCompareByTheirLeadingNumberThenIgnoringCase)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"5%", "25%", -1},
        {"100%", "75%", 1},
        {"0%", "0%", 0},
        {"10 apples", "10 Apples", 0}, // equal numbers: the rests ignoring case
        {"10 apples", "10 bananas", -1},
        {"007", "7", 0},                                        // leading zeros do not count
        {"99999999999999999999x", "100000000000000000000", -1}, // no overflow
        {"Buy milk", "buy bread", 1}, // no numbers: whole texts ignoring case
        {"5%", "abc", -1},            // one number only: whole texts
        {"", "0%", -1},
        {"40", "40%", -1},
    };
    for (const Case& c : cases) {
        // Each pair is also checked in reverse, so the order must be antisymmetric; equal pairs
        // must compare equal both ways.
        EXPECT_EQ(Sign(CompareTodoTexts(c.a, c.b)), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(CompareTodoTexts(c.b, c.a)), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(TodoListRulesTest, SortingIsStableInBothDirections)
{
    const std::vector<std::string> texts = {"50%", "5%", "100%", "5%", "25%"};
    // Rising: 5%, 5%, 25%, 50%, 100%, with the two 5% rows kept in their original order (1 before
    // 3). Falling: 100%, 50%, 25%, 5%, 5%, still with 1 before 3, so the descending sort is not a
    // reversed ascending one.
    EXPECT_EQ(SortedRows(texts, true), (std::vector<int>{1, 3, 4, 0, 2}));
    EXPECT_EQ(SortedRows(texts, false), (std::vector<int>{2, 0, 4, 1, 3}));
    EXPECT_TRUE(SortedRows({}, true).empty());
}

TEST(TodoListRulesTest, CheckingCompletesAndUncheckingOnlyReopensCompletedItems)
{
    // Checking sets any text other than "100%" to "100%". Unchecking turns only "100%" into "0%",
    // and nullopt means the text stays.
    EXPECT_EQ(CompletionAfterCheck("50%", true), "100%");
    EXPECT_EQ(CompletionAfterCheck("", true), "100%");
    EXPECT_EQ(CompletionAfterCheck("100%", false), "0%");
    EXPECT_EQ(CompletionAfterCheck("50%", false), std::nullopt);
    EXPECT_EQ(CompletionAfterCheck("100%", true), std::nullopt);
}

TEST(TodoListRulesTest, MoveCompletedTakesTheCheckedRowsAboveTheLastOpenOne)
{
    // Only checked rows above the last open row move: in {true, true, false, true} the last open
    // row is 2, so rows 0 and 1 move and row 3 is already below it.
    EXPECT_EQ(RowsToMoveDown({true, false, true, false}), (std::vector<int>{0, 2}));
    EXPECT_TRUE(RowsToMoveDown({false, true}).empty());
    EXPECT_TRUE(RowsToMoveDown({true, true}).empty());
    EXPECT_TRUE(RowsToMoveDown({}).empty());
    EXPECT_EQ(RowsToMoveDown({true, true, false, true}), (std::vector<int>{0, 1}));
}

TEST(TodoListRulesTest, DropsAndKeyboardStepsLandBeforeTheirTarget)
{
    // Dropping a row on itself or on the row just below it leaves it where it is, and a source of
    // -1 never moves.
    EXPECT_FALSE(DropMoves(1, 1));
    EXPECT_FALSE(DropMoves(1, 2));
    EXPECT_TRUE(DropMoves(1, 0));
    EXPECT_TRUE(DropMoves(1, 3));
    EXPECT_FALSE(DropMoves(-1, 3));

    // A step down inserts before the row two below: row 0 of 3 gets target 2. Steps past either
    // end, or from a row out of range, give -1.
    EXPECT_EQ(StepTarget(0, 3, false), 2); // the first of three goes below the second
    EXPECT_EQ(StepTarget(2, 3, false), -1);
    EXPECT_EQ(StepTarget(1, 3, true), 0);
    EXPECT_EQ(StepTarget(0, 3, true), -1);
    EXPECT_EQ(StepTarget(3, 3, true), -1);
}

TEST(TodoListRulesTest, SelectionAfterReloadFollowsTheHint)
{
    struct Case {
        const char* name;
        int hint;
        int index;
        int id;
        std::vector<int> ids;
        int row;
    };
    const Case cases[] = {
        {"an id", 30, 0, 10, {10, 20, 30}, 2},
        {"an id that is gone", 40, 0, 10, {10, 20, 30}, -1},
        {"the same item", -1, 0, 30, {20, 30}, 1},
        {"the same item, gone: its index", -1, 1, 99, {10, 20, 30}, 1},
        {"the same index", -2, 1, 20, {10, 30}, 1},
        {"the last row deleted", -2, 2, 30, {10, 20}, 1},
        {"nothing was selected", -2, -1, -1, {10, 20}, -1},
        {"an empty list", -1, 0, 10, {}, -1},
    };
    // A hint of zero or more is an id to find, -1 means the same item with its old index as a
    // fallback, and -2 means the same index, limited to the last row.
    for (const Case& c : cases)
        EXPECT_EQ(RowAfterReload(c.hint, c.index, c.id, c.ids), c.row) << c.name;
}

TEST(TodoListRulesTest, ATypedCompletionComesFirstInTheChoices)
{
    int selected = -1;
    // A typed value that is not among the entries is put first and selected, which adds one choice
    // to the list.
    EXPECT_EQ(CompletionChoices("40%", selected).front(), "40%");
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(CompletionChoices("40%", selected).size(), CompletionEntries().size() + 1);
    EXPECT_EQ(CompletionChoices("75%", selected), CompletionEntries());
    // "75%" is already an entry, so the list stays as it is and its own index, 6, is selected.
    EXPECT_EQ(selected, 6);
    EXPECT_EQ(CompletionChoices("", selected), CompletionEntries());
    EXPECT_EQ(selected, 0);
}

} // namespace
} // namespace daybrook
