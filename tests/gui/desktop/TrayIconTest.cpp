// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/TrayIcon.h"

#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/desktop/TrayWeatherIcon.h"
#include "gui/frame/AppContext.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/GlobalHotKeys.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class TrayIconTest : public test::GuiTest {
protected:
    TrayIconTest() : m_clock(2007, 10, 5, 22, 0) {}

    MainWindow* Start()
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        QCoreApplication::processEvents();
        return m_app->Frame();
    }

    // The columns of a picture that hold a visible pixel.
    static std::pair<int, int> InkColumns(const QImage& image)
    {
        int first = image.width();
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return {first, last};
    }

    static std::pair<int, int> InkRows(const QImage& image)
    {
        return InkColumns(image.transformed(QTransform().rotate(90)));
    }

    test::FixedClock m_clock;
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(TrayIconTest, WeatherLinesAreDrawnOnATransparentIcon)
{
    // Nothing to draw: no picture, the program's own icon stays.
    EXPECT_TRUE(TrayWeatherIcon::Render("", "", Qt::black, Qt::black).isNull());

    // Humidity alone fills the icon's height, centred.
    const QImage alone = TrayWeatherIcon::Render("", "55%", Qt::black, QColor(0, 0, 255));
    ASSERT_EQ(alone.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(alone.pixel(0, 0)), 0);
    const auto [top, bottom] = InkRows(alone);
    ASSERT_GE(bottom, top);
    EXPECT_LE(std::abs(top - (15 - bottom)), 1) << top << " " << bottom;
    bool blue = false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            blue = blue || alone.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);

    // Two lines: the first in the top half, the second in the bottom half, each its colour.
    const QImage two = TrayWeatherIcon::Render("72", "55", QColor(255, 0, 0), QColor(0, 128, 0));
    bool redTop = false;
    bool greenBottom = false;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            redTop = redTop || (y < 8 && two.pixelColor(x, y) == QColor(255, 0, 0));
            greenBottom = greenBottom || (y >= 8 && two.pixelColor(x, y) == QColor(0, 128, 0));
        }
    }
    EXPECT_TRUE(redTop);
    EXPECT_TRUE(greenBottom);

    // For a screen of two pixels per point: the same 16 points, drawn with four times the
    // pixels, and the text's edges finer than a blown-up 16-pixel picture's 2 x 2 blocks.
    const QImage sharp =
        TrayWeatherIcon::Render("72", "55", QColor(255, 0, 0), QColor(0, 128, 0), 2.0);
    ASSERT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(16, 16));
    int mixed = 0;
    for (int y = 0; y < 32; y += 2) {
        for (int x = 0; x < 32; x += 2) {
            const QRgb first = sharp.pixel(x, y);
            mixed += sharp.pixel(x + 1, y) != first || sharp.pixel(x, y + 1) != first ||
                     sharp.pixel(x + 1, y + 1) != first;
        }
    }
    EXPECT_GT(mixed, 10);
}

TEST_F(TrayIconTest, RefreshShowsTheWeatherTextAndTheTooltip)
{
    InstallCurrentConditions();
    StoreSettings([](SettingsStore& settings) {
        settings.SetString("TrayIcon", "rgbInfo1", "255"); // red
    });
    MainWindow* frame = Start();
    AppContext& context = frame->Context();
    TrayIcon* tray = frame->Tray();
    // The default format: "%T°%t  (%F°%t)", a line break, "%C".
    EXPECT_EQ(tray->Tooltip(), QString::fromUtf8("72\xC2\xB0"
                                                 "F  (68\xC2\xB0"
                                                 "F)\n"
                                                 "Partly Cloudy & Breezy"));
    const QImage picture = TrayWeatherIcon::FromSettings(context.settings, context.weather);
    ASSERT_FALSE(picture.isNull());
    EXPECT_LE(InkColumns(picture).second, 15);
    // "72F" or "72", whichever fits 16 pixels in the real font.
    const std::string line = TrayIconText::LineText(
        1, true,
        [](const std::string& code) { return code == "%T"   ? "72"
                                             : code == "%t" ? "F"
                                                            : ""; },
        TrayWeatherIcon::FontMeasure());
    EXPECT_TRUE(line == "72F" || line == "72") << line;
}

TEST_F(TrayIconTest, LongTooltipIsCutBelowTheLimit)
{
    MainWindow* frame = Start();
    TrayIcon* tray = frame->Tray();
    tray->SetTooltip(QString(300, QLatin1Char('x')));
    EXPECT_EQ(tray->Tooltip().size(), TrayIcon::TooltipLimit() - 1);
    EXPECT_TRUE(TrayIcon::TooltipLimit() == 64 || TrayIcon::TooltipLimit() == 128);
    // Cut by characters, never inside one.
    tray->SetTooltip(QString(200, QChar(0x00B0)));
    EXPECT_EQ(tray->Tooltip(), QString(TrayIcon::TooltipLimit() - 1, QChar(0x00B0)));
    // Nor between a letter and its combining mark, nor inside an emoji's surrogate pair.
    const QString letters(TrayIcon::TooltipLimit() - 2, QLatin1Char('a'));
    tray->SetTooltip(letters + QStringLiteral("e\u0301x"));
    EXPECT_EQ(tray->Tooltip(), letters);
    tray->SetTooltip(letters + QString::fromUtf8("\xF0\x9F\x98\x80x"));
    EXPECT_EQ(tray->Tooltip(), letters + QString::fromUtf8("\xF0\x9F\x98\x80"));
    tray->SetTooltip(QStringLiteral("short"));
    EXPECT_EQ(tray->Tooltip(), "short");
}

TEST_F(TrayIconTest, DoubleClickAndMenuItemsRunTheMainWindowsCommands)
{
    MainWindow* frame = Start();
    ASSERT_TRUE(frame->isVisible());
    frame->Tray()->OnActivated(QSystemTrayIcon::DoubleClick);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    frame->Tray()->OnActivated(QSystemTrayIcon::DoubleClick);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());

    QAction* lock = nullptr;
    for (QMenu* menu : frame->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("&Lock Desklet"))
                lock = action;
        }
    }
    ASSERT_NE(lock, nullptr);
    lock->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->Context().settings.GetString("Desklet", "Lock", ""), "1");
}

TEST_F(TrayIconTest, HotKeyRunsItsCommand)
{
    DAYBROOK_SKIP_WHERE_COMPOSITOR_ACTIVATES();
    MainWindow* frame = Start();
    ASSERT_TRUE(frame->isVisible());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    auto* hotKeys = frame->findChild<GlobalHotKeys*>();
    ASSERT_NE(hotKeys, nullptr);
    // A key is reported by its place in [System_HotKeys]: 0 is "Open", 2 "LockDesklet".
    // Open in front hides the window, the next press shows it again.
    emit hotKeys->hotKeyPressed(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    emit hotKeys->hotKeyPressed(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());

    // Lock Desklet through its hot key.
    emit hotKeys->hotKeyPressed(2);
    QTRY_VERIFY(frame->Context().settings.GetString("Desklet", "Lock", "") == "1");
}

} // namespace
} // namespace daybrook
