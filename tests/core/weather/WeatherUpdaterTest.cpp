// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/WeatherUpdater.h"

#include "base/SettingsStore.h"
#include "core/weather/WeatherTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/HttpClient.h"
#include "platform/Paths.h"
#include "weather/WeatherFeeds.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>

namespace daybrook {
namespace {

using test::CannedAnswer;
using test::Fixture;
using test::LoopbackServer;

// What the updater told: the feeds' announcements and its requests, in the order they came.
struct Notice {
    // The order here must match kNames in operator<<, which indexes the names by this value.
    enum class What { Status, Conditions, Forecasts, Alert, ChooseLocation, UpdateWeather };
    What what = What::Status;
    std::string text; // the status text

    // The defaulted comparison also compares `text`, so notices other than Status are built with
    // empty text.
    bool operator==(const Notice&) const = default;
};
using What = Notice::What;

// Lets gtest print Notice vectors readably when an EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const Notice& notice)
{
    static const char* const kNames[] = {"Status", "Conditions",     "Forecasts",
                                         "Alert",  "ChooseLocation", "UpdateWeather"};
    out << kNames[static_cast<int>(notice.what)];
    if (notice.what == What::Status)
        out << "(\"" << notice.text << "\")";
    return out;
}

// Serves the fixture answer for each kind of request.
CannedAnswer ServiceAnswer(const std::string& target)
{
    // The first key found in the target decides the answer; a target matching none of them gets a
    // 404 page.
    for (const auto& [key, file] : {std::pair{"cc=*", "current.xml"},
                                    {"dayf=", "forecast.xml"},
                                    {"dayd=", "detailed.xml"},
                                    {"hbhf=", "hourly.xml"},
                                    {"link=", "links.xml"}}) {
        if (target.find(key) != std::string::npos)
            return {200, Fixture(file)};
    }
    return {404, "<html>not here</html>"};
}

class WeatherUpdaterTest : public test::WeatherTest {
protected:
    WeatherUpdaterTest() { Restart(); }
    // The updater is reset in the destructor body, before any member is destroyed. Its worker
    // thread calls Record, and m_notices and m_mutex, declared after it, would otherwise be
    // destroyed first.
    ~WeatherUpdaterTest() override { m_updater.reset(); }

    // As at start-up: the feeds load their caches, and an updater works on them.
    void Restart()
    {
        // The old updater is stopped and the old subscription cancelled before the feeds are
        // replaced. No worker or listener may outlive the feeds it refers to.
        m_updater.reset();
        m_heard.Cancel();
        m_feeds = std::make_unique<WeatherFeeds>(m_settings);
        // Announced on the worker thread.
        m_heard = m_feeds->Changes().Listen([this](const WeatherChange& change) {
            switch (change.kind) {
            case WeatherChange::Kind::Conditions:
                // Record returns void, so `return Record(...)` both records the notice and leaves
                // the lambda.
                return Record({What::Conditions, {}});
            case WeatherChange::Kind::Forecasts:
                return Record({What::Forecasts, {}});
            case WeatherChange::Kind::Alert:
                return Record({What::Alert, {}});
            }
        });
        WeatherUpdater::Requests requests;
        requests.statusText = [this](const std::string& text) { Record({What::Status, text}); };
        requests.chooseLocation = [this] { Record({What::ChooseLocation, {}}); };
        requests.updateWeather = [this] { Record({What::UpdateWeather, {}}); };
        // The updater is made last, after the feeds and the listener exist, and takes ownership of
        // the callbacks.
        m_updater = std::make_unique<WeatherUpdater>(*m_feeds, m_settings, std::move(requests));
    }
    void Record(Notice notice)
    {
        std::lock_guard lock(m_mutex);
        m_notices.push_back(std::move(notice));
    }

    // Host and location are only written to the settings; the updater reads them when an update
    // begins.
    void UseServer(const LoopbackServer& server, const std::string& locId = "USNY0996")
    {
        m_settings.SetString("Weather", "Host", server.Host());
        m_settings.SetString("Weather", "LocId", locId);
    }
    std::vector<Notice> TakeNotices()
    {
        std::lock_guard lock(m_mutex);
        // exchange leaves the list empty, so each check sees only the notices recorded since the
        // previous one.
        return std::exchange(m_notices, {});
    }
    static Notice Status(const char* text) { return {What::Status, text}; }
    static Notice Told(What what) { return {what, {}}; }

