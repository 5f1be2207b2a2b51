// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "WeatherService.h"

#include "LocalClock.h"
#include "OpenMeteoSource.h"
#include "WeatherModel.h"
#include "platform/Clock.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace daybrook::weatherd {

namespace {

// Caps both the dayf and dayd counts in ReadAsk and sets the row count of the planner page; the
// error texts in ReadAsk spell out "1 to 10", so they must change along with this value.
constexpr int kMaxForecastDays = 10;
// Caps the hbhf count in ReadAsk, whose error text says "1 to 48".
constexpr int kMaxForecastHours = 48;

// Unit conversions of one answer: the demo model works in metric units.
struct Units {
    // False gives imperial output. It is set from the query's unit=m, so any other unit value, or
    // none, means imperial.
    bool metric = false;

    // Rounds with std::lround, which rounds halves away from zero: 20 C gives "68" in imperial,
    // and 21.5 C gives "22" in metric.
    std::string Temperature(double celsius) const
    {
        const double value = metric ? celsius : celsius * 9.0 / 5.0 + 32.0;
        return std::to_string(std::lround(value));
    }
    // Rounds in the requested unit, so 10 km/h gives 6 in imperial (6.21 rounded) and 10 in
    // metric.
    long SpeedValue(double kmh) const { return std::lround(metric ? kmh : kmh / 1.609344); }
    std::string Speed(double kmh) const { return std::to_string(SpeedValue(kmh)); }
    // Always one decimal: 10 km becomes "6.2" in imperial.
    std::string Distance(double km) const { return Format("%.1f", metric ? km : km / 1.609344); }
    // Metric keeps hPa with one decimal; imperial converts to inches of mercury with two, so
    // 1013.25 gives "29.92".
    std::string Pressure(double hPa) const
    {
        return metric ? Format("%.1f", hPa) : Format("%.2f", hPa * 0.0295300);
    }
    // A bare letter with no degree sign; the link pages append it straight after the number.
    const char* TemperatureUnit() const { return metric ? "C" : "F"; }
};

std::string CityClockText(const City& city, std::int64_t unixSeconds)
{
    // Converts to the city's local time before taking hour and minute, so the same instant reads
    // differently per city.
    const LocalTime t = ToLocal(city, unixSeconds);
    return ClockText(t.hour, t.minute);
}

std::string UpdateTextOf(const LocalTime& t)
{
    return UpdateText(t.year, t.month, t.day, t.hour, t.minute);
}

AnswerDate DateOf(const LocalTime& t)
{
    // Carries the weekday along with the date, so the day blocks need no second calendar lookup.
    return {t.year, t.month, t.day, t.dayOfWeek};
}

// The first value of a query key, or nothing.
const std::string* QueryValue(const QueryParams& query, const std::string& key)
{
    // The pointer refers into query itself, so it stays valid only while that map lives unchanged.
    const auto found = query.find(key);
    return found == query.end() ? nullptr : &found->second;
}

// A count given in the query: 1 to limit (larger counts are cut to the limit); -1 when the
// text is no positive whole number.
int CountValue(const std::string& text, int limit)
{
    // Six digits at most keeps std::stoi within int range, so it cannot throw here. Signs and
    // spaces fail the digit test, so "+3", "-1" and " 2" all give -1, while "007" gives 7.
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return -1;
    const int value = std::stoi(text);
    // "0" gives -1, and "15" with limit 10 gives 10.
    return value < 1 ? -1 : std::min(value, limit);
}

ServiceAnswer XmlAnswer(int status, const std::string& body)
{
    // Tagging the answer with kXmlType is what lets AnswerAt's garbage option find it.
    return {status, kXmlType, XmlDocumentText(body)};
}

ServiceAnswer Error(int status, std::string_view message)
{
    // Errors are XML answers too, so the garbage option cuts them as well.
    return {status, kXmlType, ErrorXml(message)};
}

// Wind speed and direction texts: "calm" and "CALM" when the speed rounds to nothing.
std::pair<std::string, std::string> WindTexts(const Units& units, double kmh, int direction)
{
    // The test uses the speed rounded in the requested unit. 0.7 km/h rounds to 1 in metric, but
    // in imperial it is 0.43 mph, rounds to 0 and reads as calm.
    if (units.SpeedValue(kmh) == 0)
        return {"calm", "CALM"};
    return {units.Speed(kmh), CompassText(direction)};
}

std::string SunText(const City& city, const SunDay& sun, bool rise)
{
    // When the SunDay says the sun does not rise, both sunrise and sunset read as not available.
    if (!sun.rises)
        return kNotAvailable;
    return CityClockText(city, rise ? sun.sunrise : sun.sunset);
}

std::string DemoLocXml(const City& city, std::int64_t now)
{
    // Uses the city's local date, not the UTC date, to pick the day of the sun times.
    const LocalTime today = ToLocal(city, now);
    const SunDay sun = SunTimesOn(city, today.year, today.month, today.day);
    return LocXml(city.id, DemoName(city), SunText(city, sun, true), SunText(city, sun, false));
}

std::string DemoCurrentXml(const City& city, const Units& units, std::int64_t now)
{
    const Weather w = WeatherOfHour(city, now);
    CurrentBlock c;
    c.lsup = UpdateTextOf(ToLocal(city, now));
    c.tmp = units.Temperature(w.temperature);
    c.flik = units.Temperature(w.feelsLike);
    c.t = w.Condition();
    c.icon = std::to_string(w.Icon());
    c.pressure = units.Pressure(w.pressure);
    // Only the sign of the trend counts; its size is ignored.
    c.trend = w.pressureTrend > 0 ? "rising" : (w.pressureTrend < 0 ? "falling" : "steady");
    std::tie(c.windSpeed, c.windDirection) = WindTexts(units, w.windSpeed, w.windDirection);
    // A gust of zero or below is shown as not available rather than as a speed.
    c.windGust = w.windGust > 0 ? units.Speed(w.windGust) : std::string(kNotAvailable);
    c.hmid = std::to_string(w.humidity);
    // The unlimited flag overrides the distance, so visibility is not converted in that case.
    c.vis = w.unlimitedVisibility ? std::string("Unlimited") : units.Distance(w.visibility);
    c.uvIndex = std::to_string(w.uvIndex);
    c.uvText = UvText(w.uvIndex);
    c.dewp = units.Temperature(w.dewPoint);
    return CurrentXml(c);
}

PartBlock PartOf(const DayPart& part, const Units& units)
{
    PartBlock block;
    block.night = part.night;
    const SkyText& text = TextOf(part.sky);
    // The part's night flag chooses both the icon and the texts from the same SkyText entry.
    block.icon = std::to_string(part.night ? text.nightIcon : text.dayIcon);
    block.t = part.night ? text.nightText : text.dayText;
    block.bt = part.night ? text.nightBrief : text.brief;
    std::tie(block.windSpeed, block.windDirection) =
        WindTexts(units, part.windSpeed, part.windDirection);
    block.ppcp = std::to_string(part.precipitationChance);
    block.hmid = std::to_string(part.humidity);
    return block;
}

// The day part of today is over from 15:00 local time, when the day's high is behind it.
bool DayPartPassed(const LocalTime& now, std::int64_t dayNumber)
{
    // Only today can be passed, and only from 15:00 local time. At 15:00 today's day part is
    // dropped, while tomorrow's never is, whatever the hour.
    return dayNumber == DayNumber(now) && now.hour >= 15;
}

std::string DemoDailyXml(const City& city, const Units& units, std::int64_t now, int days)
{
    const LocalTime local = ToLocal(city, now);
    // Day numbers start from the city's local date, so for a city ahead of UTC the first block can
    // be a later date than in UTC.
    const std::int64_t today = DayNumber(local);
    std::vector<DayBlock> blocks;
    for (int d = 0; d < days; ++d) {
        const LocalTime date = DateOfDayNumber(today + d);
        const DayForecast f = ForecastFor(city, date.year, date.month, date.day);
        const bool passed = DayPartPassed(local, today + d);
        DayBlock block;
        block.date = DateOf(date);
        // Once the day part has passed only the high is blanked; the low and the night part are
        // still given.
        block.hi = passed ? std::string(kNotAvailable) : units.Temperature(f.high);
        block.low = units.Temperature(f.low);
        block.sunr = SunText(city, f.sun, true);
        block.suns = SunText(city, f.sun, false);
        // The passed day part is replaced with the placeholder from PartBlock::Missing, so the
        // block keeps its shape.
        block.day = passed ? PartBlock::Missing(false) : PartOf(f.day, units);
        block.night = PartOf(f.night, units);
        blocks.push_back(block);
    }
    return DailyXml(UpdateTextOf(local), blocks);
}

// What falls from the sky in a part, for the narrative ("Chance of snow 40%.").
const char* PrecipitationWord(const DayPart& part, const DayForecast& f)
{
    // Sky kinds with a fixed kind of precipitation name it directly; any other sky falls to the
    // temperature test below.
    switch (part.sky) {
    case Sky::Thunderstorms:
    case Sky::ScatteredThunderstorms:
        return "thunderstorms";
    case Sky::LightSnow:
    case Sky::Snow:
    case Sky::HeavySnow:
        return "snow";
    case Sky::RainAndSnow:
    case Sky::FreezingRain:
        return "precipitation";
    default:
        // Values are in Celsius because the model is metric. Snow needs both the part's low and
        // the day's low at or below 0.5: part low 0.3 with day low -2 gives "snow", but with day
        // low 1 it gives "rain".
        return part.low <= 0.5 && f.low <= 0.5 ? "snow" : "rain";
    }
}

std::string DemoNarrative(const DayPart& part, const DayForecast& f, const Units& units)
{
    const SkyText& text = TextOf(part.sky);
    NarrativeInput in;
    in.condition = part.night ? text.nightText : text.dayText;
    in.night = part.night;
    // Night narratives quote the part's low and day narratives its high.
    in.temperature = units.Temperature(part.night ? part.low : part.high);
    in.metric = units.metric;
    // The speed is already rounded in the requested unit, so the narrative matches the wind
    // figures elsewhere.
    in.speed = units.SpeedValue(part.windSpeed);
    in.direction = CompassText(part.windDirection);
    in.precipitationChance = part.precipitationChance;
    in.precipitationWord = PrecipitationWord(part, f);
    return Narrative(in);
}

std::string DemoDetailedXml(const City& city, const Units& units, std::int64_t now, int days)
{
    const LocalTime local = ToLocal(city, now);
    const std::int64_t today = DayNumber(local);
    std::vector<DetailBlock> blocks;
    for (int d = 0; d < days; ++d) {
        const LocalTime date = DateOfDayNumber(today + d);
        const DayForecast f = ForecastFor(city, date.year, date.month, date.day);
        const bool passed = DayPartPassed(local, today + d);
        // As in the daily blocks, a passed day part gives no narrative but the night narrative is
        // always written.
        blocks.push_back({DateOf(date),
                          passed ? std::string(kNotAvailable) : DemoNarrative(f.day, f, units),
                          DemoNarrative(f.night, f, units)});
    }
    return DetailedXml(UpdateTextOf(local), blocks);
}

std::string DemoHourlyXml(const City& city, const Units& units, std::int64_t now, int hours)
{
    const LocalTime local = ToLocal(city, now);
    // Converts back from local time to the start of the current local hour: at 14:37 local,
    // hourStart is 14:00.
    const std::int64_t hourStart =
        FromLocal(city, local.year, local.month, local.day, local.hour, 0);
    std::vector<HourBlock> blocks;
    for (int h = 1; h <= hours; ++h) {
        // The loop starts at h = 1, so the first block is the next full hour (15:00 in the example
        // above), never the current one. The 64-bit constant keeps the addition in std::int64_t.
        const std::int64_t at = hourStart + h * 3600LL;
        const Weather w = WeatherAt(city, at);
        HourBlock block;
        // Each hour is converted to local time on its own, so the labels follow the city's clock
        // even where its offset changes within the range.
        block.clockHour = ToLocal(city, at).hour;
        block.tmp = units.Temperature(w.temperature);
        block.flik = units.Temperature(w.feelsLike);
        block.dewp = units.Temperature(w.dewPoint);
        block.t = w.Condition();
        block.icon = std::to_string(w.Icon());
        std::tie(block.windSpeed, block.windDirection) =
            WindTexts(units, w.windSpeed, w.windDirection);
        block.ppcp = std::to_string(w.precipitationChance);
        block.hmid = std::to_string(w.humidity);
        blocks.push_back(block);
    }
    return HourlyXml(UpdateTextOf(local), blocks);
}

// The slug names the page in /links/<slug>/<id> addresses and selects its body in LinkPageHtml;
// the title is what the link list and the page heading show.
struct LinkPage {
    const char* slug;
    const char* title;
};

// Route matches slugs against this array and the link list follows its order. A new entry with no
// branch in LinkPageHtml gets the planner body, because that is the final else.
const LinkPage kLinkPages[] = {
    {"sky", "Tonight's Sky and Moon"},
    {"travel", "Travel Conditions"},
    {"planner", "Ten-Day Planner"},
};

// The credit first, so that whoever shows only a few links still says where the weather is from.
std::string DemoLinksXml(const City& city, const std::string& base)
{
    // The credit links to the home page at base + "/".
    std::vector<std::pair<std::string, std::string>> links = {{kDemoCredit, base + "/"}};
    for (const LinkPage& page : kLinkPages)
        links.emplace_back(std::string(page.title) + kDemoSuffix,
                           base + "/links/" + page.slug + "/" + city.id);
    return LinksXml(links);
}

std::string Page(const std::string& title, const std::string& body)
{
    // Title and body are inserted as they are, so callers pass ready HTML. The title appears both
    // as the document title and as the heading.
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head>\n<body>\n<h1>" + title + "</h1>\n" + body + "<p><small>" + kDemoCredit +
           ": made-up weather for trying out Daybrook.</small></p>\n</body></html>\n";
}

std::string RequestList(const std::string& base)
{
    // The ampersands are written as &amp; because the addresses are shown inside HTML.
    const std::string keys = Format("par=%s&amp;key=%s", kPartnerId, kAccessKey);
    std::string list = "<h2>Requests</h2>\n<ul>\n";
    list += "<li>" + base + "/weather/local/<i>id</i>?cc=*&amp;" + keys +
            " (current conditions)</li>\n";
    list += "<li>" + base + "/weather/local/<i>id</i>?dayf=10&amp;prod=xoap&amp;" + keys +
            " (ten days)</li>\n";
    list += "<li>" + base + "/weather/local/<i>id</i>?dayd=10&amp;prod=xoap&amp;" + keys +
            " (detailed)</li>\n";
    list += "<li>" + base + "/weather/local/<i>id</i>?hbhf=24&amp;prod=xoap&amp;" + keys +
            " (hourly)</li>\n";
    list += "<li>" + base + "/weather/local/<i>id</i>?link=xoap&amp;prod=xoap&amp;" + keys +
            " (links)</li>\n";
    list += "<li>add &amp;unit=m for metric units</li>\n";
    return list + "<li>" + base + "/search/search?where=<i>city or postal code</i></li>\n</ul>\n";
}

std::string DemoHomePage(const std::string& base)
{
    std::string body =
        "<p><b>" + std::string(kDemoCredit) +
        ".</b> This is <b>daybrook-weatherd --source demo</b>, the local weather service that "
        "comes with Daybrook, making up believable weather for the places below from their "
        "latitude, the season and their climate: the same place, day and hour always give the "
        "same weather. For the real weather start it with <b>--source open-meteo</b>.</p>\n";
    body += RequestList(base);
    body += Format("<h2>Places (%zu)</h2>\n<table>\n", Cities().size());
    for (const City& city : Cities()) {
        // One row per place from Cities(): id, demo name, country and postal code.
        body += Format("<tr><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>\n", city.id,
                       DemoName(city).c_str(), city.country, city.postal);
    }
    return Page("Daybrook Weather Service: demo weather", body + "</table>\n");
}

const char* MoonPhase(std::int64_t now, double& illuminated)
{
    // Age in days since a known new moon, taken modulo the synodic month.
    const double synodic = 29.530588853;
    const double reference = 947182440.0; // a new moon: 2000-01-06 18:14 UTC
    double age = std::fmod((static_cast<double>(now) - reference) / 86400.0, synodic);
    // std::fmod keeps the sign of the dividend, so moments before the reference give a negative
    // age, which this folds into 0 to synodic.
    if (age < 0)
        age += synodic;
    // The lit fraction is (1 - cos)/2 of the phase angle: 0 at age 0 and 1 at half a month.
    illuminated = (1.0 - std::cos(2.0 * 3.14159265358979 * age / synodic)) / 2.0;
    const char* const names[] = {"New Moon",       "Waxing Crescent", "First Quarter",
                                 "Waxing Gibbous", "Full Moon",       "Waning Gibbous",
                                 "Last Quarter",   "Waning Crescent"};
    // Rounds to the nearest eighth of the month, and the modulo wraps the top back to the start.
    // Age 7.4 gives 2.5, truncated to 2, "First Quarter". Age 29 gives 8.36, truncated to 8, so
    // index 0, "New Moon".
    return names[static_cast<int>(age / synodic * 8.0 + 0.5) % 8];
}

std::string LinkPageHtml(const LinkPage& page, const City& city, const Units& units,
                         std::int64_t now)
{
    const LocalTime local = ToLocal(city, now);
    const DayForecast today = ForecastFor(city, local.year, local.month, local.day);
    const std::string title = std::string(page.title) + ": " + DemoName(city);
    std::string body;
    if (std::string_view(page.slug) == "sky") {
        double lit = 0;
        const char* phase = MoonPhase(now, lit);
        body +=
            Format("<p>Sunset %s, sunrise tomorrow about %s.</p>\n",
                   SunText(city, today.sun, false).c_str(), SunText(city, today.sun, true).c_str());
        body +=
            Format("<p>The moon: %s, %d%% lit.</p>\n", phase, static_cast<int>(lit * 100 + 0.5));
        body += "<p>Tonight: " + DemoNarrative(today.night, today, units) + "</p>\n";
    } else if (std::string_view(page.slug) == "travel") {
        const Weather w = WeatherOfHour(city, now);
        body += "<p>Now: " + w.Condition() + ", " + units.Temperature(w.temperature) +
                units.TemperatureUnit() + ", visibility " + units.Distance(w.visibility) +
                (units.metric ? " km" : " mi") + ".</p>\n<ul>\n";
        // Steps of three give four rows, at 1, 4, 7 and 10 hours ahead.
        for (int h = 1; h <= 12; h += 3) {
            const Weather later = WeatherOfHour(city, now + h * 3600LL);
            body += Format("<li>In %d h: %s, chance of precipitation %d%%</li>\n", h,
                           later.Condition().c_str(), later.precipitationChance);
        }
        body += "</ul>\n";
    } else {
        body += "<table>\n";
        // The planner always lists kMaxForecastDays days from the local today, and unlike the XML
        // blocks it does not blank a passed day part.
        for (int d = 0; d < kMaxForecastDays; ++d) {
            const LocalTime date = DateOfDayNumber(DayNumber(local) + d);
            const DayForecast f = ForecastFor(city, date.year, date.month, date.day);
            body += Format("<tr><td>%s %s</td><td>%s</td><td>%s/%s %s</td></tr>\n",
                           WeekdayName(date.dayOfWeek), DateText(date.month, date.day).c_str(),
                           TextOf(f.day.sky).dayText, units.Temperature(f.high).c_str(),
                           units.Temperature(f.low).c_str(), units.TemperatureUnit());
        }
        body += "</table>\n";
    }
    return Page(title, body);
}

} // namespace

