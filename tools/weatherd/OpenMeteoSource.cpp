// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "OpenMeteoSource.h"

#include "Gazetteer.h"
#include "LocalClock.h"
#include "UpstreamClient.h"
#include "WmoCodes.h"
#include "ZoneRules.h"
#include "platform/HttpClient.h"
#include "platform/SystemTime.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <tuple>

namespace daybrook::weatherd {

namespace {

constexpr std::int64_t kSearchAge = 24 * 60 * 60;
constexpr std::int64_t kPlaceAge = 365LL * 24 * 60 * 60;
constexpr const char* kUnreachable = "The weather source could not be reached.";
constexpr const char* kUnreadable = "The weather source sent an answer that could not be read.";

// Variables of the one forecast request per place: current conditions, then the hours the
// current conditions, the hourly forecast and the day parts are made of, then the days.
constexpr const char* kCurrentVariables =
    "temperature_2m,relative_humidity_2m,apparent_temperature,is_day,weather_code,pressure_msl,"
    "wind_speed_10m,wind_direction_10m,wind_gusts_10m";
constexpr const char* kHourlyVariables =
    "temperature_2m,apparent_temperature,dew_point_2m,relative_humidity_2m,"
    "precipitation_probability,weather_code,is_day,pressure_msl,wind_speed_10m,"
    "wind_direction_10m,wind_gusts_10m,visibility,uv_index";
constexpr const char* kDailyVariables =
    "weather_code,temperature_2m_max,temperature_2m_min,sunrise,sunset";

// Missing values: "N/A" in the elements whose answer form has it (a gust, a day's high and low,
// a part that is over or beyond the data, a narrative); everywhere else the element is left
// empty, since Daybrook adds units and signs to those texts and shows nothing for an empty one.
std::string Rounded(const Reading& value)
{
    return value ? std::to_string(std::lround(*value)) : std::string();
}

std::string RoundedOrNa(const Reading& value)
{
    return value ? std::to_string(std::lround(*value)) : std::string(kNotAvailable);
}

std::int64_t DayNumberOf(const WallTime& time)
{
    return DaysFromCivil(time.year, time.month, time.day);
}

AnswerDate AnswerDateOf(const WallTime& time)
{
    const LocalTime date = DateOfDayNumber(DayNumberOf(time));
    return {date.year, date.month, date.day, date.dayOfWeek};
}

// Temperatures, speeds and pressures are kept in metric units; the answer may want US ones.
struct AskedUnits {
    bool metric = false;

    Reading Temperature(const Reading& celsius) const
    {
        if (!celsius || metric)
            return celsius;
        return *celsius * 9.0 / 5.0 + 32.0;
    }
    Reading Speed(const Reading& kmh) const
    {
        if (!kmh || metric)
            return kmh;
        return *kmh / 1.609344;
    }
    std::string Pressure(const Reading& hPa) const
    {
        if (!hPa)
            return {};
        return metric ? Format("%.1f", *hPa) : Format("%.2f", *hPa * 0.0295300);
    }
    std::string Distance(const Reading& metres) const
    {
        if (!metres)
            return {};
        return Format("%.1f", metric ? *metres / 1000.0 : *metres / 1609.344);
    }
};

// Condition text and icon number for a weather code by day or night; empty for a code the
// table does not know or a missing one.
std::pair<std::string, std::string> ConditionOf(const Reading& code, bool night, bool brief)
{
    Sky sky;
    if (!code || !SkyOfWmoCode(static_cast<int>(std::lround(*code)), sky))
        return {};
    const SkyText& text = TextOf(sky);
    const char* condition =
        brief ? (night ? text.nightBrief : text.brief) : (night ? text.nightText : text.dayText);
    return {condition, std::to_string(night ? text.nightIcon : text.dayIcon)};
}

// Wind speed and direction texts, the speed already in the asked unit.
std::pair<std::string, std::string> WindOf(const Reading& speed, const Reading& direction)
{
    if (!speed)
        return {};
    if (std::lround(*speed) == 0)
        return {"calm", "CALM"};
    return {std::to_string(std::lround(*speed)),
            direction ? CompassText(static_cast<int>(std::lround(*direction))) : ""};
}

std::string PlaceName(const GeoPlace& place)
{
    std::string name = place.name;
    if (!place.admin1.empty() && place.admin1 != place.name)
        name += ", " + place.admin1;
    if (!place.country.empty())
        name += ", " + place.country;
    return SafeText(name);
}

// The clock on the wall at the place: the rules of its time zone when they are known, else the
// demo city's rules, else the one offset the answer was made with.
class PlaceClock {
public:
    PlaceClock(std::shared_ptr<const ZoneRules> zone, const City* city, int fixedOffset)
        : m_zone(std::move(zone)), m_city(city), m_fixedOffset(fixedOffset)
    {
    }