    std::unique_ptr<WeatherFeeds> m_feeds;
    std::unique_ptr<WeatherUpdater> m_updater;
    Subscription m_heard;
    std::mutex m_mutex;
    std::vector<Notice> m_notices;
};

TEST_F(WeatherUpdaterTest, AnUpdateFetchesEveryFeedAndReportsInOrder)
{
    LoopbackServer server(ServiceAnswer);
    UseServer(server);
    // true is the form that, as the location test below shows, does not ask the user to choose a
    // location.
    ASSERT_TRUE(m_updater->BeginUpdate(true));
    m_updater->Wait();
    EXPECT_FALSE(m_updater->IsRunning());
    // Alert comes after Conditions and before Forecasts. The status text is set first and cleared
    // last.
    const std::vector<Notice> expected = {Status("Updating Weather..."), Told(What::Conditions),
                                          Told(What::Alert), // no alert before, "Flood Watch" now
                                          Told(What::Forecasts), Status("")};
    EXPECT_EQ(TakeNotices(), expected);
    const std::vector<std::string> targets = server.Targets();
    // One request per feed, in order: current, forecast, detailed, hourly, links. The forecast
    // asks for ten days, which matches the ten rows on the pages.
    ASSERT_EQ(targets.size(), 5u);
    EXPECT_NE(targets[1].find("dayf=10"), std::string::npos);
    EXPECT_NE(targets[4].find("link=xoap"), std::string::npos);
    EXPECT_EQ(m_feeds->Hourly().HourLabel({2007, 10, 6, 0, 0}), "12 AM");
    // The caches follow the update.
    for (const char* name : {"Current", "Forecast", "Detailed", "Hourly", "Links"})
        EXPECT_TRUE(FileExists(CacheDir() + name + ".xml")) << name;

    // The same alert again raises nothing; the links are fresh and not fetched again.
    ASSERT_TRUE(m_updater->BeginUpdate(true));
    m_updater->Wait();
    const std::vector<Notice> again = {Status("Updating Weather..."), Told(What::Conditions),
                                       Told(What::Forecasts), Status("")};
    EXPECT_EQ(TakeNotices(), again);
    // 5 + 4 = 9 requests: the links cached by the first update are fresh, so they are skipped.
    EXPECT_EQ(server.Targets().size(), 9u);
}

TEST_F(WeatherUpdaterTest, SwitchedOffFeedsAndFailuresAreLeftOut)
{
    LoopbackServer server([](const std::string& target) {
        return target.find("cc=*") != std::string::npos ? CannedAnswer{200, Fixture("error.xml")}
                                                        : ServiceAnswer(target);
    });
    UseServer(server);
    // "0" switches a feed off, and its request is then never made.
    m_settings.SetString("Weather", "Forecast", "0");
    m_settings.SetString("Weather", "Detailed", "0");
    m_settings.SetString("Weather", "Hourly", "0");
    ASSERT_TRUE(m_updater->BeginUpdate(true));
    m_updater->Wait();
    // Only the failing current conditions and the links were asked for: nothing new arrived.
    EXPECT_EQ(server.Targets().size(), 2u);
    const std::vector<Notice> expected = {Status("Updating Weather..."), Status("")};
    EXPECT_EQ(TakeNotices(), expected);
    EXPECT_FALSE(m_feeds->Current().HasData());
}

TEST_F(WeatherUpdaterTest, ASecondBeginUpdateWhileOneRunsDoesNothing)
{
    // The promise holds back the current-conditions answer so that the first update is still
    // running during the calls below.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    LoopbackServer server([released](const std::string& target) {
        if (target.find("cc=*") != std::string::npos)
            released.wait();
        return ServiceAnswer(target);
    });
    UseServer(server);
    ASSERT_TRUE(m_updater->BeginUpdate(true));
    EXPECT_TRUE(m_updater->IsRunning());
    // While an update runs, BeginUpdate refuses with either argument and starts nothing.
    EXPECT_FALSE(m_updater->BeginUpdate(false));
    EXPECT_FALSE(m_updater->BeginUpdate(true));
    release.set_value();
    m_updater->Wait();
    EXPECT_EQ(server.Targets().size(), 5u);
    // Again 5 + 4 requests, since the links stay fresh.
    EXPECT_TRUE(m_updater->BeginUpdate(true)); // the next one starts normally
    m_updater->Wait();
    EXPECT_EQ(server.Targets().size(), 9u);
}

