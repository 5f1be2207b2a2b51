// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/VirtualKeyMap.h"

#include "desktop/HotKeyText.h"

#include <array>
#include <utility>

namespace daybrook {

namespace {

// Virtual-key codes whose key symbol is not found by a rule in KeySym.
constexpr std::array<std::pair<int, std::uint32_t>, 38> kTable = {{
    {0x08, 0xFF08}, // Backspace
    {0x09, 0xFF09}, // Tab
    {0x0C, 0xFF0B}, // Clear
    {0x0D, 0xFF0D}, // Return
    {0x13, 0xFF13}, // Pause
    {0x1B, 0xFF1B}, // Escape
    {0x20, 0x0020}, // Space
    {0x21, 0xFF55}, // Page Up
    {0x22, 0xFF56}, // Page Down
    {0x23, 0xFF57}, // End
    {0x24, 0xFF50}, // Home
    {0x25, 0xFF51}, // Left
    {0x26, 0xFF52}, // Up
    {0x27, 0xFF53}, // Right
    {0x28, 0xFF54}, // Down
    {0x2C, 0xFF61}, // Print Screen
    {0x2D, 0xFF63}, // Insert
    {0x2E, 0xFFFF}, // Delete
    {0x6A, 0xFFAA}, // keypad *
    {0x6B, 0xFFAB}, // keypad +
    {0x6C, 0xFFAC}, // keypad separator
    {0x6D, 0xFFAD}, // keypad -
    {0x6E, 0xFFAE}, // keypad .
    {0x6F, 0xFFAF}, // keypad /
    {0x90, 0xFF7F}, // Num Lock
    {0x91, 0xFF14}, // Scroll Lock
    {0xBA, 0x003B}, // ;
    {0xBB, 0x003D}, // =
    {0xBC, 0x002C}, // ,
    {0xBD, 0x002D}, // -
    {0xBE, 0x002E}, // .
    {0xBF, 0x002F}, // /
    {0xC0, 0x0060}, // `
    {0xDB, 0x005B}, // [
    {0xDC, 0x005C}, // backslash
    {0xDD, 0x005D}, // ]
    {0xDE, 0x0027}, // '
    {0x5D, 0xFF67}, // Menu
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
    for (const auto& [vk, sym] : kTable) {
        if (vk == virtualKey)
            return sym;
    }
    return 0;
}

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
    for (const auto& [vk, sym] : kTable) {
        if (sym == keySym)
            return vk;
    }
    return 0;
}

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

} // namespace daybrook
