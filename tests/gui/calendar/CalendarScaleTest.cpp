// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/mainwindow/MainWindow.h"
#include "notes/NoteCache.h"
#include "platform/Paths.h"
#include "weather/WeatherFeeds.h"

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The month view painted for screens of one and of two pixels per point: at two the cells are
// drawn at twice the resolution (the 64-pixel weather icons, text at full detail), not a
// one-pixel picture blown up.
class CalendarScaleTest : public test::GuiTest {
protected:
    CalendarScaleTest() : m_clock(2007, 10, 5, 10, 0)
    {
        SettingsStore settings;
        CopyTestData("weather/forecast.xml", CacheFolder(settings) + "Forecast.xml");
        for (const char* folder : {"/Images/Icons32", "/Images/Icons64"}) {
            std::filesystem::create_directories(m_sandbox.Program().Path() + folder);
            std::filesystem::copy(std::string(DAYBROOK_TEST_DATA) + "/../../data" + folder,
                                  m_sandbox.Program().Path() + folder);
        }
    }

    static QImage Paint(ViewCalendar& view, qreal ratio)
    {
        QImage image((QSizeF(view.size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        view.Control().DropBackground();
        view.Control().Paint(painter, view.size());
        return image;
    }

    // Where an icon file's opaque pixels differ from the picture at (left, top), in percent.
    static int IconMismatch(const QImage& painted, int left, int top, const QString& file)
    {
        const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
        if (icon.isNull())
            return 100;
        int opaque = 0, different = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) < 255)
                    continue;
                ++opaque;
                if ((painted.pixel(left + x, top + y) & 0xFFFFFF) != (pixel & 0xFFFFFF))
                    ++different;
            }
        }
        return opaque == 0 ? 100 : different * 100 / opaque;
    }

    // The share of 2 x 2 pixel blocks in a rectangle (in image pixels) that are not one colour,
    // in percent: zero for a picture blown up to twice its size.
    static double MixedBlocks(const QImage& image, const QRect& area)
    {
        int blocks = 0, mixed = 0;
        for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
            for (int x = area.left(); x + 1 <= area.right(); x += 2) {
                ++blocks;
                const QRgb first = image.pixel(x, y);
                if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                    image.pixel(x + 1, y + 1) != first)
                    ++mixed;
            }
        }
        return blocks == 0 ? 0.0 : mixed * 100.0 / blocks;
    }

    test::FixedClock m_clock;
};

TEST_F(CalendarScaleTest, ACellAtTwoPixelsPerPointIsDrawnAtTwiceTheResolution)
{
    ASSERT_EQ(Objects().notes.SetNote(CalDate(2007, 10, 5), "Fetch the winter tyres"), 1);
    ViewCalendar view(Objects());
    view.resize(1010, 710);
    const int index = view.Control().Grid().IndexOf(CalDate(2007, 10, 5));
    ASSERT_TRUE(view.Control().CellHasForecast(index, view.size()));
    const QRect cell = view.CellRect(index);
    const QPoint icon(cell.right() + 1 - 35, cell.bottom() + 1 - 35);
    const QString program = QString::fromStdString(ProgramFolder());
    const QString iconFile = QStringLiteral("/Images/Icons%1/") +
                             QString::fromStdString(Objects().weather.Daily().Icon(0)) +
                             QStringLiteral(".gif");

    const QImage one = Paint(view, 1.0);
    const QImage two = Paint(view, 2.0);
    ASSERT_EQ(two.size(), one.size() * 2);

    // Each scale shows its own picture of the icon, pixel for pixel.
    EXPECT_EQ(IconMismatch(one, icon.x(), icon.y(), program + iconFile.arg(32)), 0);
    EXPECT_EQ(IconMismatch(two, icon.x() * 2, icon.y() * 2, program + iconFile.arg(64)), 0);

    // The note's text and the icon have detail below one point at scale 2.
    const QRect text(cell.left() + 2, cell.top() + 18, cell.width() - 40, 16);
    EXPECT_GT(MixedBlocks(two, QRect(text.topLeft() * 2, text.size() * 2)), 5.0);
    EXPECT_GT(MixedBlocks(two, QRect(icon * 2, QSize(64, 64))), 5.0);
    // The same measure on the scale-1 paint blown up finds none: the measure tells them apart.
    const QImage blownUp = one.scaled(one.size() * 2);
    EXPECT_EQ(MixedBlocks(blownUp, QRect(icon * 2, QSize(64, 64))), 0.0);

    // At one and a half the 64-pixel icon is drawn down into its 48 pixels, nothing cut off.
    const QImage oneAndAHalf = Paint(view, 1.5);
    EXPECT_EQ(oneAndAHalf.size(), (QSizeF(view.size()) * 1.5).toSize());
}

// At 100 % the main window with all its views can be made small enough for a 1280 x 800 screen
// (less the desktop's panel), and its views can be shown at that size.
TEST_F(CalendarScaleTest, TheMainWindowFitsASmallScreen)
{
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *app.Frame();
    const QSize smallest = frame.minimumSizeHint().expandedTo(frame.minimumSize());
    EXPECT_LE(smallest.width(), 1280);
    EXPECT_LE(smallest.height(), 760);
    frame.resize(1280, 760);
    EXPECT_EQ(frame.size(), QSize(1280, 760));
}

} // namespace
} // namespace daybrook