TEST_F(WeatherUpdaterTest, WithoutALocationOnlyAManualUpdateAsksForOne)
{
    // An empty id and "0" both count as no location.
    for (const char* id : {"", "0"}) {
        m_settings.SetString("Weather", "LocId", id);
        // The automatic form fails quietly; only the manual form (false) asks for a location.
        EXPECT_FALSE(m_updater->BeginUpdate(true));
        EXPECT_TRUE(TakeNotices().empty());
        EXPECT_FALSE(m_updater->BeginUpdate(false));
        EXPECT_EQ(TakeNotices(), std::vector{Told(What::ChooseLocation)});
        EXPECT_FALSE(m_updater->IsRunning());
    }
}

TEST_F(WeatherUpdaterTest, StartupCheck)
{
    struct Case {
        const char* locId;
        const char* startUpdate;
        const char* updateTime;
        int ageMinutes; // -1: no cache
        std::vector<Notice> expected;
    };
    const std::vector<Notice> none;
    // The cases cover each branch. Without a location the user is asked, whatever the cache age.
    // With "0" the weather is off. Age 29 is under the 30-minute period, while 30 or a missing
    // cache starts an update. A period of 0 or below means manual updates only, and StartUpdate
    // "0" turns the check off.
    const Case cases[] = {
        {"", "1", "30", 100, {Told(What::ChooseLocation)}},
        {"0", "1", "30", -1, none}, // weather switched off
        {"X", "1", "30", 29, none},
        {"X", "1", "30", 30, {Told(What::UpdateWeather)}},
        {"X", "1", "30", -1, {Told(What::UpdateWeather)}},
        {"X", "1", "0", 5000, none},  // manual updates only
        {"X", "1", "-5", 5000, none}, // a negative period reads as manual too
        {"X", "0", "30", 5000, none},
    };
    for (const Case& c : cases) {
        m_settings.SetString("Weather", "LocId", c.locId);
        m_settings.SetString("Weather", "StartUpdate", c.startUpdate);
        m_settings.SetString("Weather", "UpdateTime", c.updateTime);
        if (c.ageMinutes >= 0)
            SeedCache("Current", Fixture("current.xml"), c.ageMinutes);
        else
            ASSERT_TRUE(!FileExists(CacheDir() + "Current.xml") ||
                        RemoveFile(CacheDir() + "Current.xml"));
        // Restart makes the feeds reload the cache just seeded or removed.
        Restart();
        // StartupCheck returns true exactly when it asked for something.
        EXPECT_EQ(m_updater->StartupCheck(), !c.expected.empty());
        EXPECT_EQ(TakeNotices(), c.expected)
            << c.locId << " " << c.updateTime << " " << c.ageMinutes;
    }
}

TEST_F(WeatherUpdaterTest, DataAgeText)
{
    // Under 1440 minutes the text is hours and minutes, for example 75 → "1h 15m". From 1440 on it
    // is whole hours: 1500 / 60 = 25 → "25h". -1 (no data) gives "".
    const std::pair<int, const char*> cases[] = {{-1, ""},          {0, "0h 0m"},  {75, "1h 15m"},
                                                 {1439, "23h 59m"}, {1440, "24h"}, {1500, "25h"}};
    for (const auto& [age, text] : cases)
        EXPECT_EQ(WeatherUpdater::DataAgeText(age), text) << age;
    SeedCache("Current", Fixture("current.xml"), 75);
    Restart();
    // The member form uses the current feed's age: the file seeded 75 minutes ago.
    EXPECT_EQ(m_updater->DataAgeText(), "1h 15m");
}

