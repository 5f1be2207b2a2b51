#include "desktop/HotKeyText.h"

#include "desktop/OnlineStatusText.h"
#include "platform/OnlineState.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

TEST(HotKeyTextTest, StoresModifierLettersInFixedOrderThenTheKeyCode)
{
    using H = HotKeyText;
    EXPECT_EQ(H::Store({H::kEntryAlt, 'Q'}), "a 81");
    EXPECT_EQ(H::Store({H::kEntryShift | H::kEntryControl, 116}), "cs 116");
    EXPECT_EQ(H::Store({H::kEntrySuper | H::kEntryShift | H::kEntryAlt | H::kEntryControl, 'Z'}),
              "casw 90");
    // a key without modifier, or no key, cannot be bound
    EXPECT_EQ(H::Store({0, 'Q'}), "");
    EXPECT_EQ(H::Store({H::kEntryControl, 0}), "");
}

TEST(HotKeyTextTest, ParsesLettersInAnyOrderWithTheRightFlagsForEntryAndRegistration)
{
    using H = HotKeyText;
    EXPECT_EQ(H::ParseForEntry("sc 116"), (HotKey{H::kEntryControl | H::kEntryShift, 116}));
    EXPECT_EQ(H::ParseForRegistration("sc 116"), (HotKey{H::kRegControl | H::kRegShift, 116}));
    EXPECT_EQ(H::ParseForEntry("a 81"), (HotKey{H::kEntryAlt, 81}));
    EXPECT_EQ(H::ParseForRegistration("a 81"), (HotKey{H::kRegAlt, 81}));
    EXPECT_EQ(H::ParseForRegistration("w 70"), (HotKey{H::kRegSuper, 70}));
    // unknown letters are ignored; a missing number is key 0
    EXPECT_EQ(H::ParseForEntry("xcz 65"), (HotKey{H::kEntryControl, 65}));
    EXPECT_EQ(H::ParseForEntry("cs"), (HotKey{H::kEntryControl | H::kEntryShift, 0}));
    EXPECT_FALSE(H::ParseForEntry("").has_value());
    EXPECT_FALSE(H::ParseForEntry("   ").has_value());
    // stored text and entry value round-trip
    EXPECT_EQ(H::Store(*H::ParseForEntry("csw 112")), "csw 112");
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
