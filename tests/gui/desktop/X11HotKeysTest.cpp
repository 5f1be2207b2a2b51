// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// These tests need a real X server: ctest runs them under Xvfb with the xcb platform (the test
// "gui_x11"), where xdotool presses the keys as a user would. Offscreen they are skipped.

#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/platform/GlobalHotKeys.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#ifdef DAYBROOK_HAVE_XCB
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#endif

namespace daybrook::test {
namespace {

// The ids the stored hot keys are registered under: their places in [System_HotKeys].
constexpr int kOpen = 0;
constexpr int kReminder = 1;
constexpr int kLockDesklet = 2;
constexpr int kUpdateWeather = 3;

class X11HotKeysTest : public GuiTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (run by the gui_x11 test under Xvfb)";
    }

    // Presses a combination the way xdotool names it ("alt+q") and waits for what follows.
    static bool Press(const char* keys)
    {
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("key"), QString::fromLatin1(keys)}) == 0;
    }
};

TEST_F(X11HotKeysTest, GrabbedCombinationReportsItsAction)
{
    GlobalHotKeys keys;
    ASSERT_TRUE(GlobalHotKeys::Available());
    QSignalSpy pressed(&keys, &GlobalHotKeys::hotKeyPressed);
    ASSERT_TRUE(keys.Register(kOpen, *HotKeyText::ParseForRegistration("a 81")));
    ASSERT_TRUE(keys.Register(kUpdateWeather, *HotKeyText::ParseForRegistration("cs 116")));

    ASSERT_TRUE(Press("alt+q"));
    ASSERT_TRUE(pressed.wait(3000));
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), kOpen);

    ASSERT_TRUE(Press("ctrl+shift+F5"));
    ASSERT_TRUE(pressed.wait(3000));
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), kUpdateWeather);

    // Another combination of the same key is not the hot key; an unregistered one is gone.
    ASSERT_TRUE(Press("ctrl+q"));
    keys.Unregister(kOpen);
    ASSERT_TRUE(Press("alt+q"));
    EXPECT_FALSE(pressed.wait(700));
}

TEST_F(X11HotKeysTest, StoredKeysRegisterInOrderAndTheFirstKeepsACombination)
{
    SettingsStore settings;
    settings.SetString("System_HotKeys", "Open", "cs 79");
    settings.SetString("System_HotKeys", "Reminder", "cs 79"); // the same as Open
    settings.SetString("System_HotKeys", "LockDesklet", "ca 76");
    settings.SetString("System_HotKeys", "UpdateWeather", "cs"); // malformed: no key

    GlobalHotKeys keys;
    QSignalSpy pressed(&keys, &GlobalHotKeys::hotKeyPressed);
    EXPECT_EQ(keys.RegisterStored(settings), 2);
    EXPECT_TRUE(keys.IsRegistered(kOpen));
    EXPECT_FALSE(keys.IsRegistered(kReminder));
    EXPECT_TRUE(keys.IsRegistered(kLockDesklet));
    EXPECT_FALSE(keys.IsRegistered(kUpdateWeather));

    ASSERT_TRUE(Press("ctrl+shift+o"));
    ASSERT_TRUE(pressed.wait(3000));
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), kOpen);
}

#ifdef DAYBROOK_HAVE_XCB
TEST_F(X11HotKeysTest, CombinationHeldByAnotherProgramIsNotRegistered)
{
    // A second X client grabs Ctrl+Alt+K first.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'k');
    ASSERT_NE(codes, nullptr);
    const xcb_keycode_t code = codes[0];
    free(codes);
    xcb_key_symbols_free(symbols);
    const std::uint16_t controlAlt = (1 << 2) | (1 << 3);
    ASSERT_EQ(
        xcb_request_check(other, xcb_grab_key_checked(other, 1, root, controlAlt, code,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
        nullptr);

    GlobalHotKeys keys;
    EXPECT_FALSE(keys.Register(kLockDesklet, *HotKeyText::ParseForRegistration("ca 75")));
    EXPECT_FALSE(keys.IsRegistered(kLockDesklet));
    EXPECT_TRUE(keys.Register(kLockDesklet, *HotKeyText::ParseForRegistration("cas 75")));

    xcb_disconnect(other);
    // Once the server has seen the other program go, the combination is free.
    bool registered = false;
    for (int attempt = 0; attempt < 40 && !registered; ++attempt) {
        QTest::qWait(50);
        registered = keys.Register(kUpdateWeather, *HotKeyText::ParseForRegistration("ca 75"));
    }
    EXPECT_TRUE(registered);
}
#endif

using HotKeysOffscreenTest = GuiTest;

TEST_F(HotKeysOffscreenTest, NothingRegistersWithoutX11)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        GTEST_SKIP() << "runs offscreen";
    SettingsStore settings;
    settings.SetString("System_HotKeys", "Open", "a 81");
    GlobalHotKeys keys;
    EXPECT_FALSE(GlobalHotKeys::Available());
    EXPECT_FALSE(keys.Register(kOpen, *HotKeyText::ParseForRegistration("a 81")));
    EXPECT_EQ(keys.RegisterStored(settings), 0);
}

} // namespace
} // namespace daybrook::test
