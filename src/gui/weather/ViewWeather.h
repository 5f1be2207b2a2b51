// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/AppView.h"
#include "weather/WeatherPages.h"

#include <array>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace daybrook {

class ForecastChart;
class SettingsStore;
class ShellOpener;
class Theme;
class WeatherFeeds;

// The weather view: three buttons choose the page (current conditions, ten-day forecast, hourly
// forecast), which is built from its template into the cache folder and shown in a browser
// below them. Links in a page open in the desktop's web browser. The forecast pages have a chart
// above the page, drawn from the same feeds, so that a user's own page templates need nothing
// for it.
class ViewWeather : public AppView {
    Q_OBJECT

public:
    // The pages are built from feeds into the settings' cache folder in the theme's styles.
    // Links open through shell.
    ViewWeather(WeatherFeeds& feeds, SettingsStore& settings, const Theme& theme,
                ShellOpener& shell, QWidget* parent = nullptr);

    // Shows page (WeatherPages::kCurrent, kForecast, kHourly) as its button does.
    void ShowPage(int page);
    int Page() const { return m_page; }
    bool IsActive() const { return m_active; }
    QTextBrowser* Browser() const { return m_browser; }
    ForecastChart* HoursChart() const { return m_hoursChart; }
    ForecastChart* DaysChart() const { return m_daysChart; }

    void OnActivateView(bool active) override;
    // New forecasts or a new theme: the page on screen is built again at once.
    void RefreshWeather() override;
    // New current conditions: only the page that shows them is built again.
    void RefreshConditions();
    void ApplyTheme() override;

private:
    // Builds the page unless it is on screen already and points the browser at its file.
    void Display();
    void OpenLink(const QUrl& url);
    // Shows the chart of the page, filled from the feeds as they are now.
    void UpdateCharts();

    const Theme& m_theme;
    WeatherFeeds& m_feeds;
    ShellOpener& m_shell;
    WeatherPages m_pages;
    int m_page = WeatherPages::kCurrent;
    bool m_active = false;
    std::array<QPushButton*, 3> m_buttons{};
    QTextBrowser* m_browser;
    ForecastChart* m_hoursChart;
    ForecastChart* m_daysChart;
};

} // namespace daybrook
