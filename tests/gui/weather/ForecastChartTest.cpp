// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The weather view's charts: filled from the feeds for the forecast pages, drawn in the theme's
// colours, said to a screen reader, and "No forecast yet" without data.
#include "gui/weather/ForecastChart.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/frame/AppContext.h"
#include "gui/theme/ThemeColour.h"
#include "gui/weather/ViewWeather.h"
#include "themes/Theme.h"
#include "weather/WeatherPages.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace daybrook {
namespace {

#define DEG "\xC2\xB0"

class ForecastChartTest : public test::GuiTest {
protected:
    // Saturday 6 October 2007, 10:30: the fixtures' hours run from midnight through the day.
    ForecastChartTest() : m_clock(2007, 10, 6, 10, 30)
    {
        StoreSettings([this](SettingsStore& settings) { m_cache = CacheFolder(settings); });
        CopyTestData(std::string(DAYBROOK_PROGRAM_DIR) + "/hourly.wmt", "hourly.wmt");
        CopyTestData(std::string(DAYBROOK_PROGRAM_DIR) + "/forecast.wmt", "forecast.wmt");
        CopyTestData(std::string(DAYBROOK_PROGRAM_DIR) + "/current.wmt", "current.wmt");
    }

    void InstallForecasts()
    {
        CopyTestData("weather/hourly.xml", m_cache + "Hourly.xml");
        CopyTestData("weather/forecast.xml", m_cache + "Forecast.xml");
    }

    ViewWeather& MakeView()
    {
        AppContext& context = Objects();
        m_view = std::make_unique<ViewWeather>(context.weather, context.settings, context.theme,
                                               context.services.shell);
        m_view->resize(900, 600);
        m_view->show();
        m_view->OnActivateView(true);
        return *m_view;
    }

    // Whether any pixel of the chart as drawn has the colour.
    static bool Shows(ForecastChart& chart, const QColor& colour)
    {
        const QImage image = chart.grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).rgb() == colour.rgb())
                    return true;
            }
        }
        return false;
    }

    test::FixedClock m_clock;
    std::string m_cache;
    std::unique_ptr<ViewWeather> m_view;
};

TEST_F(ForecastChartTest, EachForecastPageHasItsChartFilledFromTheFeeds)
{
    InstallForecasts();
    ViewWeather& view = MakeView();
    ForecastChart* hours = view.HoursChart();
    ForecastChart* days = view.DaysChart();
    ASSERT_TRUE(hours && days);
    EXPECT_FALSE(hours->isVisible());
    EXPECT_FALSE(days->isVisible());

    view.ShowPage(WeatherPages::kHourly);
    EXPECT_TRUE(hours->isVisible());
    EXPECT_FALSE(days->isVisible());
    ASSERT_TRUE(hours->HasData());
    // The screen reader hears the hours the chart shows, from the hour now falls in.
    const QString said = hours->accessibleDescription();
    EXPECT_TRUE(said.startsWith(QStringLiteral("10 AM: "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("11 PM: "))) << said.toStdString();
    EXPECT_EQ(hours->accessibleName(), QStringLiteral("Hourly forecast chart"));
    // The present is marked in the theme's colour.
    const ThemeFields& theme = Objects().theme.Fields();
    EXPECT_TRUE(Shows(*hours, ToQColor(theme.remindTickColor)));

    view.ShowPage(WeatherPages::kForecast);
    EXPECT_FALSE(hours->isVisible());
    EXPECT_TRUE(days->isVisible());
    EXPECT_TRUE(days->accessibleDescription().contains(
        QString::fromUtf8("high 71" DEG " F, low 56" DEG " F")))
        << days->accessibleDescription().toStdString();

    view.ShowPage(WeatherPages::kCurrent);
    EXPECT_FALSE(hours->isVisible());
    EXPECT_FALSE(days->isVisible());
}

TEST_F(ForecastChartTest, WithoutDataTheChartSaysSo)
{
    ViewWeather& view = MakeView();
    view.ShowPage(WeatherPages::kHourly);
    ForecastChart* hours = view.HoursChart();
    ASSERT_TRUE(hours->isVisible());
    EXPECT_FALSE(hours->HasData());
    EXPECT_EQ(hours->accessibleDescription(), QStringLiteral("No forecast yet"));
    EXPECT_FALSE(Shows(*hours, ToQColor(Objects().theme.Fields().remindTickColor)));
    view.ShowPage(WeatherPages::kForecast);
    EXPECT_EQ(view.DaysChart()->accessibleDescription(), QStringLiteral("No forecast yet"));
}

TEST_F(ForecastChartTest, TheChartTakesThePageColoursOfTheTheme)
{
    InstallForecasts();
    const QByteArray shots = qgetenv("DAYBROOK_SHOT_FOLDER");
    if (!shots.isEmpty()) {
        // The condition pictures, for the screenshots only.
        std::filesystem::copy(std::string(DAYBROOK_PROGRAM_DIR) + "/Images",
                              m_sandbox.Program().Path() + "/Images",
                              std::filesystem::copy_options::recursive);
    }
    ViewWeather& view = MakeView();
    view.ShowPage(WeatherPages::kHourly);
    Theme& theme = Objects().theme;
    for (const char* name : {"BlueSky", "Midnight"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(theme.Load(std::string(DAYBROOK_PROGRAM_DIR) + "/Themes/" + name + ".wct"));
        view.ApplyTheme();
        // The page's background from its style sheet fills the chart too.
        const QImage image = view.HoursChart()->grab().toImage();
        const QColor corner = image.pixelColor(1, 1);
        const QColor page =
            std::string(name) == "Midnight" ? QColor(0x10, 0x16, 0x3A) : QColor(0xF4, 0xF9, 0xFE);
        EXPECT_EQ(corner.rgb(), page.rgb()) << corner.name().toStdString();
        // Screenshots for a look by eye, when asked for.
        if (!shots.isEmpty()) {
            const QString stem = QString::fromLocal8Bit(shots) + QLatin1Char('/') +
                                 QLatin1String(name) + QStringLiteral("-scale") +
                                 QString::number(view.devicePixelRatioF());
            view.ShowPage(WeatherPages::kHourly);
            QCoreApplication::processEvents(); // the layout follows the chart shown
            view.grab().save(stem + QStringLiteral("-hourly.png"));
            view.ShowPage(WeatherPages::kForecast);
            QCoreApplication::processEvents();
            view.grab().save(stem + QStringLiteral("-forecast.png"));
            view.ShowPage(WeatherPages::kHourly);
        }
    }
}

} // namespace
} // namespace daybrook
