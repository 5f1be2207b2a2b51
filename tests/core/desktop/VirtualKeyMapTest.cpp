// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/VirtualKeyMap.h"

#include "desktop/HotKeyText.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(VirtualKeyMapTest, MapsVirtualKeysToKeySymbolsAndBack)
{
    struct Case {
        int vk;
        std::uint32_t sym;
    };
    // Every pair must map both ways, so KeySym and VirtualKey undo each other on these keys; e.g.
    // 0x70 goes to 0xFFBE and back to 0x70, and 'Q' goes to the lower-case 'q'.
    const Case cases[] = {
        {'Q', 'q'},     {'0', '0'},     {0x70, 0xFFBE}, // F1
        {0x74, 0xFFC2},                                 // F5
        {0x20, ' '},    {0x2E, 0xFFFF}, {0x25, 0xFF51}, {0x60, 0xFFB0}, {0xBC, ','},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyMap::KeySym(c.vk), c.sym) << c.vk;
        EXPECT_EQ(VirtualKeyMap::VirtualKey(c.sym), c.vk) << c.vk;
    }
    // The upper-case letter symbol also leads back to virtual key 'Q', as the lower-case one does.
    EXPECT_EQ(VirtualKeyMap::VirtualKey('Q'), 'Q');
    // Virtual keys without a table entry, such as 0 and 0x07, give key symbol 0.
    EXPECT_EQ(VirtualKeyMap::KeySym(0), 0u);
    EXPECT_EQ(VirtualKeyMap::KeySym(0x07), 0u);

    // Shift 1, Control 4, Mod1 (Alt) 8, Mod4 (Super) 64.
    EXPECT_EQ(VirtualKeyMap::X11Modifiers(HotKeyText::kRegControl | HotKeyText::kRegShift), 5);
    EXPECT_EQ(VirtualKeyMap::X11Modifiers(HotKeyText::kRegAlt), 8);
    EXPECT_EQ(VirtualKeyMap::X11Modifiers(HotKeyText::kRegSuper), 64);
}

TEST(VirtualKeyMapTest, WritesTheDesktopsTriggerOfAStoredHotKey)
{
    // Each stored text goes through ParseForRegistration first. The trigger lists modifiers as
    // CTRL, ALT, SHIFT, LOGO whatever their order in the text, then the key symbol's name; e.g.
    // "csaw 188" gives CTRL+ALT+SHIFT+LOGO+comma. A key with no symbol gives an empty trigger.
    const std::pair<const char*, const char*> cases[] = {
        {"cs 116", "CTRL+SHIFT+F5"}, {"a 81", "ALT+q"},
        {"w 48", "LOGO+0"},          {"ca 97", "CTRL+ALT+KP_1"},
        {"s 33", "SHIFT+Prior"},     {"csaw 188", "CTRL+ALT+SHIFT+LOGO+comma"},
        {"c 135", "CTRL+F24"},       {"c 7", ""}, // no key symbol
    };
    for (const auto& [stored, trigger] : cases) {
        const std::optional<HotKey> combo = HotKeyText::ParseForRegistration(stored);
        ASSERT_TRUE(combo) << stored;
        EXPECT_EQ(VirtualKeyMap::ShortcutTrigger(*combo), trigger) << stored;
    }
    // Every key of the table has a name.
    for (int vk = 1; vk < 256; ++vk) {
        // A result of zero means the virtual key has no symbol, so only mapped keys are checked.
        if (const std::uint32_t sym = VirtualKeyMap::KeySym(vk)) {
            EXPECT_FALSE(VirtualKeyMap::KeySymName(sym).empty()) << vk;
        }
    }
}

} // namespace
} // namespace daybrook
