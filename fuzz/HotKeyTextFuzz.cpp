// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The four stored hot-key texts ([System_HotKeys], one per line of the input) as the options
// page and the registration read them: parsed both ways, shown, mapped onto X11, written back.
#include "FuzzSupport.h"
#include "desktop/HotKeyText.h"
#include "desktop/VirtualKeyMap.h"

#include <cstdlib>

using namespace daybrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest = fuzz::AsText(data, size);
    std::array<std::string, HotKeyText::kActionCount> texts;
    for (std::string& text : texts) {
        const auto [line, after] = fuzz::SplitOnce(rest, "\n");
        text.assign(line);
        rest = after;
    }

    std::string sink;
    std::array<std::string, HotKeyText::kActionCount> stored;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const std::optional<HotKey> entry = HotKeyText::ParseForEntry(texts[i])) {
            sink += HotKeyText::DisplayText(*entry) + HotKeyText::KeyName(entry->key);
            const HotKey bound = HotKeyText::WithRequiredModifier(*entry);
            stored[i] = HotKeyText::Store(bound);
            // What the options page writes reads back as the same key.
            if (!stored[i].empty() && HotKeyText::ParseForEntry(stored[i]) != bound)
                std::abort();
        }
        if (const std::optional<HotKey> combo = HotKeyText::ParseForRegistration(texts[i])) {
            fuzz::Keep(VirtualKeyMap::KeySym(combo->key));
            fuzz::Keep(VirtualKeyMap::X11Modifiers(combo->modifiers));
        }
    }
    HotKeyText::DropDuplicates(texts);
    HotKeyText::DropDuplicates(stored);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (!stored[i].empty() && stored[i] == stored[j])
                std::abort();
        }
    }
    fuzz::Keep(sink);
    return 0;
}
