// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherUpdater.h"

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "base/TextTranslator.h"
#include "platform/Text.h"
#include "weather/WeatherFeeds.h"

namespace daybrook {

namespace {
bool HasLocation(const std::string& id)
{
    // An empty id means no location chosen yet and "0" means weather switched off; either way
    // there is nothing to fetch.
    return !id.empty() && id != "0";
}
} // namespace

WeatherUpdater::WeatherUpdater(WeatherFeeds& feeds, SettingsStore& settings, Requests requests)
    : m_feeds(feeds), m_settings(settings), m_requests(std::move(requests))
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

void WeatherUpdater::StatusText(const std::string& text) const
{
    if (m_requests.statusText)
        m_requests.statusText(text);
}

void WeatherUpdater::ChooseLocation() const
{
    if (m_requests.chooseLocation)
        m_requests.chooseLocation();
}

void WeatherUpdater::RequestUpdate() const
{
    if (m_requests.updateWeather)
        m_requests.updateWeather();
}

bool WeatherUpdater::BeginUpdate(bool quiet)
{
    // exchange returns the previous value, so of two calls racing here only one goes on; the other
    // returns false and no update is started for it.
    if (m_running.exchange(true))
        return false; // dropped, not queued
    Plan plan;
    plan.request = WeatherRequest::FromSettings(m_settings);
    // The flag is cleared again on this early return, otherwise no later update could ever begin.
    if (!HasLocation(plan.request.locationId)) {
        m_running.store(false);
        if (!quiet)
            ChooseLocation();
        return false;
    }
    // The worker gets everything it needs now; it never reads the settings itself.
    plan.forecast = m_settings.Get(setting::kWeatherForecast);
    plan.detailed = m_settings.Get(setting::kWeatherDetailed);
    plan.hourly = m_settings.Get(setting::kWeatherHourly);
    // A previous worker has cleared the flag and is at most handing on its last request.
    Wait();
    // plan is captured by copy, so the worker keeps its request after BeginUpdate returns.
    m_worker = std::jthread([this, plan](std::stop_token stop) { UpdateWeather(stop, plan); });
    return true;
}

void WeatherUpdater::UpdateWeather(std::stop_token stop, const Plan& plan)
{
    StatusText("Updating Weather...");
    CurrentConditions& current = m_feeds.Current();
    // Taken before the fetch, so the alert title is compared whether or not the fetch succeeded.
    const std::string alertBefore = current.AlertTitle();
    bool anyNew = false;
    if (current.Fetch(plan.request, stop)) {
        anyNew = true;
        m_feeds.Changes().Announce({WeatherChange::Kind::Conditions});
    }
    if (current.AlertTitle() != alertBefore)
        m_feeds.Changes().Announce({WeatherChange::Kind::Alert});

    // A failure of one download does not stop the others.
    if (plan.forecast && !stop.stop_requested())
        anyNew = m_feeds.Daily().Fetch(plan.request, stop) || anyNew;
    // The Fetch call comes before "|| anyNew", so each enabled feed is still fetched after an
    // earlier one brought news.
    if (plan.detailed && !stop.stop_requested())
        anyNew = m_feeds.Detailed().Fetch(plan.request, stop) || anyNew;
    if (plan.hourly && !stop.stop_requested())
        anyNew = m_feeds.Hourly().Fetch(plan.request, stop) || anyNew;
    // One Forecasts change covers all three forecast feeds; it is not announced when none of them,
    // nor the conditions, brought new data.
    if (anyNew)
        m_feeds.Changes().Announce({WeatherChange::Kind::Forecasts});
    // The links are checked after Forecasts is announced, and their result does not count toward
    // anyNew.
    if (!stop.stop_requested())
        m_feeds.Links().UpdateIfStale(plan.request, stop);
    // The caches follow each update, so a crash later loses nothing that was fetched.
    if (!m_feeds.SaveAll())
        Log("WeatherUpdater::UpdateWeather()",
            "the weather caches were not all saved; the next update tries again");

    m_running.store(false);
    StatusText({});
}

bool WeatherUpdater::StartupCheck()
{
    const std::string id = m_settings.Get(setting::kLocationId);
    // A location never chosen opens the location search at start; true tells the caller something
    // was started.
    if (id.empty()) {
        ChooseLocation();
        return true;
    }
    // Weather switched off: nothing to update, and no location search at every start.
    if (id == "0")
        return false;
    const int period = m_settings.Get(setting::kUpdateTime);
    // An update period of 0 turns the start-up update off just as the start-update setting does.
    if (!m_settings.Get(setting::kStartUpdate) || period == 0)
        return false;
    const int age = m_feeds.Current().AgeMinutes();
    // With a period of 60, conditions 45 minutes old are kept and 75 minutes old are updated; an
    // age of -1 always leads to an update.
    if (age != -1 && age < period)
        return false;
    RequestUpdate();
    return true;
}

void WeatherUpdater::ApplyLocation(const std::string& id)
{
    // The worker is stopped first, so it cannot write into the feeds while they are cleared or go
    // on fetching for the old location.
    StopAndWait();
    m_settings.Set(setting::kLocationId, id);
    if (id != "0") {
        RequestUpdate();
        return;
    }
    for (WeatherFeed* feed : {static_cast<WeatherFeed*>(&m_feeds.Current()),
                              static_cast<WeatherFeed*>(&m_feeds.Daily()),
                              static_cast<WeatherFeed*>(&m_feeds.Detailed()),
                              static_cast<WeatherFeed*>(&m_feeds.Hourly())}) {
        feed->Clear();
        if (!feed->Save())
            Log("WeatherUpdater::ApplyLocation()",
                "cannot remove the cache of " + feed->FeedName());
    }
    // Everything shown of the weather is gone: the conditions and the forecasts.
    m_feeds.Changes().Announce({WeatherChange::Kind::Conditions});
    m_feeds.Changes().Announce({WeatherChange::Kind::Forecasts});
}

std::string WeatherUpdater::DataAgeText(int ageMinutes)
{
    // Negative ages give no text; 135 minutes gives "2h 15m", and 1500 minutes, a day or more,
    // gives "25h" without minutes.
    if (ageMinutes < 0)
        return {};
    const std::string hours = std::to_string(ageMinutes / 60);
    if (ageMinutes >= 1440)
        return Filled(Translate("WeatherUpdater", "%1h"), {hours});
    return Filled(Translate("WeatherUpdater", "%1h %2m"), {hours, std::to_string(ageMinutes % 60)});
}

std::string WeatherUpdater::DataAgeText() const
{
    return DataAgeText(m_feeds.Current().AgeMinutes());
}

SevereAlertPlan PlanSevereAlert(const SettingsStore& settings, const std::string& alertTitle,
                                bool balloonsAvailable)
{
    SevereAlertPlan plan;
    plan.title = alertTitle;
    plan.announce = !alertTitle.empty();
    // Without a title nothing is announced, and the sound, balloon and popup fields keep the
    // defaults of SevereAlertPlan.
    if (!plan.announce)
        return plan;
    // The sound file is taken only when the sound setting is on; otherwise soundFile keeps its
    // default.
    if (settings.Get(setting::kSevereSound))
        plan.soundFile = settings.Get(setting::kSevereSoundFile);
    plan.balloon = settings.Get(setting::kSevereBalloon, balloonsAvailable);
    // Off by default when the balloon is on.
    plan.popup = settings.Get(setting::kSeverePopup, balloonsAvailable);
    return plan;
}

} // namespace daybrook
