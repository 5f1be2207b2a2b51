// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/HotKeyText.h"

#include "base/Settings.h"
#include "base/TextTranslator.h"
#include "base/Translatable.h"
#include "platform/Text.h"

#include <cctype>

namespace daybrook {

namespace {

// Ties each stored modifier letter to its bit in both flag schemes.
struct Letter {
    char letter;
    int entry;
    int registration;
};

// In the order the letters are written.
constexpr Letter kLetters[] = {
    {'c', HotKeyText::kEntryControl, HotKeyText::kRegControl},
    {'a', HotKeyText::kEntryAlt, HotKeyText::kRegAlt},
    {'s', HotKeyText::kEntryShift, HotKeyText::kRegShift},
    {'w', HotKeyText::kEntrySuper, HotKeyText::kRegSuper},
};

// Reads the text as the C format "%s %d": a word, then a decimal number (0 when missing).
std::optional<HotKey> Parse(const std::string& text, bool forEntry)
{
    // Leading blanks are skipped and the word ends at the next blank. Every character of the word
    // is looked up, so "sc" and "cs" give the same flags, a repeated letter sets the same bit
    // again, and unknown letters add nothing.
    std::string_view rest = TrimLeft(text);
    if (rest.empty())
        return std::nullopt;
    std::size_t end = 0;
    while (end < rest.size() && !IsWhiteSpace(rest[end]))
        ++end;
    HotKey hotKey;
    for (const char c : rest.substr(0, end)) {
        for (const Letter& letter : kLetters) {
            if (c == letter.letter)
                hotKey.modifiers |= forEntry ? letter.entry : letter.registration;
        }
    }
    // Example: "cs 116" gives entry modifiers 2 | 1 = 3, registration modifiers 2 | 4 = 6, and key
    // 116 in both.
    hotKey.key = AtoI(rest.substr(end));
    return hotKey;
}

struct KeyNameEntry {
    int key;
    const char* name;
};

// These are names for the codes that KeyName's ranges do not cover. QT_TRANSLATE_NOOP only marks
// them for the translation tools, and KeyName translates them when it finds one.
constexpr KeyNameEntry kKeyNames[] = {
    {8, QT_TRANSLATE_NOOP("HotKeyText", "Backspace")},
    {9, QT_TRANSLATE_NOOP("HotKeyText", "Tab")},
    {13, QT_TRANSLATE_NOOP("HotKeyText", "Enter")},
    {19, QT_TRANSLATE_NOOP("HotKeyText", "Pause")},
    {20, QT_TRANSLATE_NOOP("HotKeyText", "Caps Lock")},
    {27, QT_TRANSLATE_NOOP("HotKeyText", "Esc")},
    {32, QT_TRANSLATE_NOOP("HotKeyText", "Space")},
    {33, QT_TRANSLATE_NOOP("HotKeyText", "Page Up")},
    {34, QT_TRANSLATE_NOOP("HotKeyText", "Page Down")},
    {35, QT_TRANSLATE_NOOP("HotKeyText", "End")},
    {36, QT_TRANSLATE_NOOP("HotKeyText", "Home")},
    {37, QT_TRANSLATE_NOOP("HotKeyText", "Left")},
    {38, QT_TRANSLATE_NOOP("HotKeyText", "Up")},
    {39, QT_TRANSLATE_NOOP("HotKeyText", "Right")},
    {40, QT_TRANSLATE_NOOP("HotKeyText", "Down")},
    {44, QT_TRANSLATE_NOOP("HotKeyText", "Print Screen")},
    {45, QT_TRANSLATE_NOOP("HotKeyText", "Insert")},
    {46, QT_TRANSLATE_NOOP("HotKeyText", "Delete")},
    {106, QT_TRANSLATE_NOOP("HotKeyText", "Num *")},
    {107, QT_TRANSLATE_NOOP("HotKeyText", "Num +")},
    {109, QT_TRANSLATE_NOOP("HotKeyText", "Num -")},
    {110, QT_TRANSLATE_NOOP("HotKeyText", "Num .")},
    {111, QT_TRANSLATE_NOOP("HotKeyText", "Num /")},
    {144, QT_TRANSLATE_NOOP("HotKeyText", "Num Lock")},
    {145, QT_TRANSLATE_NOOP("HotKeyText", "Scroll Lock")},
    {186, ";"},
    {187, "="},
    {188, ","},
    {189, "-"},
    {190, "."},
    {191, "/"},
    {192, "`"},
    {219, "["},
    {220, "\\"},
    {221, "]"},
    {222, "'"},
};

} // namespace

const std::array<HotKeyAction, HotKeyText::kActionCount>& HotKeyText::Actions()
{
    // Built once, on the first call; index i uses setting::kHotKeys[i], so the two lists keep the
    // same order.
    static const std::array<HotKeyAction, kActionCount> actions = {{
        {setting::kHotKeys[0].key, "showHideWindow"},
        {setting::kHotKeys[1].key, "quickReminder"},
        {setting::kHotKeys[2].key, "lockDesklet"},
        {setting::kHotKeys[3].key, "updateWeather"},
    }};
    return actions;
}

std::optional<HotKey> HotKeyText::ParseForEntry(const std::string& text)
{
    return Parse(text, true);
}

std::optional<HotKey> HotKeyText::ParseForRegistration(const std::string& text)
{
    return Parse(text, false);
}

std::string HotKeyText::Store(const HotKey& entry)
{
    // A key without modifiers, or modifiers without a key, is stored as empty text, meaning no hot
    // key.
    if (entry.key == 0 || entry.modifiers == 0)
        return {};
    std::string letters;
    // Only entry flags are read, and letters are written in kLetters order, so Control+Shift
    // always gives "cs".
    for (const Letter& letter : kLetters) {
        if (entry.modifiers & letter.entry)
            letters += letter.letter;
    }
    // Modifiers made only of bits outside the four entry flags also give empty text.
    if (letters.empty())
        return {};
    return Format("%s %d", letters.c_str(), entry.key);
}

HotKey HotKeyText::WithRequiredModifier(HotKey entry)
{
    // Control is 2 and Shift is 1, so the result has modifiers 3.
    if (entry.key != 0 && entry.modifiers == 0)
        entry.modifiers = kEntryControl | kEntryShift;
    return entry;
}

void HotKeyText::DropDuplicates(std::array<std::string, kActionCount>& texts)
{
    // Earlier actions win: with {"cs 116", "a 65", "cs 116", ""} only the third text is emptied.
    // An empty text is never treated as a duplicate.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        for (std::size_t before = 0; before < i; ++before) {
            if (!texts[i].empty() && texts[i] == texts[before]) {
                texts[i].clear();
                break;
            }
        }
    }
}

