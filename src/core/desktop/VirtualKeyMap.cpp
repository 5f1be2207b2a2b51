// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/VirtualKeyMap.h"

#include "desktop/HotKeyText.h"

#include <array>

namespace daybrook {

namespace {

// Virtual-key codes whose key symbol is not found by a rule in KeySym.
struct Key {
    // Windows virtual-key code of the key.
    int virtualKey;
    // X11 key symbol the code maps to and from.
    std::uint32_t keySym;
    const char* name; // the key symbol's name, as xkbcommon spells it
};

// Searched linearly in both directions by KeySym, VirtualKey and KeySymName. Each virtual-key code
// and each key symbol appears only once, and none falls in the ranges the rules handle, so a
// lookup either way gives one answer.
constexpr std::array<Key, 38> kTable = {{
    {0x08, 0xFF08, "BackSpace"},    // Backspace
    {0x09, 0xFF09, "Tab"},          // Tab
    {0x0C, 0xFF0B, "Clear"},        // Clear
    {0x0D, 0xFF0D, "Return"},       // Return
    {0x13, 0xFF13, "Pause"},        // Pause
    {0x1B, 0xFF1B, "Escape"},       // Escape
    {0x20, 0x0020, "space"},        // Space
    {0x21, 0xFF55, "Prior"},        // Page Up
    {0x22, 0xFF56, "Next"},         // Page Down
    {0x23, 0xFF57, "End"},          // End
    {0x24, 0xFF50, "Home"},         // Home
    {0x25, 0xFF51, "Left"},         // Left
    {0x26, 0xFF52, "Up"},           // Up
    {0x27, 0xFF53, "Right"},        // Right
    {0x28, 0xFF54, "Down"},         // Down
    {0x2C, 0xFF61, "Print"},        // Print Screen
    {0x2D, 0xFF63, "Insert"},       // Insert
    {0x2E, 0xFFFF, "Delete"},       // Delete
    {0x6A, 0xFFAA, "KP_Multiply"},  // keypad *
    {0x6B, 0xFFAB, "KP_Add"},       // keypad +
    {0x6C, 0xFFAC, "KP_Separator"}, // keypad separator
    {0x6D, 0xFFAD, "KP_Subtract"},  // keypad -
    {0x6E, 0xFFAE, "KP_Decimal"},   // keypad .
    {0x6F, 0xFFAF, "KP_Divide"},    // keypad /
    {0x90, 0xFF7F, "Num_Lock"},     // Num Lock
    {0x91, 0xFF14, "Scroll_Lock"},  // Scroll Lock
    {0xBA, 0x003B, "semicolon"},    // ;
    {0xBB, 0x003D, "equal"},        // =
    {0xBC, 0x002C, "comma"},        // ,
    {0xBD, 0x002D, "minus"},        // -
    {0xBE, 0x002E, "period"},       // .
    {0xBF, 0x002F, "slash"},        // /
    {0xC0, 0x0060, "grave"},        // `
    {0xDB, 0x005B, "bracketleft"},  // [
    {0xDC, 0x005C, "backslash"},    // backslash
    {0xDD, 0x005D, "bracketright"}, // ]
    {0xDE, 0x0027, "apostrophe"},   // '
    {0x5D, 0xFF67, "Menu"},         // Menu
}};

} // namespace

std::uint32_t VirtualKeyMap::KeySym(int virtualKey)
{
    if (virtualKey >= '0' && virtualKey <= '9')
        return static_cast<std::uint32_t>(virtualKey);
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return static_cast<std::uint32_t>(virtualKey - 'A' + 'a');
    if (virtualKey >= 0x60 && virtualKey <= 0x69) // keypad 0..9
        return 0xFFB0u + static_cast<std::uint32_t>(virtualKey - 0x60);
    if (virtualKey >= 0x70 && virtualKey <= 0x87) // F1..F24
        return 0xFFBEu + static_cast<std::uint32_t>(virtualKey - 0x70);
    // Returns 0 for any code neither the rules nor the table know; ShortcutTrigger treats that as
    // no key.
    for (const Key& entry : kTable) {
        if (entry.virtualKey == virtualKey)
            return entry.keySym;
    }
    return 0;
}

// Reverses KeySym. Both letter cases give the upper-case virtual key, so 'q' and 'Q' both give
// 0x51. The F-key range is 24 symbols long, matching 0x70..0x87.
int VirtualKeyMap::VirtualKey(std::uint32_t keySym)
{
    if (keySym >= '0' && keySym <= '9')
        return static_cast<int>(keySym);
    if (keySym >= 'a' && keySym <= 'z')
        return static_cast<int>(keySym - 'a' + 'A');
    if (keySym >= 'A' && keySym <= 'Z')
        return static_cast<int>(keySym);
    if (keySym >= 0xFFB0 && keySym <= 0xFFB9)
        return 0x60 + static_cast<int>(keySym - 0xFFB0);
    if (keySym >= 0xFFBE && keySym <= 0xFFD5)
        return 0x70 + static_cast<int>(keySym - 0xFFBE);
    for (const Key& entry : kTable) {
        if (entry.keySym == keySym)
            return entry.virtualKey;
    }
    return 0;
}

// The bit positions are those of the X11 core protocol's ShiftMask, ControlMask, Mod1Mask and
// Mod4Mask. Control with Shift gives 0x05; flags outside the four are ignored.
std::uint16_t VirtualKeyMap::X11Modifiers(int registration)
{
    constexpr std::uint16_t kShiftMask = 1 << 0;
    constexpr std::uint16_t kControlMask = 1 << 2;
    constexpr std::uint16_t kMod1Mask = 1 << 3;
    constexpr std::uint16_t kMod4Mask = 1 << 6;
    std::uint16_t mask = 0;
    if (registration & HotKeyText::kRegShift)
        mask |= kShiftMask;
    if (registration & HotKeyText::kRegControl)
        mask |= kControlMask;
    if (registration & HotKeyText::kRegAlt)
        mask |= kMod1Mask;
    if (registration & HotKeyText::kRegSuper)
        mask |= kMod4Mask;
    return mask;
}

// Only lower-case letters are named, the form KeySym produces; an upper-case key symbol falls
// through to the table and gets "". F-keys are numbered from 1, so 0xFFC2 gives "F5"; keypad
// digits give "KP_0".."KP_9".
std::string VirtualKeyMap::KeySymName(std::uint32_t keySym)
{
    if ((keySym >= '0' && keySym <= '9') || (keySym >= 'a' && keySym <= 'z'))
        return std::string(1, static_cast<char>(keySym));
    if (keySym >= 0xFFB0 && keySym <= 0xFFB9)
        return "KP_" + std::to_string(keySym - 0xFFB0);
    if (keySym >= 0xFFBE && keySym <= 0xFFD5)
        return "F" + std::to_string(keySym - 0xFFBE + 1);
    for (const Key& entry : kTable) {
        if (entry.keySym == keySym)
            return entry.name;
    }
    return {};
}

// A key KeySym cannot map gives 0, which has no name, so the whole trigger is "". Modifiers are
// always written in the order CTRL, ALT, SHIFT, LOGO, whatever order the flags are set in. Control
// and Shift with virtual key 0x74 give "CTRL+SHIFT+F5".
std::string VirtualKeyMap::ShortcutTrigger(const HotKey& registration)
{
    const std::string key = KeySymName(KeySym(registration.key));
    if (key.empty())
        return {};
    std::string trigger;
    if (registration.modifiers & HotKeyText::kRegControl)
        trigger += "CTRL+";
    if (registration.modifiers & HotKeyText::kRegAlt)
        trigger += "ALT+";
    if (registration.modifiers & HotKeyText::kRegShift)
        trigger += "SHIFT+";
    if (registration.modifiers & HotKeyText::kRegSuper)
        trigger += "LOGO+";
    return trigger + key;
}

} // namespace daybrook