    int OffsetAt(std::int64_t moment) const
    {
        if (m_zone)
            return m_zone->OffsetAt(moment);
        if (m_city)
            return UtcOffsetAt(*m_city, moment) * 60;
        return m_fixedOffset;
    }
    // Seconds of the local wall time, counted as if it were UTC.
    std::int64_t WallAt(std::int64_t moment) const { return moment + OffsetAt(moment); }
    WallTime Wall(std::int64_t moment) const { return WallTimeAt(WallAt(moment)); }

private:
    std::shared_ptr<const ZoneRules> m_zone;
    const City* m_city;
    int m_fixedOffset;
};

// One answer of Open-Meteo turned into the service's texts, every time in the place's real
// local time.
class ForecastWriter {
public:
    ForecastWriter(const OpenMeteoForecast& forecast, const PlaceClock& clock, bool metric,
                   std::int64_t now)
        : m_f(forecast), m_clock(clock), m_units{metric}, m_now(now), m_local(clock.Wall(now))
    {
        m_hourWall.reserve(m_f.hours.size());
        for (const ForecastHour& hour : m_f.hours)
            m_hourWall.push_back(m_clock.WallAt(hour.time));
    }

    std::string Loc(const std::string& id, const std::string& name) const
    {
        const ForecastDay* today = Day(0);
        return LocXml(id, name, today ? ClockOf(today->sunrise) : "",
                      today ? ClockOf(today->sunset) : "");
    }

    std::string Current() const
    {
        CurrentBlock block;
        if (!m_f.hasCurrent)
            return CurrentXml(block);
        const ForecastCurrent& c = m_f.current;
        const WallTime time = m_clock.Wall(c.time);
        block.lsup = UpdateText(time.year, time.month, time.day, time.hour, time.minute);
        block.tmp = Rounded(m_units.Temperature(c.temperature));
        block.flik = Rounded(m_units.Temperature(c.apparent));
        std::tie(block.t, block.icon) = ConditionOf(c.code, IsNight(c.time, c.isDay), false);
        const ForecastHour* hour = HourHolding(c.time);
        block.pressure = m_units.Pressure(c.pressure);
        if (c.pressure)
            block.trend = PressureTrend(hour);
        std::tie(block.windSpeed, block.windDirection) =
            WindOf(m_units.Speed(c.windSpeed), c.windDirection);
        block.windGust = RoundedOrNa(m_units.Speed(c.windGust));
        block.hmid = Rounded(c.humidity);
        if (hour) {
            block.vis = m_units.Distance(hour->visibility);
            if (hour->uvIndex) {
                const int uv = static_cast<int>(std::lround(*hour->uvIndex));
                block.uvIndex = std::to_string(uv);
                block.uvText = UvText(uv);
            }
            block.dewp = Rounded(m_units.Temperature(hour->dewPoint));
        }
        return CurrentXml(block);
    }

