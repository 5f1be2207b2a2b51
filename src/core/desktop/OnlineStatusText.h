// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "base/Translatable.h"

#include <string>

namespace daybrook {

struct ConnectionState;

// The online-status line of the General options page.
class OnlineStatusText {
public:
    // "Online Status: On (LAN)", "Online Status: Off" when no connection kind is known.
    static std::string For(const ConnectionState& state);
    // The same line for the window to translate (context "OnlineStatusText").
    static TranslatableText Describe(const ConnectionState& state);
};

} // namespace daybrook
