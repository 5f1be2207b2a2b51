#include "weather/WeatherUpdater.h"

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "weather/WeatherFeeds.h"

namespace daybrook {

namespace {
bool HasLocation(const std::string& id)
{
    return !id.empty() && id != "0";
}
} // namespace

WeatherUpdater::WeatherUpdater(WeatherFeeds& feeds, WeatherNotify notify)
    : m_feeds(feeds), m_notify(std::move(notify))
{
}

WeatherUpdater::~WeatherUpdater()
{
    StopAndWait();
}

void WeatherUpdater::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

void WeatherUpdater::StopAndWait()
{
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
}

bool WeatherUpdater::BeginUpdate(bool quiet)
{
    if (m_running.exchange(true))
        return false; // dropped, not queued
    const SettingsStore& settings = SettingsStore::Instance();
    Plan plan;
    plan.request = WeatherRequest::FromSettings();
    if (!HasLocation(plan.request.locationId)) {
        m_running.store(false);
        if (!quiet)
            m_notify({WeatherNotice::Kind::Command, kCmdSetLocation, 0, {}});
        return false;
    }
    // The worker gets everything it needs now; it never reads the settings itself.
    plan.forecast = settings.GetInt("Weather", "Forecast", 1) != 0;
    plan.detailed = settings.GetInt("Weather", "Detailed", 1) != 0;
    plan.hourly = settings.GetInt("Weather", "Hourly", 1) != 0;
    // A previous worker has cleared the flag and is at most posting its last notice.
    Wait();
    m_worker = std::jthread([this, plan](std::stop_token stop) { UpdateWeather(stop, plan); });
    return true;
}

void WeatherUpdater::UpdateWeather(std::stop_token stop, const Plan& plan)
{
    m_notify({WeatherNotice::Kind::StatusText, 0, 0, "Updating Weather..."});
    CurrentConditions& current = m_feeds.Current();
    const std::string alertBefore = current.AlertTitle();
    bool anyNew = false;
    if (current.Fetch(plan.request, stop)) {
        anyNew = true;
        m_notify({WeatherNotice::Kind::Message, kMsgWeatherUpdated, 1, {}});
    }
    if (current.AlertTitle() != alertBefore)
        m_notify({WeatherNotice::Kind::Message, kMsgWeatherAlert, 0, {}});

    // A failure of one download does not stop the others.
    if (plan.forecast && !stop.stop_requested())
        anyNew = m_feeds.Daily().Fetch(plan.request, stop) || anyNew;
    if (plan.detailed && !stop.stop_requested())
        anyNew = m_feeds.Detailed().Fetch(plan.request, stop) || anyNew;
    if (plan.hourly && !stop.stop_requested())
        anyNew = m_feeds.Hourly().Fetch(plan.request, stop) || anyNew;
    if (anyNew)
        m_notify({WeatherNotice::Kind::Message, kMsgWeatherUpdated, 0, {}});
    if (!stop.stop_requested())
        m_feeds.Links().UpdateIfStale(plan.request, stop);
    // The caches follow each update, so a crash later loses nothing that was fetched.
    if (!m_feeds.SaveAll())
        AppLog::Instance().Add(
            "WeatherUpdater::UpdateWeather()",
            "the weather caches were not all saved; the next update tries again");

    m_running.store(false);
    m_notify({WeatherNotice::Kind::StatusText, 0, 0, {}});
}

bool WeatherUpdater::StartupCheck()
{
    const SettingsStore& settings = SettingsStore::Instance();
    const std::string id = settings.GetString("Weather", "LocId");
    if (id.empty()) {
        m_notify({WeatherNotice::Kind::Command, kCmdSetLocation, 0, {}});
        return true;
    }
    // Weather switched off: nothing to update, and no location search at every start.
    if (id == "0")
        return false;
    const int period = settings.GetInt("Weather", "UpdateTime", 30);
    if (settings.GetInt("Weather", "StartUpdate", 1) == 0 || period == 0)
        return false;
    const int age = m_feeds.Current().AgeMinutes();
    if (age != -1 && age < period)
        return false;
    m_notify({WeatherNotice::Kind::Command, kCmdUpdateWeather, 0, {}});
    return true;
}

void WeatherUpdater::ApplyLocation(const std::string& id)
{
    StopAndWait();
    SettingsStore::Instance().SetString("Weather", "LocId", id);
    if (id != "0") {
        m_notify({WeatherNotice::Kind::Command, kCmdUpdateWeatherButton, 0, {}});
        return;
    }
    for (WeatherFeed* feed : {static_cast<WeatherFeed*>(&m_feeds.Current()),
                              static_cast<WeatherFeed*>(&m_feeds.Daily()),
                              static_cast<WeatherFeed*>(&m_feeds.Detailed()),
                              static_cast<WeatherFeed*>(&m_feeds.Hourly())}) {
        feed->Clear();
        if (!feed->Save())
            AppLog::Instance().Add("WeatherUpdater::ApplyLocation()",
                                   "cannot remove the cache of " + feed->FeedName());
    }
    m_notify({WeatherNotice::Kind::Message, kMsgWeatherUpdated, 0, {}});
}

std::string WeatherUpdater::DataAgeText(int ageMinutes)
{
    if (ageMinutes < 0)
        return {};
    if (ageMinutes >= 1440)
        return Format("%dh", ageMinutes / 60);
    return Format("%dh %dm", ageMinutes / 60, ageMinutes % 60);
}

std::string WeatherUpdater::DataAgeText() const
{
    return DataAgeText(m_feeds.Current().AgeMinutes());
}

SevereAlertPlan PlanSevereAlert(const std::string& alertTitle, bool balloonsAvailable)
{
    SevereAlertPlan plan;
    plan.title = alertTitle;
    plan.announce = !alertTitle.empty();
    if (!plan.announce)
        return plan;
    const SettingsStore& settings = SettingsStore::Instance();
    if (settings.GetInt("Severe", "Sound", 1) != 0)
        plan.soundFile =
            settings.GetString("Severe", "SoundFile", ProgramFolder() + "/Sounds/siren.wav");
    plan.balloon = settings.GetInt("Severe", "Balloon", balloonsAvailable ? 1 : 0) != 0;
    plan.popup = settings.GetInt("Severe", "Popup", plan.balloon ? 0 : 1) != 0;
    return plan;
}

} // namespace daybrook