    std::string Daily(int count) const
    {
        std::vector<DayBlock> days;
        for (int d = 0; d < count; ++d) {
            const ForecastDay* day = Day(d);
            if (!day)
                break;
            const bool passed = d == 0 && m_local.hour >= 15;
            const DayParts parts = PartsOf(*day);
            const HighLow temperatures = HighLowOf(*day, parts);
            DayBlock block;
            block.date = AnswerDateOf(day->date);
            block.hi = passed ? kNotAvailable : RoundedOrNa(temperatures.high);
            block.low = RoundedOrNa(temperatures.low);
            block.sunr = ClockOf(day->sunrise);
            block.suns = ClockOf(day->sunset);
            block.day = passed ? PartBlock::Missing(false) : PartOf(parts.day, *day);
            block.night = PartOf(parts.night, *day);
            days.push_back(block);
        }
        return DailyXml(UpdateNow(), days);
    }

    std::string Detailed(int count) const
    {
        std::vector<DetailBlock> days;
        for (int d = 0; d < count; ++d) {
            const ForecastDay* day = Day(d);
            if (!day)
                break;
            const bool passed = d == 0 && m_local.hour >= 15;
            const DayParts parts = PartsOf(*day);
            const HighLow temperatures = HighLowOf(*day, parts);
            days.push_back(
                {AnswerDateOf(day->date),
                 passed ? kNotAvailable : NarrativeOf(parts.day, *day, temperatures.high),
                 NarrativeOf(parts.night, *day, temperatures.low)});
        }
        return DetailedXml(UpdateNow(), days);
    }

    std::string Hourly(int count) const
    {
        std::vector<HourBlock> hours;
        // The hours after the present one: each is a moment an hour after the one before, so
        // the clock skips an hour on the night it goes forward and shows one twice on the
        // night it goes back.
        const std::int64_t thisHourStart = m_now - (m_clock.WallAt(m_now) % 3600 + 3600) % 3600;
        for (std::size_t h = 0; h < m_f.hours.size() && hours.size() < std::size_t(count); ++h) {
            const ForecastHour& hour = m_f.hours[h];
            if (hour.time <= thisHourStart)
                continue;
            HourBlock block;
            block.clockHour = WallTimeAt(m_hourWall[h]).hour;
            block.tmp = Rounded(m_units.Temperature(hour.temperature));
            block.flik = Rounded(m_units.Temperature(hour.apparent));
            block.dewp = Rounded(m_units.Temperature(hour.dewPoint));
            std::tie(block.t, block.icon) =
                ConditionOf(hour.code, IsNight(hour.time, hour.isDay), false);
            std::tie(block.windSpeed, block.windDirection) =
                WindOf(m_units.Speed(hour.windSpeed), hour.windDirection);
            block.ppcp = Rounded(hour.precipitationChance);
            block.hmid = Rounded(hour.humidity);
            hours.push_back(block);
        }
        return HourlyXml(UpdateNow(), hours);
    }

private:
    // What a day or night part is made of: its hours by the place's clock (day 7:00 to 19:00,
    // night 19:00 to 7:00 the next morning) as far as the answer holds them.
    struct PartHours {
        bool night = false;
        std::vector<const ForecastHour*> hours;
    };
    struct DayParts {
        PartHours day;
        PartHours night;
    };
    struct HighLow {
        Reading high;
        Reading low;
    };

    std::string UpdateNow() const
    {
        return UpdateText(m_local.year, m_local.month, m_local.day, m_local.hour, m_local.minute);
    }

    std::string ClockOf(const std::optional<std::int64_t>& moment) const
    {
        if (!moment)
            return {};
        const WallTime time = m_clock.Wall(*moment);
        return ClockText(time.hour, time.minute);
    }

    // The day d days after the place's today, or nullptr.
    const ForecastDay* Day(int d) const
    {
        const std::int64_t wanted = DayNumberOf(m_local) + d;
        for (const ForecastDay& day : m_f.days) {
            if (DayNumberOf(day.date) == wanted)
                return &day;
        }
        return nullptr;
    }

    // The hour of the answer that holds the moment, or nullptr.
    const ForecastHour* HourHolding(std::int64_t moment) const
    {
        for (const ForecastHour& hour : m_f.hours) {
            if (hour.time <= moment && moment < hour.time + 3600)
                return &hour;
        }
        return nullptr;
    }

