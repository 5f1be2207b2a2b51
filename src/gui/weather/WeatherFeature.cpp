// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/WeatherFeature.h"

#include "base/SettingsStore.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/frame/StoreSignals.h"
#include "gui/platform/BalloonsAvailable.h"
#include "gui/platform/DesktopNotification.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/SoundPlayer.h"
#include "gui/platform/TrayIcon.h"
#include "gui/weather/LocationDialog.h"
#include "gui/weather/ViewWeather.h"
#include "weather/WeatherText.h"
#include "weather/WeatherUpdater.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

namespace daybrook {

WeatherFeature::WeatherFeature(AppContext& context) : m_context(context) {}

WeatherFeature::~WeatherFeature()
{
    Detach();
}

AppView* WeatherFeature::CreateView(QWidget* parent)
{
    m_view = new ViewWeather(m_context.weather, m_context.settings, m_context.theme,
                             m_context.services.shell, parent);
    return m_view;
}

void WeatherFeature::Attach(FeatureHost& frame)
{
    m_frame = &frame;
    // The updater asks from its worker thread too: each request runs on the gui thread once
    // the current event is over. The updater is gone before the main window is.
    const auto later = [window = frame.Window()](auto call) {
        QMetaObject::invokeMethod(window, std::move(call), Qt::QueuedConnection);
    };
    WeatherUpdater::Requests requests;
    requests.statusText = [this, later, frame = &frame](const std::string& text) {
        later([this, frame, text = QString::fromStdString(text)] {
            frame->SetStatusMessage(text);
            // The message is cleared when an update ends, after its news has been shown.
            if (text.isEmpty())
                m_showWhenNew = false;
        });
    };
    requests.chooseLocation = [this, later] { later([this] { SetLocation(); }); };
    requests.updateWeather = [this, later] { later([this] { BeginUpdate(false); }); };
    m_updater = std::make_unique<WeatherUpdater>(m_context.weather, m_context.settings,
                                                 std::move(requests));

    StoreSignals& storeSignals = m_context.storeSignals;
    QObject::connect(&storeSignals, &StoreSignals::weatherChanged, frame.Window(),
                     [this](WeatherChange::Kind kind) { OnWeatherChanged(kind); });
    QObject::connect(&storeSignals, &StoreSignals::settingChanged, frame.Window(),
                     [this](const QString& section, const QString& key) {
                         if (section == QLatin1String(setting::kUpdateTime.section) &&
                             key == QLatin1String(setting::kUpdateTime.key))
                             ArmUpdateTimer();
                     });

    m_updateTimer = new QTimer(frame.Window());
    m_updateTimer->setObjectName(QStringLiteral("weatherUpdateTimer"));
    QObject::connect(m_updateTimer, &QTimer::timeout, [this] { BeginUpdate(true); });
    ArmUpdateTimer();
}

void WeatherFeature::Started()
{
    // The location search when none was ever chosen, else an update when the data is stale.
    // A location of "0" (weather switched off) does neither.
    if (m_updater)
        m_updater->StartupCheck();
}

void WeatherFeature::Detach()
{
    delete m_updateTimer;
    m_updater.reset(); // stops a running download and waits for the worker
    m_view = nullptr;  // deleted with the frame
    m_frame = nullptr;
}

void WeatherFeature::CreateActions(QWidget& owner)
{
    QAction* setLocation = NamedAction(&owner, "setLocation", tr("Set &Location..."),
                                       tr("Set the location for weather information"));
    QObject::connect(setLocation, &QAction::triggered, &owner, [this] { SetLocation(); });
    QAction* update =
        NamedAction(&owner, "updateWeather", tr("&Update Weather"), tr("Update Weather conditions"),
                    {QKeySequence(QStringLiteral("Ctrl+W"))});
    QObject::connect(update, &QAction::triggered, &owner, [this] { UpdateAsked(); });
    owner.addAction(update);
}

void WeatherFeature::UpdateAsked()
{
    // The user asked: the weather view comes forward with the new data (also that of an update
    // already under way). Updates of the timer and at start leave the view shown alone.
    if (!m_updater)
        return;
    m_showWhenNew = true;
    if (!m_updater->BeginUpdate(false) && !m_updater->IsRunning())
        m_showWhenNew = false; // no location yet: the location search was asked for
}

void WeatherFeature::OnWeatherChanged(WeatherChange::Kind kind)
{
    if (m_showWhenNew && m_frame && kind != WeatherChange::Kind::Alert) {
        m_showWhenNew = false;
        m_frame->ShowView(ViewId::Weather);
    }
    switch (kind) {
    case WeatherChange::Kind::Conditions:
        if (m_view)
            m_view->RefreshConditions();
        break;
    case WeatherChange::Kind::Forecasts:
        if (m_view)
            m_view->RefreshWeather();
        break;
    case WeatherChange::Kind::Alert:
        AnnounceSevereAlert();
        break;
    }
}

void WeatherFeature::BeginUpdate(bool quiet)
{
    if (m_updater)
        m_updater->BeginUpdate(quiet);
}

void WeatherFeature::ArmUpdateTimer()
{
    if (!m_updateTimer)
        return;
    const int minutes = m_context.settings.Get(setting::kUpdateTime);
    if (minutes > 0)
        m_updateTimer->start(minutes * 60000);
    else
        m_updateTimer->stop();
}

void WeatherFeature::SetLocation()
{
    // A second request while the dialog is open (a manual update without a location) is
    // dropped: the dialog already asks.
    if (!m_frame || !m_updater || m_choosingLocation)
        return;
    m_choosingLocation = true;
    LocationDialog dialog(m_context.settings, m_context.services.prompter,
                          m_context.settings.Get(setting::kLocationId), m_frame->Window());
    const bool chosen = m_context.services.prompter.RunDialog(dialog) == QDialog::Accepted;
    m_choosingLocation = false;
    if (chosen && !dialog.ChosenId().empty()) {
        m_showWhenNew = dialog.ChosenId() != "0";
        m_updater->ApplyLocation(dialog.ChosenId());
    }
}

void WeatherFeature::ShowSevereBalloon(TrayIcon* tray, const QString& caption, const QString& title)
{
    // The notification service goes first: a click on its notification opens the weather view.
    if (m_context.services.notifications.Available()) {
        DesktopNotification::Request request;
        request.title = caption;
        request.text = title;
        request.actions = {
            {QStringLiteral("default"), QCoreApplication::translate("WeatherFeature", "Open")}};
        request.critical = true;
        request.timeoutMs = 0;
        const QPointer<QWidget> window = m_frame->Window();
        request.onAction = [window, frame = m_frame](const QString& action) {
            if (!window || action != QLatin1String("default"))
                return;
            frame->ShowAndRaise();
            frame->ShowView(ViewId::Weather);
        };
        if (m_context.services.notifications.Send(request))
            return;
    }
    // Without a tray that shows balloons, the desktop's notification shows it.
    ShowBalloon(tray, m_context.services.notifications, caption, title);
}

void WeatherFeature::AnnounceSevereAlert()
{
    if (!m_frame)
        return;
    TrayIcon* tray = m_frame->Tray();
    const SevereAlertPlan plan = PlanSevereAlert(
        m_context.settings, WeatherPlainText(m_context.weather.Current().AlertTitle()),
        BalloonsAvailable(tray, m_context.services.notifications));
    if (!plan.announce)
        return;
    const QString title = QString::fromStdString(plan.title);
    const QString caption = QString::fromLatin1(kSevereAlertCaption);
    if (!plan.soundFile.empty())
        m_context.services.sound.Play(QString::fromStdString(plan.soundFile));
    if (plan.balloon)
        ShowSevereBalloon(tray, caption, title);
    if (plan.popup)
        m_context.services.prompter.Ask(m_frame->Window(), title, caption, Prompter::Buttons::Ok,
                                        Prompter::Icon::Warning);
}

} // namespace daybrook
