// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <array>
#include <optional>
#include <string>

namespace daybrook {

// A key combination: modifier flags and a virtual-key code (the codes of the stored texts:
// "A".."Z" are 65..90, "0".."9" 48..57, F1 is 112).
struct HotKey {
    int modifiers = 0;
    int key = 0;

    bool operator==(const HotKey&) const = default;
};

// One of the four actions that can have a system-wide hot key.
struct HotKeyAction {
    const char* settingsKey; // in [System_HotKeys]: setting::kHotKeys, in the same order
    const char* actionName;  // the name of the program's action that the key triggers
};

// The stored texts of the global hot keys: modifier letters c, a, s, w, one blank, the key code
// in decimal ("cs 116" is Control+Shift+F5). The key-entry field and the registration number
// the modifiers differently, so each has its own flags.
class HotKeyText {
public:
    // Flags of the key-entry field.
    static constexpr int kEntryShift = 1;
    static constexpr int kEntryControl = 2;
    static constexpr int kEntryAlt = 4;
    static constexpr int kEntrySuper = 8;
    // Flags of the registration.
    static constexpr int kRegAlt = 1;
    static constexpr int kRegControl = 2;
    static constexpr int kRegShift = 4;
    static constexpr int kRegSuper = 8;

    static constexpr int kActionCount = 4;
    // Open, Reminder, LockDesklet, UpdateWeather: the order of registering and of the
    // duplicate rule.
    static const std::array<HotKeyAction, kActionCount>& Actions();

    // Nothing for an empty text; a text without a number gives key 0. Unknown letters are
    // ignored, known ones count in any order.
    static std::optional<HotKey> ParseForEntry(const std::string& text);
    static std::optional<HotKey> ParseForRegistration(const std::string& text);

    // The stored text of a key-entry value; empty when it has no key or no modifier.
    static std::string Store(const HotKey& entry);

    // A key pressed without modifier cannot be bound: it becomes Control+Shift+key.
    static HotKey WithRequiredModifier(HotKey entry);

    // Empties, in action order, each text that equals the text of an action before it.
    static void DropDuplicates(std::array<std::string, kActionCount>& texts);

    // "Ctrl + Shift + F5" for a key-entry value, "None" for none.
    static std::string DisplayText(const HotKey& entry);
    // The name of a virtual-key code ("Q", "F5", "Num 3", "Space"); "#123" when unknown.
    static std::string KeyName(int key);
};

} // namespace daybrook