    // Night by the answer's is_day when it has one, else by the day's sunrise and sunset, else
    // outside 7:00 to 19:00.
    bool IsNight(std::int64_t moment, const Reading& isDay) const
    {
        if (isDay)
            return *isDay == 0;
        const WallTime wall = m_clock.Wall(moment);
        for (const ForecastDay& day : m_f.days) {
            if (DayNumberOf(day.date) == DayNumberOf(wall) && day.sunrise && day.sunset)
                return moment < *day.sunrise || moment >= *day.sunset;
        }
        return wall.hour < 7 || wall.hour >= 19;
    }

    PartHours Part(const ForecastDay& day, bool night) const
    {
        PartHours part;
        part.night = night;
        const std::int64_t start = WallSeconds(day.date) + (night ? 19 : 7) * 3600LL;
        for (std::size_t h = 0; h < m_f.hours.size(); ++h) {
            if (m_hourWall[h] >= start && m_hourWall[h] < start + 12 * 3600LL)
                part.hours.push_back(&m_f.hours[h]);
        }
        return part;
    }

    DayParts PartsOf(const ForecastDay& day) const { return {Part(day, false), Part(day, true)}; }

    // The one rule for a day's high and low, which the ten-day forecast, the detailed texts and
    // (through the ten-day answer) the month view all show: the high is the highest
    // temperature of the day part, the low the lowest of the night after it. Only an answer
    // without hours falls back on its own daily figures.
    HighLow HighLowOf(const ForecastDay& day, const DayParts& parts) const
    {
        const auto temperature = [](const ForecastHour& h) { return h.temperature; };
        HighLow result{Extreme(parts.day, temperature, true),
                       Extreme(parts.night, temperature, false)};
        if (m_f.hours.empty())
            result = {day.high, day.low};
        return {m_units.Temperature(result.high), m_units.Temperature(result.low)};
    }

    // The part's worst weather: the higher WMO codes are the wetter and stormier ones.
    static Reading PartCode(const PartHours& part, const ForecastDay& day)
    {
        Reading code;
        for (const ForecastHour* hour : part.hours) {
            if (hour->code && (!code || *hour->code > *code))
                code = hour->code;
        }
        return code ? code : (part.night ? Reading() : day.code);
    }

    template <typename Pick>
    static Reading Mean(const PartHours& part, Pick pick)
    {
        double sum = 0;
        int count = 0;
        for (const ForecastHour* hour : part.hours) {
            if (const Reading value = pick(*hour)) {
                sum += *value;
                ++count;
            }
        }
        return count > 0 ? Reading(sum / count) : Reading();
    }

    template <typename Pick>
    static Reading Extreme(const PartHours& part, Pick pick, bool highest)
    {
        Reading result;
        for (const ForecastHour* hour : part.hours) {
            if (const Reading value = pick(*hour);
                value && (!result || (highest ? *value > *result : *value < *result)))
                result = value;
        }
        return result;
    }

    static Reading MiddleDirection(const PartHours& part)
    {
        return part.hours.empty() ? Reading() : part.hours[part.hours.size() / 2]->windDirection;
    }

    PartBlock PartOf(const PartHours& part, const ForecastDay& day) const
    {
        // Without hours a day part still has the day's weather code; a part without any is
        // missing as a whole, so that Daybrook shows the night part instead of the day's.
        const Reading code = PartCode(part, day);
        if ((part.hours.empty() && (part.night || !m_f.hours.empty())) || !code)
            return PartBlock::Missing(part.night);
        PartBlock block;
        block.night = part.night;
        std::tie(block.t, block.icon) = ConditionOf(code, part.night, false);
        block.bt = ConditionOf(code, part.night, true).first;
        std::tie(block.windSpeed, block.windDirection) =
            WindOf(m_units.Speed(Mean(part, [](const ForecastHour& h) { return h.windSpeed; })),
                   MiddleDirection(part));
        block.ppcp = Rounded(Extreme(
            part, [](const ForecastHour& h) { return h.precipitationChance; }, true));
        block.hmid = Rounded(Mean(part, [](const ForecastHour& h) { return h.humidity; }));
        return block;
    }

