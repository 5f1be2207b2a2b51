#include "gui/weather/WeatherFeature.h"

#include "base/CommandIds.h"
#include "base/SettingsStore.h"
#include "gui/app/ProcessObjects.h"
#include "gui/desktop/TrayIcon.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/Sound.h"
#include "gui/weather/LocationDialog.h"
#include "gui/weather/ViewWeather.h"
#include "gui/weather/WeatherIconCache.h"
#include "weather/WeatherFeeds.h"
#include "weather/WeatherText.h"
#include "weather/WeatherUpdater.h"

#include <QSystemTrayIcon>
#include <QTimer>

namespace daybrook {

namespace {
// The window message a notice of the weather code becomes.
int WindowMessageOf(int notice)
{
    switch (notice) {
    case kMsgReArmWeatherTimer:
        return msg::kRescheduleWeather;
    case kMsgWeatherAlert:
        return msg::kSevereAlert;
    default:
        return msg::kWeatherArrived;
    }
}
} // namespace

WeatherFeature::WeatherFeature() = default;

WeatherFeature::~WeatherFeature()
{
    Detach();
}

void WeatherFeature::Start(ProcessObjects& objects)
{
    WeatherIconCache::Instance();
    objects.Keep(ProcessObjects::Slot::WeatherIconCache, [] { WeatherIconCache::Destroy(); });
}

AppView* WeatherFeature::CreateView(QWidget* parent)
{
    if (!WeatherFeeds::Held())
        WeatherFeeds::Install();
    m_view = new ViewWeather(*WeatherFeeds::Held(), parent);
    return m_view;
}

void WeatherFeature::Attach(MainWindow& frame)
{
    m_frame = &frame;
    if (!WeatherFeeds::Held())
        WeatherFeeds::Install();
    // Called on the worker thread too: only posts.
    m_updater = std::make_unique<WeatherUpdater>(
        *WeatherFeeds::Held(), [target = &frame](const WeatherNotice& notice) {
            switch (notice.kind) {
            case WeatherNotice::Kind::StatusText:
                PostAppMessage(target, msg::kStatusText, 0, QString::fromStdString(notice.text));
                break;
            case WeatherNotice::Kind::Message:
                PostAppMessage(target, WindowMessageOf(notice.number), notice.param);
                break;
            case WeatherNotice::Kind::Command:
                PostCommand(target, notice.number);
                break;
            }
        });
    m_updateTimer = new QTimer(frame.Navigation());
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

std::vector<int> WeatherFeature::Commands() const
{
    return {cmd::kSetLocation, cmd::kUpdateWeather, cmd::kNavUpdateWeather};
}

void WeatherFeature::RunCommand(int command)
{
    if (command == cmd::kSetLocation)
        SetLocation();
    else
        BeginUpdate(false);
}

std::vector<int> WeatherFeature::Messages() const
{
    return {msg::kRescheduleWeather, msg::kSevereAlert, msg::kWeatherArrived};
}

void WeatherFeature::OnMessage(int message, qintptr, const QString&)
{
    switch (message) {
    case msg::kRescheduleWeather:
        ArmUpdateTimer();
        break;
    case msg::kSevereAlert:
        AnnounceSevereAlert();
        break;
    case msg::kWeatherArrived:
        if (m_view)
            m_view->RefreshWeather();
        break;
    default:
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
    const int minutes = SettingsStore::Instance().GetInt("Weather", "UpdateTime", 30);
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
    LocationDialog dialog(SettingsStore::Instance().GetString("Weather", "LocId"), m_frame);
    const bool chosen = Prompts().RunDialog(dialog) == QDialog::Accepted;
    m_choosingLocation = false;
    if (chosen && !dialog.ChosenId().empty())
        m_updater->ApplyLocation(dialog.ChosenId());
}

void WeatherFeature::AnnounceSevereAlert()
{
    if (!m_frame || !WeatherFeeds::Held())
        return;
    TrayIcon* tray = m_frame->TrayIcon();
    const bool balloons = tray->IsShown() && QSystemTrayIcon::supportsMessages();
    const SevereAlertPlan plan =
        PlanSevereAlert(WeatherPlainText(WeatherFeeds::Held()->Current().AlertTitle()), balloons);
    if (!plan.announce)
        return;
    const QString title = QString::fromStdString(plan.title);
    const QString caption = QString::fromLatin1(kSevereAlertCaption);
    if (!plan.soundFile.empty())
        PlaySoundFile(QString::fromStdString(plan.soundFile));
    if (plan.balloon)
        tray->ShowBalloon(caption, title);
    if (plan.popup)
        Prompts().Ask(m_frame, title, caption, Prompter::Buttons::Ok, Prompter::Icon::Warning);
}

} // namespace daybrook