TEST_F(WeatherUpdaterTest, LocationZeroEmptiesTheFeedsAtOnce)
{
    for (const auto& [name, file] : {std::pair{"Current", "current.xml"},
                                     {"Forecast", "forecast.xml"},
                                     {"Detailed", "detailed.xml"},
                                     {"Hourly", "hourly.xml"},
                                     {"Links", "links.xml"}})
        SeedCache(name, Fixture(file), 10);
    Restart();
    // Location "0" saves the setting, empties the feeds that depend on the location, and deletes
    // their cache files immediately, without any request.
    m_updater->ApplyLocation("0");
    EXPECT_EQ(m_settings.GetString("Weather", "LocId"), "0");
    // Everything shown of the weather went: the conditions and the forecasts.
    EXPECT_EQ(TakeNotices(), (std::vector{Told(What::Conditions), Told(What::Forecasts)}));
    EXPECT_EQ(m_feeds->Current().Temperature(true), "");
    EXPECT_FALSE(m_feeds->Daily().Has(0));
    EXPECT_FALSE(m_feeds->Hourly().HasData());
    EXPECT_FALSE(m_feeds->Detailed().HasData());
    EXPECT_TRUE(m_feeds->Links().HasData()); // the links do not depend on the location
    EXPECT_FALSE(FileExists(CacheDir() + "Current.xml"));
    EXPECT_TRUE(FileExists(CacheDir() + "Links.xml"));

    // A real location does not fetch by itself; it asks for an update through the updateWeather
    // request.
    m_updater->ApplyLocation("UKXX0085");
    EXPECT_EQ(m_settings.GetString("Weather", "LocId"), "UKXX0085");
    EXPECT_EQ(TakeNotices(), std::vector{Told(What::UpdateWeather)});
}

TEST_F(WeatherUpdaterTest, ANewLocationStopsTheUpdateForTheOldOne)
{
    LoopbackServer server([](const std::string& target) {
        CannedAnswer answer = ServiceAnswer(target);
        // Only requests for the old location hang, so the update for the new one can finish.
        answer.hang = target.find("OLD") != std::string::npos;
        return answer;
    });
    UseServer(server, "OLD");
    // The limits are raised above the fixture's. The 5-second bound below can then only hold if
    // the running request is cut short.
    SetHttpLimits({2000, 30000, 1024 * 1024});
    ASSERT_TRUE(m_updater->BeginUpdate(true));
    const auto started = std::chrono::steady_clock::now();
    m_updater->ApplyLocation("NEW");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(m_updater->IsRunning());
    EXPECT_TRUE(m_updater->BeginUpdate(true));
    m_updater->Wait();
    // The new location's answer is the normal fixture, so its location name appears.
    EXPECT_EQ(m_feeds->Current().LocationName(), "New York, NY");
    EXPECT_NE(m_feeds->Current().RequestAddress().find("/local/NEW?"), std::string::npos);
}

// A service gone wrong in every way we could think of: each update ends within its time-outs,
// and the weather of the last good update stays on screen and in the cache.
TEST_F(WeatherUpdaterTest, AHostileServiceNeitherHangsNorSpoilsTheLastGoodWeather)
{
    {
        // A good update first fills every cache and feed that the hostile cases must leave
        // unchanged.
        LoopbackServer good(ServiceAnswer);
        UseServer(good);
        ASSERT_TRUE(m_updater->BeginUpdate(true));
        m_updater->Wait();
    }
    const char* const feeds[] = {"Current", "Forecast", "Detailed", "Hourly", "Links"};
    std::map<std::string, std::string> cached;
    for (const char* name : feeds)
        ASSERT_TRUE(ReadFile(CacheDir() + name + ".xml", cached[name])) << name;
    ASSERT_EQ(m_feeds->Current().LocationName(), "New York, NY");

    const std::string current = Fixture("current.xml");
    // The fixture rewritten as two-byte units: every byte followed by a zero byte, after a
    // two-byte prefix.
    std::string utf16 = "\xff\xfe";
    for (const char c : current)
        utf16 += std::string{c, '\0'};
    // 30000 opening tags that are never closed.
    std::string nested = "<?xml version=\"1.0\"?>";
    for (int i = 0; i < 30000; ++i)
        nested += "<a>";
    struct Case {
        const char* name;
        CannedAnswer answer;
    };
    // The no-answer and trickle cases end at the 1500 ms transfer limit. 100 MB far exceeds the
    // 256 KiB cap. The redirect points to port 1 on the local host.
    const Case cases[] = {
        {"no answer", {.hang = true}},
        {"a byte a second", {.body = current, .trickleMs = 1000}},
        {"100 MB of garbage", {.padTo = 100u * 1024 * 1024}},
        {"an HTML page", {200, "<html><body><h1>Service Unavailable</h1></body></html>"}},
        {"truncated XML", {200, current.substr(0, current.size() / 2)}},
        {"deeply nested XML", {200, nested}},
        {"UTF-16 bytes", {200, utf16}},
        {"a declared encoding that is not",
         {200, "<?xml version=\"1.0\" encoding=\"EBCDIC\"?>\x4c\x6f"}},
        {"a redirect",
         {.raw = "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/x\r\n"
                 "Content-Length: 0\r\n\r\n"}},
        {"a reset connection", {.reset = true}},
    };
    for (const Case& c : cases) {
        // Captures the case by reference; each server is destroyed at the end of its iteration.
        LoopbackServer server([&c](const std::string&) { return c.answer; });
        UseServer(server);
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(m_updater->BeginUpdate(true)) << c.name;
        m_updater->Wait();
        // Four feeds (the links are still fresh) of at most 1.5 seconds each, and some slack.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15)) << c.name;
        // Shows that the update actually reached the faulty server, rather than being skipped.
        EXPECT_FALSE(server.Targets().empty()) << c.name;
        EXPECT_EQ(m_feeds->Current().LocationName(), "New York, NY") << c.name;
        EXPECT_EQ(m_feeds->Hourly().HourLabel({2007, 10, 6, 0, 0}), "12 AM") << c.name;
        for (const char* name : feeds) {
            std::string now;
            // Every cache file must be byte-for-byte what the good update wrote.
            EXPECT_TRUE(ReadFile(CacheDir() + name + ".xml", now) && now == cached[name])
                << c.name << ": " << name;
        }
        // Discards this case's notices so they do not pile up across cases.
        TakeNotices();
    }
}