    std::string NarrativeOf(const PartHours& part, const ForecastDay& day,
                            const Reading& temperature) const
    {
        const Reading code = PartCode(part, day);
        Sky sky;
        if (part.hours.empty() || !code || !temperature ||
            !SkyOfWmoCode(static_cast<int>(std::lround(*code)), sky))
            return kNotAvailable;
        NarrativeInput in;
        const SkyText& text = TextOf(sky);
        in.condition = part.night ? text.nightText : text.dayText;
        in.night = part.night;
        in.temperature = std::to_string(std::lround(*temperature));
        in.metric = m_units.metric;
        if (const Reading speed =
                m_units.Speed(Mean(part, [](const ForecastHour& h) { return h.windSpeed; }))) {
            in.speed = std::lround(*speed);
            const Reading direction = MiddleDirection(part);
            in.direction = direction ? CompassText(static_cast<int>(std::lround(*direction))) : "";
            if (!direction && in.speed >= (m_units.metric ? 10 : 5))
                in.speed = -1;
        }
        const Reading chance = Extreme(
            part, [](const ForecastHour& h) { return h.precipitationChance; }, true);
        in.precipitationChance = chance ? static_cast<int>(std::lround(*chance)) : 0;
        in.precipitationWord = PrecipitationWordOf(sky);
        return Narrative(in);
    }

    // The change of pressure over the three hours before hour, from the hourly pressures.
    std::string PressureTrend(const ForecastHour* hour) const
    {
        if (!hour || !hour->pressure)
            return {};
        const std::size_t index = static_cast<std::size_t>(hour - m_f.hours.data());
        const ForecastHour* before = index >= 3 ? hour - 3 : nullptr;
        if (!before || !before->pressure || hour->time - before->time != 3 * 3600)
            return {};
        return PressureTrendText(*hour->pressure - *before->pressure);
    }

