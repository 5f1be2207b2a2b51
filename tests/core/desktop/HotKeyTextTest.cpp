// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/HotKeyText.h"

#include "base/Settings.h"
#include "desktop/OnlineStatusText.h"
#include "platform/OnlineState.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace daybrook {
namespace {

// What a text stored in [System_HotKeys] means: the combination the Options page shows, the one
// registered with the desktop, and the text written back when the page is applied.
TEST(HotKeyTextTest, AStoredTextIsTheCombinationTheUserChoseAndIsWrittenBackTheSame)
{
    using H = HotKeyText;
    const struct {
        const char* stored;
        const char* shown;
        int registered; // the registration's modifier flags
        const char* writtenBack;
    } cases[] = {
        {"cs 116", "Ctrl + Shift + F5", H::kRegControl | H::kRegShift, "cs 116"},
        {"a 81", "Alt + Q", H::kRegAlt, "a 81"},
        {"casw 90", "Super + Ctrl + Shift + Alt + Z",
         H::kRegControl | H::kRegAlt | H::kRegShift | H::kRegSuper, "casw 90"},
        {"w 99", "Super + Num 3", H::kRegSuper, "w 99"},
        // Letters in another order, or with unknown ones, mean the same and are tidied.
        {"sc 116", "Ctrl + Shift + F5", H::kRegControl | H::kRegShift, "cs 116"},
        {"xcz 65", "Ctrl + A", H::kRegControl, "c 65"},
        {"  c   66", "Ctrl + B", H::kRegControl, "c 66"},
        // Bad texts bind nothing: no number, a number that is no key, no modifier.
        {"cs", "None", H::kRegControl | H::kRegShift, ""},
        {"c abc", "None", H::kRegControl, ""},
        {"z 65", "A", 0, ""},
    };
    for (const auto& c : cases) {
        const std::optional<HotKey> entry = H::ParseForEntry(c.stored);
        const std::optional<HotKey> registration = H::ParseForRegistration(c.stored);
        ASSERT_TRUE(entry && registration) << c.stored;
        EXPECT_EQ(H::DisplayText(*entry), c.shown) << c.stored;
        EXPECT_EQ(registration->modifiers, c.registered) << c.stored;
        EXPECT_EQ(registration->key, entry->key) << c.stored;
        EXPECT_EQ(H::Store(*entry), c.writtenBack) << c.stored;
    }
    // Nothing stored: no hot key at all.
    for (const char* empty : {"", "   "}) {
        EXPECT_FALSE(H::ParseForEntry(empty).has_value());
        EXPECT_FALSE(H::ParseForRegistration(empty).has_value());
    }
}

// Each setting of [System_HotKeys] runs its own action, in the order the duplicate rule uses.
TEST(HotKeyTextTest, EachStoredKeyNamesTheActionItRuns)
{
    const auto& actions = HotKeyText::Actions();
    std::set<std::string> names;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_STREQ(actions[i].settingsKey, setting::kHotKeys[i].key);
        EXPECT_TRUE(names.insert(actions[i].actionName).second) << actions[i].actionName;
    }
    EXPECT_STREQ(actions[1].actionName, "quickReminder");
}

TEST(HotKeyTextTest, AKeyAloneGetsControlAndShift)
{
    using H = HotKeyText;
    EXPECT_EQ(H::WithRequiredModifier({0, 'Q'}), (HotKey{H::kEntryControl | H::kEntryShift, 'Q'}));
    EXPECT_EQ(H::WithRequiredModifier({H::kEntryAlt, 'Q'}), (HotKey{H::kEntryAlt, 'Q'}));
    EXPECT_EQ(H::WithRequiredModifier({0, 0}), (HotKey{0, 0}));
}

TEST(HotKeyTextTest, ALaterActionWithTheCombinationOfAnEarlierOneLosesIt)
{
    const struct {
        std::array<std::string, 4> in;
        std::array<std::string, 4> out;
    } cases[] = {
        {{"a 81", "a 81", "", ""}, {"a 81", "", "", ""}},
        {{"", "cs 65", "c 66", "cs 65"}, {"", "cs 65", "c 66", ""}},
        {{"c 1", "c 2", "c 2", "c 2"}, {"c 1", "c 2", "", ""}},
        {{"", "", "", ""}, {"", "", "", ""}},
        {{"c 1", "c 2", "c 3", "c 4"}, {"c 1", "c 2", "c 3", "c 4"}},
    };
    for (const auto& c : cases) {
        std::array<std::string, 4> texts = c.in;
        HotKeyText::DropDuplicates(texts);
        EXPECT_EQ(texts, c.out) << c.in[0] << "|" << c.in[1] << "|" << c.in[2] << "|" << c.in[3];
    }
}

TEST(HotKeyTextTest, DisplayTextsNameModifiersAndKeys)
{
    using H = HotKeyText;
    EXPECT_EQ(H::DisplayText({H::kEntryControl | H::kEntryShift, 'Q'}), "Ctrl + Shift + Q");
    EXPECT_EQ(H::DisplayText({H::kEntryAlt, 116}), "Alt + F5");
    EXPECT_EQ(H::DisplayText({H::kEntrySuper, 99}), "Super + Num 3");
    EXPECT_EQ(H::DisplayText({H::kEntryControl, 0}), "None");
    EXPECT_EQ(H::KeyName(250), "#250");
}

TEST(OnlineStatusTextTest, NamesTheStateAndTheConnectionKinds)
{
    ConnectionState state;
    EXPECT_EQ(OnlineStatusText::For(state), "Online Status: Off");
    state.connected = true;
    state.lan = true;
    EXPECT_EQ(OnlineStatusText::For(state), "Online Status: On (LAN)");
    state.modem = true;
    EXPECT_EQ(OnlineStatusText::For(state), "Online Status: On (Modem LAN)");
    state = {};
    state.offline = true;
    EXPECT_EQ(OnlineStatusText::For(state), "Online Status: Off (Offline)");
}

} // namespace
} // namespace daybrook