std::string DemoName(const City& city)
{
    return city.DisplayName() + kDemoSuffix;
}

WeatherService::WeatherService(ServiceOptions options, std::ostream* log)
    : m_options(std::move(options))
{
    // Only the Open-Meteo source creates this member, and Route uses its presence to decide which
    // source answers.
    if (m_options.source == WeatherSource::OpenMeteo)
        m_openMeteo = std::make_unique<OpenMeteoSource>(m_options, log);
}

WeatherService::~WeatherService() = default;

std::int64_t WeatherService::Now() const
{
    // A fixed clock, together with the deterministic model, makes every answer repeatable.
    return m_options.fixedClock ? m_options.fixedNow : static_cast<std::int64_t>(Clock::UnixNow());
}

std::string WeatherService::AlertTitle(const City& city, std::int64_t now) const
{
    // A forced alert from the options is found by city id and passed through SafeText; otherwise
    // the alert comes from the weather of the hour, and an empty string means none.
    if (const auto forced = m_options.alerts.find(city.id); forced != m_options.alerts.end())
        return SafeText(forced->second);
    return AlertFor(WeatherOfHour(city, now));
}

ServiceAnswer WeatherService::Answer(std::string_view path, const QueryParams& query,
                                     const std::string& base) const
{
    // The time is read once, so every section of one answer describes the same instant.
    return AnswerAt(path, query, base, Now());
}

