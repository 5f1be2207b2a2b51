// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/MonthLayout.h"
#include "gui/GuiFixture.h"
#include "gui/calendar/CalendarControl.h"
#include "gui/theme/ThemeColour.h"
#include "themes/Theme.h"
#include "themes/ThemeContrast.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace daybrook {
namespace {

using HeaderContrastTest = test::GuiTest;

// Every shipped theme's month title, year and small months, painted over the header's picture
// for each month of a year, are measured against the painted pixels around their letters: the
// worst of them still reaches the floor for the text's size.
TEST_F(HeaderContrastTest, EveryHeaderTextReadsOverEveryShippedPicture)
{
    AppContext& context = Objects();
    const std::string folder = std::string(DAYBROOK_TEST_DATA) + "/../../data/Themes";
    int themes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wct")
            continue;
        ++themes;
        ASSERT_TRUE(context.theme.Load(entry.path().string()));
        CalendarControl control(context);
        control.ApplyTheme();
        for (int month = 1; month <= 12; ++month) {
            control.SetMonth(2027, month);
            const QSize size(900, 640);
            const CalRect band = MonthLayout({0, 0, size.width(), size.height()}).Header();
            const QRect header(band.left, band.top, band.Width(), band.Height());
            QImage painted(size, QImage::Format_RGB32);
            {
                QPainter painter(&painted);
                control.Paint(painter, size);
            }
            // Where the letters fall: every pixel a letter touches, however faintly.
            QImage letters(size, QImage::Format_RGB32);
            letters.fill(Qt::black);
            {
                QPainter painter(&letters);
                painter.setPen(Qt::white);
                for (const CalendarControl::HeaderText& text : control.HeaderTexts()) {
                    painter.setFont(text.font);
                    painter.drawText(text.box, text.flags, text.text);
                }
            }
            ASSERT_FALSE(control.HeaderTexts().empty());
            for (const CalendarControl::HeaderText& text : control.HeaderTexts()) {
                const std::uint32_t colour = FromQColor(text.color);
                // The small months' last week runs into the week-day row, which covers it.
                const QRect box = text.box.intersected(header);
                double lowest = 21;
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    for (int x = box.left(); x <= box.right(); ++x) {
                        if (letters.pixel(x, y) != qRgb(0, 0, 0))
                            continue;
                        lowest = std::min(lowest,
                                          ContrastRatio(colour, FromQColor(painted.pixel(x, y))));
                    }
                }
                EXPECT_GE(lowest, text.floor) << entry.path().filename().string() << ", month "
                                              << month << ": " << text.text.toStdString();
            }
        }
    }
    EXPECT_GE(themes, 5);
}

} // namespace
} // namespace daybrook
