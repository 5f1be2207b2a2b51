// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/ViewWeather.h"

#include "calendar/CalDateTime.h"
#include "gui/platform/ShellOpener.h"
#include "gui/weather/ForecastChart.h"
#include "gui/weather/WeatherBrowser.h"
#include "platform/Paths.h"
#include "themes/Theme.h"
#include "weather/ForecastChartData.h"
#include "weather/WeatherFeeds.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace daybrook {

namespace {
// The text and tip are untranslated source strings marked for the context "daybrook::ViewWeather",
// the context tr() uses in this class, so tr(spec.text) finds their translations.
struct PageButton {
    const char* name;
    const char* text;
    const char* tip;
    const char* icon; // a condition picture that stands for the page
};
// The index of each entry is the page number its button passes to ShowPage, and ShowPage checks it
// against the range kCurrent to kHourly.
constexpr std::array<PageButton, 3> kPageButtons = {{
    {"currentPage", QT_TRANSLATE_NOOP("daybrook::ViewWeather", "Current Conditions"),
     QT_TRANSLATE_NOOP("daybrook::ViewWeather", "View current weather conditions"), "30"},
    {"forecastPage", QT_TRANSLATE_NOOP("daybrook::ViewWeather", "Forecast"),
     QT_TRANSLATE_NOOP("daybrook::ViewWeather", "View 10-day forecast"), "39"},
    {"hourlyPage", QT_TRANSLATE_NOOP("daybrook::ViewWeather", "Hourly Forecast"),
     QT_TRANSLATE_NOOP("daybrook::ViewWeather", "View hourly forecast"), "27"},
}};
} // namespace

ViewWeather::ViewWeather(WeatherFeeds& feeds, SettingsStore& settings, const Theme& theme,
                         ShellOpener& shell, QWidget* parent)
    : AppView(parent), m_theme(theme), m_feeds(feeds), m_shell(shell), m_pages(feeds, settings),
      m_browser(new WeatherBrowser(this)),
      m_hoursChart(new ForecastChart(ForecastChart::Kind::Hours, this)),
      m_daysChart(new ForecastChart(ForecastChart::Kind::Days, this))
{
    setObjectName(QStringLiteral("weatherView"));
    // The templates are created before any Display can ask m_pages for a page.
    m_pages.CreateTemplates();

    auto* buttonRow = new QHBoxLayout;
    // The loop runs over the three slots of m_buttons, which is also the number of entries in
    // kPageButtons.
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        const PageButton& spec = kPageButtons[index];
        auto* button = new QPushButton(tr(spec.text), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setToolTip(tr(spec.tip));
        button->setCheckable(true);
        button->setIcon(QIcon(
            QString::fromStdString(ProgramFolder() + "/Images/Icons32/" + spec.icon + ".gif")));
        const int page = static_cast<int>(index);
        // A click on the pushed button leaves it pushed: the page stays.
        connect(button, &QPushButton::clicked, this, [this, page] { ShowPage(page); });
        buttonRow->addWidget(button);
        m_buttons[index] = button;
    }
    buttonRow->addStretch(1);

    m_browser->setObjectName(QStringLiteral("weatherBrowser"));
    m_browser->setAccessibleName(tr("Weather"));
    // The browser does not follow links itself; each click reaches OpenLink through anchorClicked,
    // and OpenLink hands it to the shell.
    m_browser->setOpenLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &ViewWeather::OpenLink);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(5);
    layout->addLayout(buttonRow);
    layout->addWidget(m_hoursChart);
    layout->addWidget(m_daysChart);
    layout->addWidget(m_browser, 1);
    // Both charts start hidden; UpdateCharts shows the one the page needs.
    m_hoursChart->setVisible(false);
    m_daysChart->setVisible(false);
    m_hoursChart->SetColours(m_theme.Fields());
    m_daysChart->SetColours(m_theme.Fields());
    // Only the button state is set here; the page itself is built when the view is activated.
    m_buttons[static_cast<std::size_t>(m_page)]->setChecked(true);
}

void ViewWeather::ShowPage(int page)
{
    // A page number outside the range is ignored, and the buttons stay as they were.
    if (page < WeatherPages::kCurrent || page > WeatherPages::kHourly)
        return;
    m_page = page;
    // The buttons are checkable but not grouped, so this loop keeps exactly one of them pushed. A
    // click on the pushed button toggles it off, and this loop checks it again.
    for (std::size_t index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setChecked(static_cast<int>(index) == page);
    Display();
}

void ViewWeather::OnActivateView(bool active)
{
    // RefreshWeather reads this flag to decide whether to build the page now.
    m_active = active;
    if (active)
        Display();
}

void ViewWeather::RefreshWeather()
{
    // Reset comes before Display so that the page on screen is built again instead of being kept.
    m_pages.Reset();
    // A hidden view builds its page when it is next shown, from the data of then.
    if (m_active)
        Display();
    update();
}

void ViewWeather::RefreshConditions()
{
    // The forecast pages do not show the current conditions; a page not on screen is built
    // anew whenever it is next shown.
    if (m_pages.PageOnScreen() == WeatherPages::kCurrent)
        RefreshWeather();
}

void ViewWeather::ApplyTheme()
{
    // The charts take the new colours before the rebuild, so the chart and the page change theme
    // together.
    m_hoursChart->SetColours(m_theme.Fields());
    m_daysChart->SetColours(m_theme.Fields());
    RefreshWeather();
}

void ViewWeather::UpdateCharts()
{
    // At most one chart is visible; the current-conditions page shows neither chart.
    const bool hours = m_page == WeatherPages::kHourly;
    const bool days = m_page == WeatherPages::kForecast;
    m_hoursChart->setVisible(hours);
    m_daysChart->setVisible(days);
    const DailyForecast::Reading daily = m_feeds.Daily().Read();
    if (hours) {
        // The same moment goes into the chart data and into the chart, so both use one time for
        // the present.
        const CalDateTime now = CalDateTime::Now();
        const HourlyForecast::Reading hourly = m_feeds.Hourly().Read();
        m_hoursChart->SetHours(ForecastChartData::Hours(hourly, daily, now), now,
                               ForecastChartData::TemperatureUnit(hourly));
    }
    if (days)
        m_daysChart->SetDays(ForecastChartData::Days(daily),
                             ForecastChartData::TemperatureUnit(daily));
}

void ViewWeather::Display()
{
    const ThemeFields& theme = m_theme.Fields();
    const WeatherPageStyles styles{theme.styleCommon, theme.styleCurrent, theme.styleForecast,
                                   theme.styleHourly};
    // The charts are refreshed even when ShowPage returns no path.
    UpdateCharts();
    const std::string path = m_pages.ShowPage(m_page, styles);
    // With an empty path the browser keeps what it already shows.
    if (path.empty())
        return;
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    // The file keeps its name from one build to the next: the same address must load again.
    if (m_browser->source() == url)
        m_browser->reload();
    else
        m_browser->setSource(url);
}

void ViewWeather::OpenLink(const QUrl& url)
{
    // A local file goes to the shell as a file path; any other address goes as its full URL text.
    if (url.isLocalFile())
        m_shell.Open(url.toLocalFile());
    else
        m_shell.Open(url.toString());
}

} // namespace daybrook
