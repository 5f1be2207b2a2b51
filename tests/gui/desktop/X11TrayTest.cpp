// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Under Xvfb (the "gui_x11" test) with trayer as the tray host: the tray icon is embedded in
// the tray. Offscreen, or without trayer, the test skips itself.

#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/desktop/TrayWeatherIcon.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/TrayIcon.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>

#ifdef DAYBROOK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace daybrook::test {
namespace {

#ifdef DAYBROOK_HAVE_XCB
// Windows whose WM_CLASS names class, below window, with their depth (1: a child of it).
void FindByClass(xcb_connection_t* x, xcb_window_t window, const std::string& className, int depth,
                 std::vector<int>& depths)
{
    // Asks the server for the direct children of window; a null reply, for instance when the
    // window has gone since it was listed, ends this branch and leaves depths as it was.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr);
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    // Each child's WM_CLASS is read up to 64 32-bit units as a STRING. The text keeps its full
    // length, NULs included, so find matches className in either name the property holds.
    for (int index = 0; index < xcb_query_tree_children_length(tree); ++index) {
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            x, xcb_get_property(x, 0, children[index], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
            nullptr);
        if (property) {
            const char* value = static_cast<const char*>(xcb_get_property_value(property));
            const std::string text(value, xcb_get_property_value_length(property));
            if (text.find(className) != std::string::npos)
                depths.push_back(depth);
            free(property);
        }
        // The search goes down under every child, whether or not it matched, so a match nested
        // inside another matching window is still recorded, one level deeper.
        FindByClass(x, children[index], className, depth + 1, depths);
    }
    // Both the property and tree replies are allocated by xcb and must be freed here; the
    // recursion allocates and frees its own.
    free(tree);
}
#endif

// Each test starts its own trayer and waits until Qt sees a tray. TearDown stops it again, so no
// tray host is left running for the next test.
class X11TrayTest : public GuiTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (run by the gui_x11 test under Xvfb)";
        if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
            GTEST_SKIP() << "needs trayer as the tray host";
        m_trayer.start(QStringLiteral("trayer"),
                       {QStringLiteral("--edge"), QStringLiteral("bottom"),
                        QStringLiteral("--align"), QStringLiteral("right")});
        ASSERT_TRUE(m_trayer.waitForStarted(3000));
        m_services.tray.Decide(std::nullopt); // ask the real tray
        // Trayer claims the tray only some time after its process has started, so availability is
        // polled for up to five seconds rather than checked once.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 5000);
    }

    void TearDown() override
    {
        // Trayer is stopped only if it is still running. Terminate asks it to quit and waits up to
        // three seconds, so it has released the tray before the next test starts its own.
        if (m_trayer.state() != QProcess::NotRunning) {
            m_trayer.terminate();
            m_trayer.waitForFinished(3000);
        }
    }

    QProcess m_trayer;
};

TEST_F(X11TrayTest, IconWithWeatherTextIsEmbeddedInTheTray)
{
#ifdef DAYBROOK_HAVE_XCB
    // The weather and the TrayIcon setting are stored before the frame is built, so the tray icon
    // made with the frame already has data for its weather picture and tooltip.
    InstallCurrentConditions();
    StoreSettings([](SettingsStore& settings) { settings.SetString("TrayIcon", "Info2", "3"); });
    TestFrame frame(Services());
    ASSERT_TRUE(frame->Tray()->IsShown());
    EXPECT_FALSE(frame->Tray()->Tooltip().isEmpty());
    EXPECT_FALSE(
        TrayWeatherIcon::FromSettings(frame.Context().settings, frame.Context().weather).isNull());

    // The icon window is re-parented into the tray: deeper than a top-level window.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(x), 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // The search matches this program's windows by their WM_CLASS, which the test expects to
    // contain the application name.
    const std::string className = QCoreApplication::applicationName().toStdString();
    bool embedded = false;
    // Embedding happens after the icon is shown, so the tree is walked again every 100 ms, up to
    // 50 times (about five seconds), until a deep enough match appears.
    for (int attempt = 0; attempt < 50 && !embedded; ++attempt) {
        QTest::qWait(100);
        std::vector<int> depths;
        // Depth 1 is a child of the root, that is a top-level window. A match deeper than 2 lies
        // at least two windows below a top-level window. For example, depth 3 is a child of a
        // child of a top-level, which is where an icon re-parented into trayer's window ends up.
        FindByClass(x, root, className, 1, depths);
        for (int depth : depths)
            embedded = embedded || depth > 2;
    }
    // The connection is closed before the verdict, so it is released whether or not the icon was
    // found.
    xcb_disconnect(x);
    EXPECT_TRUE(embedded);
#endif
}

} // namespace
} // namespace daybrook::test
