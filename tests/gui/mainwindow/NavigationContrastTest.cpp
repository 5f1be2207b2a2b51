// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/GuiFixture.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/NavButton.h"
#include "gui/mainwindow/SegmentClock.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/theme/NavigationTheme.h"
#include "gui/theme/ThemeColour.h"
#include "themes/ThemeContrast.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace daybrook {
namespace {

class NavigationContrastTest : public test::GuiTest {
protected:
    // Fixed at 08:00 on 1 December 2026 for every theme painted below.
    NavigationContrastTest() : m_clock(2026, 12, 1, 8, 0) {}
    test::FixedClock m_clock;
};

// The navigation panel's texts (buttons, clock, weather lines, the service's name) stand on the
// theme's picture: painted as the panel paints itself, every pixel behind each of them leaves its
// colour readable, in every shipped theme.
TEST_F(NavigationContrastTest, EveryTextReadsOverEveryShippedPicture)
{
    // The current conditions supply the weather lines and the alert, so those labels carry text to
    // check.
    InstallCurrentConditions();
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    // A fixed size keeps the panel's geometry the same for every theme.
    frame.resize(1000, 680);
    frame.show();
    auto* navigation = frame.findChild<ViewNavigation*>();
    ASSERT_NE(navigation, nullptr);
    const std::string folder = std::string(DAYBROOK_TEST_DATA) + "/../../data/Themes";
    int themes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wct")
            continue;
        ++themes;
        m_prompter.chosenFile = QString::fromStdString(entry.path().string());
        // Filter 2 is the third listed, plain themes, matching the .wct files looped over.
        m_prompter.chosenFilter = 2; // themes
        test::Trigger(frame, "loadTheme");
        // Lets the work queued by the theme change run before the theme and panel are read.
        QCoreApplication::processEvents();
        const NavigationTheme theme = NavigationTheme::FromTheme(window.Context().theme);
        ASSERT_FALSE(theme.imagePath.isEmpty()) << entry.path().filename().string();

        // The panel alone, without its children: what lies behind them.
        QImage behind(navigation->size(), QImage::Format_RGB32);
        // Only the panel's own background is drawn, without its children, so each pixel is what a
        // text stands over.
        navigation->render(&behind, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const auto lowest = [&behind](const QWidget& widget, const QColor& colour) {
            // The scan starts at 21, the highest contrast ratio there is, and keeps the lowest
            // over every pixel under the widget's rectangle.
            double ratio = 21;
            const QRect area = widget.geometry().intersected(behind.rect());
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    ratio = std::min(
                        ratio, ContrastRatio(FromQColor(colour), FromQColor(behind.pixel(x, y))));
            }
            return ratio;
        };
        int texts = 0;
        for (const QLabel* label : navigation->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++texts;
            // The alert label is drawn in the severe colour, and every other label in the text
            // colour.
            const QColor colour = label->objectName() == QStringLiteral("alert") ? theme.severeColor
                                                                                 : theme.textColor;
            EXPECT_GE(lowest(*label, colour), kTextContrast)
                << entry.path().filename().string() << ": " << label->text().toStdString();
        }
        for (const NavButton* button : navigation->findChildren<NavButton*>()) {
            if (!button->isVisible())
                continue;
            ++texts;
            // A button may be drawn in either the text or the highlight colour, so both must read
            // over its background.
            EXPECT_GE(lowest(*button, theme.textColor), kTextContrast)
                << entry.path().filename().string() << ": " << button->text().toStdString();
            EXPECT_GE(lowest(*button, theme.hiliteColor), kTextContrast)
                << entry.path().filename().string() << ": " << button->text().toStdString();
        }
        const auto* clock = navigation->findChild<SegmentClock*>();
        ASSERT_NE(clock, nullptr);
        // The clock's digits are measured against the large-text threshold rather than
        // kTextContrast.
        EXPECT_GE(lowest(*clock, theme.clockOn), kLargeTextContrast)
            << entry.path().filename().string() << ": clock";
        // At least eight texts per theme, so that skipping hidden or empty labels cannot let a
        // theme pass with nothing checked.
        EXPECT_GE(texts, 8) << entry.path().filename().string();
    }
    EXPECT_GE(themes, 5);
}

} // namespace
} // namespace daybrook
