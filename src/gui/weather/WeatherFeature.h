// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"
#include "weather/WeatherFeeds.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

class QTimer;

namespace daybrook {

struct AppContext;
class FeatureHost;
class TrayIcon;
class ViewWeather;
class WeatherUpdater;

// The weather: the location search, updates on the worker thread and on the update timer, the
// severe-weather announcements, and the weather view in the right pane.
class WeatherFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(WeatherFeature)

public:
    explicit WeatherFeature(AppContext& context);
    ~WeatherFeature() override;

    std::optional<ViewId> View() const override { return ViewId::Weather; }
    AppView* CreateView(QWidget* parent) override;
    void Attach(FeatureHost& frame) override;
    void Started() override;
    bool StartsAfterWeatherService() const override { return true; }
    void Detach() override;

    void CreateActions(QWidget& owner) override;

private:
    // "Update Weather" (menu, tray, desklet, hot key, the navigation's button).
    void UpdateAsked();
    // Starts an update unless one runs; quiet ones never ask for a location.
    void BeginUpdate(bool quiet);
    // Reads [Weather] "UpdateTime" and (re)starts or stops the update timer.
    void ArmUpdateTimer();
    // "Find Location" with the current location; the choice is stored and takes effect at once.
    void SetLocation();
    void OnWeatherChanged(WeatherChange::Kind kind);
    void AnnounceSevereAlert();
    void ShowSevereBalloon(TrayIcon* tray, const QString& caption, const QString& title);

    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
    ViewWeather* m_view = nullptr;
    // On the navigation panel, which shows the data it keeps fresh.
    QPointer<QTimer> m_updateTimer;
    bool m_choosingLocation = false;
    // An update the user asked for runs: its first news brings the weather view forward.
    bool m_showWhenNew = false;
    std::unique_ptr<WeatherUpdater> m_updater;
};

} // namespace daybrook