    const OpenMeteoForecast& m_f;
    const PlaceClock& m_clock;
    const AskedUnits m_units;
    const std::int64_t m_now;
    const WallTime m_local;               // the place's wall-clock time now
    std::vector<std::int64_t> m_hourWall; // each hour's local wall time, as WallSeconds
};

ServiceAnswer ErrorAnswer(int status, const std::string& message)
{
    return {status, kXmlType, ErrorXml(message)};
}

// Our answer when the upstream gave none that can be used.
ServiceAnswer UpstreamError(const UpstreamCache::Entry& entry)
{
    return ErrorAnswer(entry.error == kUnreachable ? 503 : 502, entry.error);
}

// A usable forecast may still give some variable in a unit not known here: reason then says
// which, for the log.
JsonOutcome CheckForecast(const std::string& body, std::string& reason)
{
    OpenMeteoForecast forecast;
    const JsonOutcome outcome = ReadForecast(body, forecast, reason);
    if (outcome == JsonOutcome::Good) {
        for (const std::string& problem : forecast.unitProblems)
            reason += (reason.empty() ? "" : "; ") + problem;
    }
    return outcome;
}

JsonOutcome CheckSearch(const std::string& body, std::string& reason)
{
    std::vector<GeoPlace> places;
    return ReadSearch(body, places, reason);
}

JsonOutcome CheckPlace(const std::string& body, std::string& reason)
{
    GeoPlace place;
    return ReadPlace(body, place, reason);
}

} // namespace

OpenMeteoSource::OpenMeteoSource(const ServiceOptions& options, std::ostream* log)
    : m_forecastUrl(options.forecastUrl + "/v1/forecast"),
      m_geocodingUrl(options.geocodingUrl + "/v1"), m_timeoutMs(options.upstreamTimeoutMs),
      m_cache(options.cacheFolder.empty() ? DefaultCacheFolder() : options.cacheFolder), m_log(log)
{
}

void OpenMeteoSource::Log(const std::string& line)
{
    if (!m_log)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    std::lock_guard lock(m_logMutex);
    *m_log << stamp << " upstream " << line << "\n" << std::flush;
}

UpstreamCache::Entry OpenMeteoSource::Fetch(const std::string& key, const std::string& url,
                                            std::int64_t maxAge, std::int64_t now,
                                            JsonOutcome (*check)(const std::string&, std::string&))
{
    return m_cache.Get(key, maxAge, now, [&]() {
        const UpstreamReply reply = UpstreamGet(url, m_timeoutMs);
        if (!reply.reached) {
            Log(Format("GET %s failed after %ld ms: %s", url.c_str(), reply.milliseconds,
                       reply.error.c_str()));
            return UpstreamCache::Entry{false, {}, kUnreachable};
        }
        Log(Format("GET %s %ld %zu bytes %ld ms", url.c_str(), reply.status, reply.body.size(),
                   reply.milliseconds));
        std::string reason;
        const JsonOutcome outcome = check(reply.body, reason);
        if (outcome == JsonOutcome::Good && reply.status == 200) {
            if (!reason.empty())
                Log("answer of " + url + ": " + reason);
            return UpstreamCache::Entry{true, reply.body, {}};
        }
        if (outcome == JsonOutcome::Refused)
            return UpstreamCache::Entry{
                false, {}, "The weather source refused the request: " + reason};
        if (reply.status == 404)
            Log("GET " + url +
                " found nothing there (404): check the address given with --forecast-url or "
                "--geocoding-url");
        else if (reply.status == 200)
            Log("unusable answer from " + url + ": " + reason);
        if (reply.status != 200)
            return UpstreamCache::Entry{
                false, {}, Format("The weather source answered with status %ld.", reply.status)};
        return UpstreamCache::Entry{false, {}, kUnreadable};
    });
}

std::string OpenMeteoSource::ForecastUrl(const Place& place, bool metric) const
{
    // past_days gives the hours before today's first for the pressure trend; eleven forecast
    // days give ten days and the night after the tenth.
    return m_forecastUrl +
           Format("?latitude=%.4f&longitude=%.4f", place.latitude, place.longitude) +
           "&current=" + kCurrentVariables + "&hourly=" + kHourlyVariables +
           "&daily=" + kDailyVariables + "&timezone=auto&past_days=1&forecast_days=11" +
           (metric ? "&temperature_unit=celsius&wind_speed_unit=kmh&precipitation_unit=mm"
                   : "&temperature_unit=fahrenheit&wind_speed_unit=mph&precipitation_unit=inch");
}

bool OpenMeteoSource::FindPlace(std::string_view id, std::int64_t now, Place& place,
                                ServiceAnswer& error)
{
    if (const City* city = FindCity(id)) {
        place = {city->id, city->DisplayName(), city->latitude, city->longitude, {}, city};
        return true;
    }
    const std::string_view digits = id.substr(std::min(id.size(), std::size_t{2}));
    if (!StartsWithIgnoreCase(id, kGeocodingIdPrefix) || digits.empty() || digits.size() > 12 ||
        digits.front() == '0' || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        })) {
        error = ErrorAnswer(404, "Unknown location id.");
        return false;
    }
    // A place found by a search was kept then; any other is looked up once and kept.
    const std::string key = "place-" + std::string(digits);
    const UpstreamCache::Entry entry =
        Fetch(key, m_geocodingUrl + "/get?id=" + std::string(digits) + "&language=en", kPlaceAge,
              now, CheckPlace);
    GeoPlace found;
    std::string reason;
    if (!entry.ok || ReadPlace(entry.body, found, reason) != JsonOutcome::Good) {
        error =
            entry.error.starts_with("The weather source refused")
                ? ErrorAnswer(404, "Unknown location id.")
                : UpstreamError(entry.ok ? UpstreamCache::Entry{false, {}, kUnreadable} : entry);
        return false;
    }
    place = {kGeocodingIdPrefix + std::to_string(found.id),
             PlaceName(found),
             found.latitude,
             found.longitude,
             found.timezone,
             nullptr};
    return true;
}

