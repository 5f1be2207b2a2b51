// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsWeather.h"

#include "base/SettingsStore.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

// The settings are read once, here; nothing is written back until Apply.
PageOptionsWeather::PageOptionsWeather(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Weather"), parent), m_context(context), m_period(new QComboBox)
{
    auto* location = new QPushButton(tr("Set Location..."));
    location->setObjectName(QStringLiteral("setLocation"));
    location->setToolTip(
        tr("Select the city for weather information or disable weather retrieval"));
    // chooseLocation may be empty, and then the button does nothing; the location itself is not
    // kept on this page.
    connect(location, &QPushButton::clicked, this, [this] {
        if (m_context.chooseLocation)
            m_context.chooseLocation();
    });

    m_period->setObjectName(QStringLiteral("updateTime"));
    m_period->setToolTip(tr("Specify how often weather data is retrieved automatically"));
    // "Manual" stands for 0 minutes; every other entry is the minute count itself, so Apply can
    // turn the shown text straight back into a number.
    m_period->addItems({tr("Manual"), QStringLiteral("30"), QStringLiteral("45"),
                        QStringLiteral("60"), QStringLiteral("90"), QStringLiteral("120")});
    const SettingsStore& settings = m_context.settings;
    const int minutes = settings.Get(setting::kUpdateTime);
    // For example, a stored 0 shows "Manual" and a stored 60 shows "60".
    const QString shown = minutes == 0 ? tr("Manual") : QString::number(minutes);
    // A stored 15 matches no entry, so it is appended after "120" and selected, and Apply writes
    // 15 back unchanged.
    if (m_period->findText(shown) < 0)
        m_period->addItem(shown); // a period set by hand stays as it is
    m_period->setCurrentText(shown);

    // Each box starts at its stored value, and Apply writes each one back to the same key it was
    // read from.
    m_metric = MakeCheck(tr("Use Metric System (will require weather update)"), "metric",
                         tr("Check to display Metric units, or unchecked for "
                            "Imperial units"),
                         settings.Get(setting::kMetric));
    m_startUpdate =
        MakeCheck(tr("Update Weather on startup, if update time has passed"), "startUpdate",
                  tr("Uncheck to prevent weather data from being retrieved immediately on "
                     "startup"),
                  settings.Get(setting::kStartUpdate));
    m_forecast = MakeCheck(tr("Update Forecasts"), "forecast", tr("Retrieve weather forecasts"),
                           settings.Get(setting::kWeatherForecast));
    m_detailed =
        MakeCheck(tr("Update Detailed Forecasts"), "detailed", tr("Retrieve detailed forecasts"),
                  settings.Get(setting::kWeatherDetailed));
    m_hourly = MakeCheck(tr("Update Hourly Forecasts"), "hourly", tr("Retrieve hourly forecasts"),
                         settings.Get(setting::kWeatherHourly));

    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(new QLabel(tr("Update Weather every")));
    periodRow->addWidget(m_period);
    periodRow->addWidget(new QLabel(tr("Minutes")));
    periodRow->addStretch(1);

    auto* locationRow = new QHBoxLayout;
    locationRow->addWidget(location);
    locationRow->addStretch(1);

    // The location button and the period row come first, then the five boxes; the final stretch
    // keeps them at the top when the page is taller.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(locationRow);
    layout->addLayout(periodRow);
    layout->addWidget(m_metric);
    layout->addWidget(m_startUpdate);
    layout->addWidget(m_forecast);
    layout->addWidget(m_detailed);
    layout->addWidget(m_hourly);
    layout->addStretch(1);
}

void PageOptionsWeather::Apply()
{
    // Every value is written here, changed or not.
    SettingsStore& settings = m_context.settings;
    // "Manual" reads as 0 minutes, which stops the automatic updates. A new period is announced
    // by the store; the weather feature re-arms its timer then.
    settings.Set(setting::kUpdateTime, AtoI(m_period->currentText().left(16).toStdString()));
    settings.Set(setting::kMetric, m_metric->isChecked());
    settings.Set(setting::kStartUpdate, m_startUpdate->isChecked());
    settings.Set(setting::kWeatherForecast, m_forecast->isChecked());
    settings.Set(setting::kWeatherDetailed, m_detailed->isChecked());
    settings.Set(setting::kWeatherHourly, m_hourly->isChecked());
}

} // namespace daybrook