ServiceAnswer WeatherService::AnswerAt(std::string_view path, const QueryParams& query,
                                       const std::string& base, std::int64_t now) const
{
    ServiceAnswer answer = Route(path, query, base, now);
    // Only XML answers are damaged, errors included, keeping the first third of the body: 300
    // bytes become 100 plus the tail. The explicit length of 8 is needed because the tail holds a
    // zero byte, which would end a C string early.
    if (m_options.garbage && answer.contentType == kXmlType) {
        // A cut-off answer followed by bytes that are no text, as a broken proxy might send.
        answer.body = answer.body.substr(0, answer.body.size() / 3) +
                      std::string("\xFF\xFE\x00\x01\x80<<\x1B", 8);
    }
    return answer;
}

ServiceAnswer WeatherService::Route(std::string_view path, const QueryParams& query,
                                    const std::string& base, std::int64_t now) const
{
    const std::string_view weatherPrefix = "/weather/local/";
    // Partner and key are checked first, so a wrong key gives 403 even when a count is invalid.
    // Counts are checked before the id, so a bad count gives 400 even for an unknown place.
    if (path.starts_with(weatherPrefix)) {
        const std::string_view id = path.substr(weatherPrefix.size());
        const std::string* partner = QueryValue(query, "par");
        const std::string* key = QueryValue(query, "key");
        if (!partner || !key || *partner != kPartnerId || *key != kAccessKey)
            return Error(403, "Invalid partner id or key.");
        WeatherAsk ask;
        std::string error;
        if (!ReadAsk(query, ask, error))
            return Error(400, error);
        // The Open-Meteo source receives the id unchecked; only the demo path looks it up in the
        // gazetteer.
        if (m_openMeteo)
            return m_openMeteo->Weather(id, ask, base, now);
        const City* city = FindCity(id);
        if (!city)
            return Error(404, "Unknown location id.");
        return WeatherAnswer(*city, ask, base, now);
    }
    if (path == "/search/search") {
        const std::string* where = QueryValue(query, "where");
        // A value that is empty or white space only gives 400 instead of an empty search list.
        if (!where || TrimWhiteSpace(*where).empty())
            return Error(400, "Enter a city name or postal code to search for.");
        if (m_openMeteo)
            return m_openMeteo->Search(*where, now);
        std::string xml = "<search>\n";
        for (const City* city : SearchCities(*where))
            xml += Format("  <loc id=\"%s\">%s</loc>\n", city->id, DemoName(*city).c_str());
        return XmlAnswer(200, xml + "</search>\n");
    }
    if (path == "/" || path == "/index.html") {
        if (m_openMeteo)
            return {200, kHtmlType, m_openMeteo->HomePage(RequestList(base))};
        return {200, kHtmlType, DemoHomePage(base)};
    }
    // With Open-Meteo only the weather, search and home paths exist; the alert and link pages are
    // served only by the demo source.
    if (m_openMeteo)
        return Error(404, "Unknown request.");
    // Only the pages below read the unit here; weather requests take it from ReadAsk.
    const Units units{QueryValue(query, "unit") && *QueryValue(query, "unit") == "m"};
    const std::string_view alertPrefix = "/alert/";
    if (path.starts_with(alertPrefix)) {
        // An unknown place under /alert/ falls through to the final 404.
        if (const City* city = FindCity(path.substr(alertPrefix.size()))) {
            const std::string title = AlertTitle(*city, now);
            const std::string body = title.empty()
                                         ? "<p>No severe weather is expected at present.</p>\n"
                                         : "<p><b>" + title + "</b> for " + DemoName(*city) +
                                               ", in force at " + CityClockText(*city, now) +
                                               " local time. Stay informed and take care "
                                               "when you travel.</p>\n";
            return {200, kHtmlType, Page("Severe Weather: " + DemoName(*city), body)};
        }
    }
    const std::string_view linksPrefix = "/links/";
    if (path.starts_with(linksPrefix)) {
        const std::string_view rest = path.substr(linksPrefix.size());
        // The rest must hold a slash: "sky/123" gives slug "sky" and id "123". Without one no page
        // matches and the answer is 404.
        const auto slash = rest.find('/');
        for (const LinkPage& page : kLinkPages) {
            if (slash != std::string_view::npos && rest.substr(0, slash) == page.slug) {
                if (const City* city = FindCity(rest.substr(slash + 1)))
                    return {200, kHtmlType, LinkPageHtml(page, *city, units, now)};
            }
        }
    }
    return Error(404, "Unknown request.");
}

