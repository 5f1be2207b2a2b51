// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/WeatherIconCache.h"

#include "gui/GuiFixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

class WeatherIconCacheTest : public test::GuiTest {
protected:
    void InstallIcon(const std::string& name)
    {
        CopyTestData(std::string(DAYBROOK_PROGRAM_DIR) + "/Images/Icons32/32.gif",
                     "Images/Icons32/" + name + ".gif");
    }
};

TEST_F(WeatherIconCacheTest, DrawsKnownIconsAndRemembersMissingOnes)
{
    InstallIcon("32");
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    WeatherIconCache icons;
    EXPECT_TRUE(icons.Draw("32", painter, QRect(4, 4, 32, 32)));
    EXPECT_NE(image.pixel(20, 20), QColor(Qt::transparent).rgba());
    EXPECT_EQ(image.pixel(1, 1), QColor(Qt::transparent).rgba()); // scaled into the rectangle

    // A missing picture draws nothing, and is not looked for again once it appears.
    EXPECT_FALSE(icons.Draw("44", painter, QRect(0, 0, 32, 32)));
    InstallIcon("44");
    EXPECT_FALSE(icons.Draw("44", painter, QRect(0, 0, 32, 32)));
    // An icon text that is not a plain name never reaches the file system.
    InstallIcon("x");
    EXPECT_FALSE(icons.Draw("../Icons32/x", painter, QRect(0, 0, 32, 32)));
    EXPECT_FALSE(icons.Draw("", painter, QRect(0, 0, 32, 32)));
    painter.end();
}

} // namespace
} // namespace daybrook
