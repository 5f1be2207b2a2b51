// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "todo/TodoListRules.h"

#include <algorithm>
#include <numeric>

namespace daybrook {

namespace {

// Lowers only ASCII 'A' to 'Z'; every other byte, including non-ASCII bytes, passes through
// unchanged, and no locale is consulted.
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Returns -1, 0 or 1, comparing lowered bytes as unsigned values. When one text is a prefix of the
// other, the shorter sorts first: "ab" comes before "ABC".
int CompareIgnoringCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading digits of text (possibly none).
std::string_view LeadingDigits(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return text.substr(0, end);
}

// Compares two digit strings as numbers of any length, so that no text overflows.
int CompareNumbers(std::string_view a, std::string_view b)
{
    // Leading zeros are stripped, so "007" equals "7"; an all-zero string becomes empty, and
    // clamping to size covers the npos that find returns then.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    // With no leading zeros, a longer run of digits is the larger number; equal lengths compare
    // digit by digit as plain text.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

std::vector<std::string> CompletionEntries()
{
    return {"0%", "10%", "25%", "33%", "50%", "66%", "75%", kCompletedText};
}

// Orders texts that both start with digits by that number first, then by the rest of the text
// ignoring case. For example, "10 apples" comes after "9 pears", and "2a" comes before "02B"
// because the numbers are equal and "a" comes before "B". If either text lacks leading digits,
// both texts are compared whole, so "1x" comes before "abc".
int CompareTodoTexts(std::string_view a, std::string_view b)
{
    const std::string_view numberA = LeadingDigits(a);
    const std::string_view numberB = LeadingDigits(b);
    if (numberA.empty() || numberB.empty())
        return CompareIgnoringCase(a, b);
    if (const int byNumber = CompareNumbers(numberA, numberB); byNumber != 0)
        return byNumber;
    return CompareIgnoringCase(a.substr(numberA.size()), b.substr(numberB.size()));
}

std::vector<int> SortedRows(const std::vector<std::string>& texts, bool ascending)
{
    std::vector<int> rows(texts.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Sorts row indices rather than texts, so the caller gets a permutation. The stable sort keeps
    // equal texts in their original order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](int x, int y) {
        const int c = CompareTodoTexts(texts[static_cast<std::size_t>(x)],
                                       texts[static_cast<std::size_t>(y)]);
        return ascending ? c < 0 : c > 0;
    });
    return rows;
}

std::optional<std::string> CompletionAfterCheck(const std::string& completion, bool checked)
{
    // Checking an unfinished item makes it completed, and unchecking a completed one resets it to
    // "0%". nullopt means no change: checking a completed item, or unchecking one that was already
    // unfinished.
    if (checked)
        return completion == kCompletedText ? std::nullopt
                                            : std::optional<std::string>(kCompletedText);
    if (completion == kCompletedText)
        return "0%";
    return std::nullopt;
}

std::vector<int> RowsToMoveDown(const std::vector<bool>& checked)
{
    // Checked rows already below the last open row are in place and are skipped. For example,
    // {checked, open, checked, open, checked} gives lastOpen 3 and rows {0, 2}.
    int lastOpen = static_cast<int>(checked.size()) - 1;
    while (lastOpen >= 0 && checked[static_cast<std::size_t>(lastOpen)])
        --lastOpen;
    std::vector<int> rows;
    for (int row = 0; row < lastOpen; ++row) {
        if (checked[static_cast<std::size_t>(row)])
            rows.push_back(row);
    }
    return rows;
}

bool DropMoves(int source, int target)
{
    // target is the row a dropped row is inserted before, so dropping at source or at source + 1
    // leaves the row where it was. For example, source 2 with target 3 does not move.
    return source >= 0 && target >= 0 && target != source && target != source + 1;
}

int StepTarget(int row, int count, bool up)
{
    if (row < 0 || row >= count)
        return -1;
    if (up)
        return row > 0 ? row - 1 : -1;
    // Moving down means inserting before row + 2, just past the next row: row 1 of 3 gives 3. The
    // edges give -1, which DropMoves rejects.
    return row < count - 1 ? row + 2 : -1;
}

int RowAfterReload(int hint, int rememberedIndex, int rememberedId, const std::vector<int>& ids)
{
    const auto rowOf = [&](int id) {
        const auto found = std::find(ids.begin(), ids.end(), id);
        return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
    };
    // A non-negative hint is an id that must be found; if it is gone the result is -1, with no
    // fallback. Only a hint of -1 tries the remembered id.
    if (hint >= 0)
        return rowOf(hint);
    if (hint == -1 && rememberedId >= 0) {
        if (const int row = rowOf(rememberedId); row >= 0)
            return row;
    }
    if (rememberedIndex < 0 || ids.empty())
        return -1;
    // Otherwise the remembered position is clamped to the last row: index 7 with 3 rows gives 2.
    return std::min(rememberedIndex, static_cast<int>(ids.size()) - 1);
}

std::vector<std::string> CompletionChoices(const std::string& completion, int& selected)
{
    std::vector<std::string> choices = CompletionEntries();
    // An empty completion shows as the first entry, "0%". A value not in the list, such as "40%",
    // is put in front and selected, so the current value always appears in the choices.
    const std::string shown = completion.empty() ? choices.front() : completion;
    const auto found = std::find(choices.begin(), choices.end(), shown);
    if (found != choices.end()) {
        selected = static_cast<int>(found - choices.begin());
        return choices;
    }
    choices.insert(choices.begin(), shown);
    selected = 0;
    return choices;
}

} // namespace daybrook
