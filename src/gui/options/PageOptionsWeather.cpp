#include "gui/options/PageOptionsWeather.h"

#include "base/CommandIds.h"
#include "base/SettingsStore.h"
#include "gui/mainwindow/AppMessage.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

namespace {

const char* const kWeather = "Weather";

} // namespace

PageOptionsWeather::PageOptionsWeather(const OptionsContext& context, QWidget* parent)
    : OptionsPage(QStringLiteral("Weather"), parent), m_context(context), m_period(new QComboBox)
{
    auto* location = new QPushButton(QStringLiteral("Set Location..."));
    location->setObjectName(QStringLiteral("setLocation"));
    location->setToolTip(
        QStringLiteral("Select the city for weather information or disable weather retrieval"));
    connect(location, &QPushButton::clicked, this, [this] {
        if (m_context.frame)
            PostCommand(m_context.frame, cmd::kSetLocation);
    });

    m_period->setObjectName(QStringLiteral("updateTime"));
    m_period->setToolTip(
        QStringLiteral("Specify how often weather data is retrieved automatically"));
    m_period->addItems({QStringLiteral("Manual"), QStringLiteral("30"), QStringLiteral("45"),
                        QStringLiteral("60"), QStringLiteral("90"), QStringLiteral("120")});
    const int minutes = SettingsStore::Instance().GetInt(kWeather, "UpdateTime", 30);
    const QString shown = minutes == 0 ? QStringLiteral("Manual") : QString::number(minutes);
    if (m_period->findText(shown) < 0)
        m_period->addItem(shown); // a period set by hand stays as it is
    m_period->setCurrentText(shown);

    const SettingsStore& settings = SettingsStore::Instance();
    m_metric =
        MakeCheck(QStringLiteral("Use Metric System (will require weather update)"), "metric",
                  QStringLiteral("Check to display Metric units, or unchecked for "
                                 "Imperial units"),
                  settings.GetInt(kWeather, "Metric", 0) != 0);
    m_startUpdate = MakeCheck(
        QStringLiteral("Update Weather on startup, if update time has passed"), "startUpdate",
        QStringLiteral("Uncheck to prevent weather data from being retrieved immediately on "
                       "startup"),
        ReadFlag(kWeather, "StartUpdate", true));
    m_forecast = MakeCheck(QStringLiteral("Update Forecasts"), "forecast",
                           QStringLiteral("Retrieve weather forecasts"),
                           ReadFlag(kWeather, "Forecast", true));
    m_detailed = MakeCheck(QStringLiteral("Update Detailed Forecasts"), "detailed",
                           QStringLiteral("Retrieve detailed forecasts"),
                           ReadFlag(kWeather, "Detailed", true));
    m_hourly =
        MakeCheck(QStringLiteral("Update Hourly Forecasts"), "hourly",
                  QStringLiteral("Retrieve hourly forecasts"), ReadFlag(kWeather, "Hourly", true));

    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(new QLabel(QStringLiteral("Update Weather every")));
    periodRow->addWidget(m_period);
    periodRow->addWidget(new QLabel(QStringLiteral("Minutes")));
    periodRow->addStretch(1);

    auto* locationRow = new QHBoxLayout;
    locationRow->addWidget(location);
    locationRow->addStretch(1);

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
    SettingsStore& settings = SettingsStore::Instance();
    // "Manual" reads as 0 minutes, which stops the automatic updates.
    settings.SetInt(kWeather, "UpdateTime", AtoI(m_period->currentText().left(16).toStdString()));
    if (m_context.frame)
        PostAppMessage(m_context.frame, msg::kRescheduleWeather);
    WriteFlag(kWeather, "Metric", m_metric->isChecked());
    WriteFlag(kWeather, "StartUpdate", m_startUpdate->isChecked());
    WriteFlag(kWeather, "Forecast", m_forecast->isChecked());
    WriteFlag(kWeather, "Detailed", m_detailed->isChecked());
    WriteFlag(kWeather, "Hourly", m_hourly->isChecked());
}

} // namespace daybrook