ServiceAnswer OpenMeteoSource::Weather(std::string_view id, const WeatherAsk& ask,
                                       const std::string& base, std::int64_t now)
{
    Place place;
    ServiceAnswer error;
    if (!FindPlace(id, now, place, error))
        return error;
    std::string xml = "<weather>\n" + HeadXml(ask.metric);
    const bool wantsWeather = ask.current || ask.days > 0 || ask.detailedDays > 0 || ask.hours > 0;
    if (wantsWeather) {
        const std::string key = "forecast-" + place.id + (ask.metric ? "-metric" : "-us");
        const UpstreamCache::Entry entry =
            Fetch(key, ForecastUrl(place, ask.metric), ask.current ? kCurrentAge : kForecastAge,
                  now, CheckForecast);
        if (!entry.ok)
            return UpstreamError(entry);
        OpenMeteoForecast forecast;
        std::string reason;
        if (ReadForecast(entry.body, forecast, reason) != JsonOutcome::Good)
            return ErrorAnswer(502, kUnreadable);
        // The answer's zone, else the one the place was found with, else the demo city's rules.
        std::shared_ptr<const ZoneRules> zone = ZoneRules::Find(forecast.timezone);
        if (!zone)
            zone = ZoneRules::Find(place.zone);
        const PlaceClock clock(zone, place.city, forecast.utcOffsetSeconds);
        const ForecastWriter writer(forecast, clock, ask.metric, now);
        xml += writer.Loc(place.id, place.name);
        if (ask.current)
            xml += writer.Current();
        if (ask.days > 0)
            xml += writer.Daily(ask.days);
        if (ask.detailedDays > 0)
            xml += writer.Detailed(ask.detailedDays);
        if (ask.hours > 0)
            xml += writer.Hourly(ask.hours);
    } else {
        xml += LocXml(place.id, place.name, "", "");
    }
    if (ask.links)
        xml += LinksXml({{kOpenMeteoCredit, "https://open-meteo.com/"},
                         {"Daybrook weather service", base + "/"}});
    return {200, kXmlType, XmlDocumentText(xml + "</weather>\n")};
}

ServiceAnswer OpenMeteoSource::Search(const std::string& where, std::int64_t now)
{
    const std::string text = ToLowerAscii(TrimWhiteSpace(where));
    std::uint64_t hash = 1469598103934665603ULL;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    const UpstreamCache::Entry entry =
        Fetch(Format("search-%016llx", static_cast<unsigned long long>(hash)),
              m_geocodingUrl + "/search?name=" + PercentEncode(text) +
                  "&count=10&language=en&format=json",
              kSearchAge, now, CheckSearch);
    std::vector<GeoPlace> places;
    std::string reason;
    if (!entry.ok)
        return UpstreamError(entry);
    if (ReadSearch(entry.body, places, reason) != JsonOutcome::Good)
        return ErrorAnswer(502, kUnreadable);
    std::string xml = "<search>\n";
    for (const GeoPlace& place : places) {
        // Kept so that the weather of a chosen place needs no look-up.
        m_cache.Store("place-" + std::to_string(place.id), now, PlaceJson(place));
        xml += Format("  <loc id=\"%s%lld\">%s</loc>\n", kGeocodingIdPrefix, place.id,
                      PlaceName(place).c_str());
    }
    return {200, kXmlType, XmlDocumentText(xml + "</search>\n")};
}

std::string OpenMeteoSource::HomePage(const std::string& requests) const
{
    std::string body =
        "<p>This is <b>daybrook-weatherd --source open-meteo</b>, the local weather service that "
        "comes with Daybrook, passing on the real weather: <a href=\"https://open-meteo.com/\">" +
        std::string(kOpenMeteoCredit) +
        "</a> (CC BY 4.0). Current conditions are asked for at most every ten minutes and "
        "forecasts every hour per place; the answers are kept in " +
        SafeText(m_cache.Folder()) +
        ".</p>\n<p>Places are found by name or postal code through Open-Meteo's geocoding; their "
        "ids are OM and the geocoding id. The ids of the demo places (US0001, GB0001, ...) work "
        "too. This source has no severe-weather alerts.</p>\n";
    body += requests;
    const std::string title = "Daybrook Weather Service: Open-Meteo";
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head>\n<body>\n<h1>" + title + "</h1>\n" + body + "</body></html>\n";
}

} // namespace daybrook::weatherd
