// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <string>

namespace daybrook {

struct HotKey;

// Stored hot keys keep Windows virtual-key codes; X11 grabs keys by key symbol. This maps
// between the two for the keys a hot key can use, and the modifier flags to X11 masks.
class VirtualKeyMap {
public:
    // The X11 key symbol of a virtual-key code; 0 for a code without one.
    static std::uint32_t KeySym(int virtualKey);
    // The virtual-key code of an X11 key symbol (letters in either case); 0 when none.
    static int VirtualKey(std::uint32_t keySym);
    // The X11 modifier mask of registration flags (HotKeyText::kReg...): Shift, Control,
    // Mod1 for Alt and Mod4 for the Super key.
    static std::uint16_t X11Modifiers(int registration);

    // The name of a key symbol that a hot key can use ("q", "F5", "KP_3", "Prior"), as
    // xkbcommon spells it; empty for any other.
    static std::string KeySymName(std::uint32_t keySym);
    // A registration value (HotKeyText::kReg... flags) as the desktop's shortcut settings
    // write a trigger: "CTRL+SHIFT+F5", "ALT+q"; empty when the key has no key symbol.
    static std::string ShortcutTrigger(const HotKey& registration);
};

} // namespace daybrook
