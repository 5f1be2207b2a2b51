// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/OnlineStatusText.h"

#include "platform/OnlineState.h"
#include "platform/Text.h"

namespace daybrook {

std::string OnlineStatusText::For(const ConnectionState& state)
{
    // For and Describe share one source, so the plain line and the translatable line are built
    // from the same parts.
    return Describe(state).English();
}

TranslatableText OnlineStatusText::Describe(const ConnectionState& state)
{
    // Each known kind adds a word and a trailing blank, which is trimmed afterwards; modem and LAN
    // together give "Modem LAN".
    std::string kinds;
    if (state.modem)
        kinds += "Modem ";
    if (state.lan)
        kinds += "LAN ";
    if (state.offline)
        kinds += "Offline ";
    kinds = std::string(TrimRight(kinds));
    const char* word = state.connected ? QT_TRANSLATE_NOOP("OnlineStatusText", "On")
                                       : QT_TRANSLATE_NOOP("OnlineStatusText", "Off");
    // With no kind known, the parenthesis is left out instead of being shown empty.
    if (kinds.empty())
        return {
            "OnlineStatusText", QT_TRANSLATE_NOOP("OnlineStatusText", "Online Status: %1"), {word}};
    return {"OnlineStatusText",
            QT_TRANSLATE_NOOP("OnlineStatusText", "Online Status: %1 (%2)"),
            {word, kinds}};
}

} // namespace daybrook