TEST_F(WeatherUpdaterTest, FeedsReadWhileUpdatesRunStayConsistent)
{
    LoopbackServer server(ServiceAnswer);
    UseServer(server);
    SeedCache("Current", Fixture("current.xml"));
    Restart();
    WeatherUpdater& updater = *m_updater;
    int updates = 0;
    int reads = 0;
    while (updates < 6) {
        // A new update starts only once the previous one has ended; six updates in all.
        if (!updater.IsRunning() && updater.BeginUpdate(true))
            ++updates;
        // The user-interface thread reads and formats while the worker swaps data in.
        const std::string temperature = m_feeds->Current().Temperature(true);
        // A read during a swap sees either no data or the complete value, never a mixture. With
        // true the feels-like value appears in parentheses.
        EXPECT_TRUE(temperature.empty() || temperature == "72\xC2\xB0 (68\xC2\xB0) F");
        EXPECT_EQ(m_feeds->Current().Expand("%L"), "New York, NY");
        m_feeds->Daily().HighLow(1, true);
        m_feeds->Hourly().HourLabel({2007, 10, 6, 1, 0});
        m_feeds->Current().AgeMinutes();
        // Saving from this thread while the worker replaces data must still succeed.
        EXPECT_TRUE(m_feeds->Current().Save());
        ++reads;
    }
    updater.Wait();
    // More than six reads means some reads happened while an update was running.
    EXPECT_GT(reads, 6);
    EXPECT_EQ(m_feeds->Daily().DayLabel(0, false), "Friday Oct 5");
}

} // namespace
} // namespace daybrook

namespace daybrook {
namespace {

class SevereAlertTest : public test::WeatherTest {};

TEST_F(SevereAlertTest, SettingsDecideHowAnAlertIsAnnounced)
{
    // The arguments are the settings, the alert text and whether tray balloons are available. With
    // the default settings the alert is announced with the siren from the program folder's Sounds
    // folder and a balloon.
    SevereAlertPlan plan = PlanSevereAlert(m_settings, "Tornado Warning", true);
    EXPECT_TRUE(plan.announce);
    EXPECT_EQ(plan.soundFile, ProgramFolder() + "/Sounds/siren.wav");
    EXPECT_TRUE(plan.balloon);
    EXPECT_FALSE(plan.popup);
    // Without tray balloons the message box takes over.
    plan = PlanSevereAlert(m_settings, "Tornado Warning", false);
    EXPECT_FALSE(plan.balloon);
    EXPECT_TRUE(plan.popup);

    // "0" switches off the sound, the balloon and the popup, each on its own.
    m_settings.SetString("Severe", "Sound", "0");
    m_settings.SetString("Severe", "Balloon", "0");
    m_settings.SetString("Severe", "Popup", "0");
    plan = PlanSevereAlert(m_settings, "Tornado Warning", true);
    // A disabled sound shows as an empty file name.
    EXPECT_EQ(plan.soundFile, "");
    EXPECT_FALSE(plan.balloon);
    // Empty alert text marks the end of an alert, and nothing is announced.
    EXPECT_FALSE(plan.popup);
    // The end of an alert only refreshes the desklet.
    EXPECT_FALSE(PlanSevereAlert(m_settings, "", true).announce);
}

} // namespace
} // namespace daybrook