bool WeatherService::ReadAsk(const QueryParams& query, WeatherAsk& ask, std::string& error)
{
    // cc and link below are flags whose value is never read, so cc=* and cc= both ask for current
    // conditions. A count that is missing leaves its field of ask unchanged.
    const std::string* unit = QueryValue(query, "unit");
    ask.metric = unit && *unit == "m";
    ask.current = QueryValue(query, "cc") != nullptr;
    ask.links = QueryValue(query, "link") != nullptr;
    if (const std::string* value = QueryValue(query, "dayf")) {
        // The -1 is stored in ask before the failure is returned, and fields set earlier stay set.
        if ((ask.days = CountValue(*value, kMaxForecastDays)) < 0) {
            error = "The day count must be a whole number from 1 to 10.";
            return false;
        }
    }
    if (const std::string* value = QueryValue(query, "dayd")) {
        if ((ask.detailedDays = CountValue(*value, kMaxForecastDays)) < 0) {
            error = "The day count must be a whole number from 1 to 10.";
            return false;
        }
    }
    if (const std::string* value = QueryValue(query, "hbhf")) {
        if ((ask.hours = CountValue(*value, kMaxForecastHours)) < 0) {
            error = "The hour count must be a whole number from 1 to 48.";
            return false;
        }
    }
    return true;
}

ServiceAnswer WeatherService::WeatherAnswer(const City& city, const WeatherAsk& ask,
                                            const std::string& base, std::int64_t now) const
{
    const Units units{ask.metric};
    // Head and location always come first, and the sections follow a fixed order whatever the
    // order of the query keys.
    std::string xml = "<weather>\n" + HeadXml(units.metric) + DemoLocXml(city, now);
    if (ask.current) {
        xml += DemoCurrentXml(city, units, now);
        // An alert is added only with current conditions, and it links to the /alert/ page that
        // Route serves for this city.
        const std::string alert = AlertTitle(city, now);
        if (!alert.empty())
            xml += AlertXml(alert, base + "/alert/" + city.id);
    }
    // A count of zero or below skips its section.
    if (ask.days > 0)
        xml += DemoDailyXml(city, units, now, ask.days);
    if (ask.detailedDays > 0)
        xml += DemoDetailedXml(city, units, now, ask.detailedDays);
    if (ask.hours > 0)
        xml += DemoHourlyXml(city, units, now, ask.hours);
    if (ask.links)
        xml += DemoLinksXml(city, base);
    return XmlAnswer(200, xml + "</weather>\n");
}

} // namespace daybrook::weatherd