std::string HotKeyText::DisplayText(const HotKey& entry)
{
    // Key 0 shows as None even when modifiers are set.
    if (entry.key == 0)
        return Translate("HotKeyText", "None");
    std::string text;
    // The display order Super, Ctrl, Shift, Alt differs from the stored letter order. Example:
    // modifiers 3 and key 116 give "Ctrl + Shift + F5".
    const struct {
        int flag;
        const char* name;
    } names[] = {{kEntrySuper, QT_TRANSLATE_NOOP("HotKeyText", "Super")},
                 {kEntryControl, QT_TRANSLATE_NOOP("HotKeyText", "Ctrl")},
                 {kEntryShift, QT_TRANSLATE_NOOP("HotKeyText", "Shift")},
                 {kEntryAlt, QT_TRANSLATE_NOOP("HotKeyText", "Alt")}};
    for (const auto& name : names) {
        if (entry.modifiers & name.flag)
            text += Translate("HotKeyText", name.name) + " + ";
    }
    return text + KeyName(entry.key);
}

std::string HotKeyText::KeyName(int key)
{
    // Digit and letter codes are equal to their ASCII characters.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    // Codes 96..105 are the number-pad digits, so 99 gives "Num 3".
    if (key >= 96 && key <= 105)
        return Filled(Translate("HotKeyText", "Num %1"), {std::to_string(key - 96)});
    // Codes 112..135 are F1..F24, so 116 gives F5.
    if (key >= 112 && key <= 135)
        return Format("F%d", key - 111);
    for (const KeyNameEntry& entry : kKeyNames) {
        if (entry.key == key)
            return Translate("HotKeyText", entry.name);
    }
    // Any other code shows as its number, such as "#123".
    return Format("#%d", key);
}

} // namespace daybrook
