// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Under Xvfb (the "gui_x11" test, a 1280 x 900 screen) with trayer as the tray host: where the
// desklet stands on a first start. Offscreen, or without trayer, the test skips itself.

#include "base/SettingsStore.h"
#include "core/db/DbTestSupport.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/desktop/DeskletWindow.h"
#include "gui/platform/TrayIcon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>

namespace daybrook::test {
namespace {

class X11DeskletTest : public GuiTest {
protected:
    X11DeskletTest() : m_clock(2026, 12, 13, 9, 0) {}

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
        m_services.tray.Decide(std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 5000);
    }

    void TearDown() override
    {
        m_app.reset();
        if (m_trayer.state() != QProcess::NotRunning) {
            m_trayer.terminate();
            m_trayer.waitForFinished(3000);
        }
    }

    static DeskletWindow* Desklet()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* desklet = qobject_cast<DeskletWindow*>(widget))
                return desklet;
        }
        return nullptr;
    }

    FixedClock m_clock;
    QProcess m_trayer;
    std::unique_ptr<DaybrookApp> m_app;
};

// A first start hidden in the tray, with a note for today and no weather place: the desklet's
// visible part stands in the top right corner of the screen.
TEST_F(X11DeskletTest, FirstStartPutsTheDeskletInTheTopRightCorner)
{
    std::string path;
    StoreSettings(
        [&](SettingsStore& settings) { path = test::NewTestDatabase(m_sandbox, settings); });
    test::RawDb(path).Exec("INSERT INTO Notes VALUES ('2026-12-13', 'Dentist 3pm')");
    m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
    ASSERT_EQ(m_app->Start({QStringLiteral("-min")}), DaybrookApp::kStarted);
    DeskletWindow* desklet = Desklet();
    ASSERT_NE(desklet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desklet));
    // The start lays the desklet out late, once its sections are filled.
    QTRY_VERIFY_WITH_TIMEOUT(desklet->Sections().calendar, 5000);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto shown = [desklet] {
        return desklet->VisibleRect().translated(desklet->geometry().topLeft());
    };
    QTRY_VERIFY_WITH_TIMEOUT(
        std::abs(shown().right() - screen.right()) <= 4 && shown().top() == screen.top(), 5000);
}

} // namespace
} // namespace daybrook::test
