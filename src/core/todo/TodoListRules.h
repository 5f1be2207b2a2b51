// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daybrook {

// The decisions of the todo list that need no window: how rows sort, what a check box does,
// which rows Move Completed takes, where a drop or a keyboard move lands and which row is
// selected after a reload. The list control and the desklet both act on these.

// The completion that marks an item done; its check box is checked exactly then.
inline constexpr const char* kCompletedText = "100%";
// The entries of the completion drop-down, in their order.
std::vector<std::string> CompletionEntries();

// Compares two cell texts: texts that both begin with digits compare by that number first and
// then by the rest, ignoring case; otherwise the whole texts compare ignoring case. So "5%"
// sorts before "25%". Negative, 0 or positive.
int CompareTodoTexts(std::string_view a, std::string_view b);

// The row indexes in their new order after sorting by the column whose texts are given (in
// the current row order). Rows that compare equal keep their order.
std::vector<int> SortedRows(const std::vector<std::string>& texts, bool ascending);

// The completion a row takes when the user checks (or unchecks) its box, or nothing when the
// item stays as it is: checking makes it complete, unchecking a complete item makes it "0%",
// unchecking any other item changes nothing.
std::optional<std::string> CompletionAfterCheck(const std::string& completion, bool checked);

// The rows Move Completed sends to the bottom, top down: the checked rows above the last
// unchecked one. Checked rows already below every open item stay.
std::vector<int> RowsToMoveDown(const std::vector<bool>& checked);

// Whether dropping row source on target (the row count: the end of the list) moves anything:
// a drop on the row itself or on the row below it leaves the list as it is.
bool DropMoves(int source, int target);

// The target index (as for a drop) that moves row one place up or down, or -1 when it is
// already at that end of the list.
int StepTarget(int row, int count, bool up);

// The row to select after a reload. hint 0 or more: the row with that id; -1: the row with the
// remembered id, else as -2; -2: the remembered index, or the last row when the list is now
// shorter. -1 when nothing is selected (an empty list, or no row was selected before).
int RowAfterReload(int hint, int rememberedIndex, int rememberedId, const std::vector<int>& ids);

// The drop-down entries for an item's completion: a text that is not one of the entries comes
// first; selected receives the entry to show ("0%" for an empty completion).
std::vector<std::string> CompletionChoices(const std::string& completion, int& selected);

} // namespace daybrook
