// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "OpenMeteoJson.h"

#include "calendar/DateUtils.h"
#include "platform/SystemTime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace daybrook::weatherd {

namespace {

using nlohmann::json;

// The answer as a JSON object, or a discarded value: parsing never throws.
json ParseObject(const std::string& text)
{
    json value = json::parse(text, nullptr, false);
    // A valid array or number also becomes discarded, so callers need only test is_discarded().
    return value.is_object() ? value : json(json::value_t::discarded);
}

bool Refusal(const json& answer, std::string& reason)
{
    const auto error = answer.find("error");
    // Only a boolean true counts as a refusal; "error": 1 or a missing field does not, and reason
    // is then left untouched.
    if (error == answer.end() || !error->is_boolean() || !error->get<bool>())
        return false;
    const auto text = answer.find("reason");
    reason =
        text != answer.end() && text->is_string() ? text->get<std::string>() : "no reason given";
    return true;
}

Reading NumberAt(const json& block, const char* name)
{
    const auto value = block.find(name);
    // Integers are read as doubles too; a number written as a string counts as missing.
    if (value == block.end() || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

// Element index of the array block[name]; nothing for null, a missing array or a short one.
Reading NumberAt(const json& block, const char* name, std::size_t index)
{
    const auto array = block.find(name);
    if (array == block.end() || !array->is_array() || index >= array->size() ||
        !(*array)[index].is_number())
        return std::nullopt;
    return (*array)[index].get<double>();
}

std::optional<WallTime> TimeAt(const json& block, const char* name, std::size_t index)
{
    const auto array = block.find(name);
    WallTime time;
    // Missing unless the element is a string that ParseWallTime accepts, either date-only or with
    // a time.
    if (array == block.end() || !array->is_array() || index >= array->size() ||
        !(*array)[index].is_string() || !ParseWallTime((*array)[index].get<std::string>(), time))
        return std::nullopt;
    return time;
}

std::string TextAt(const json& object, const char* name)
{
    const auto value = object.find(name);
    // An absent name and an empty string both give "", so ReadGeoPlace's name check rejects both.
    return value != object.end() && value->is_string() ? value->get<std::string>() : "";
}

bool ReadGeoPlace(const json& object, GeoPlace& place)
{
    if (!object.is_object())
        return false;
    const auto id = object.find("id");
    const Reading latitude = NumberAt(object, "latitude");
    const Reading longitude = NumberAt(object, "longitude");
    // The id must be a JSON integer (a fractional one fails) and the coordinates must lie within
    // ±90 and ±180.
    if (id == object.end() || !id->is_number_integer() || !latitude || !longitude ||
        *latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180)
        return false;
    // From here place is written, so a false return below still leaves it partly filled.
    place.id = id->get<long long>();
    place.name = TextAt(object, "name");
    place.admin1 = TextAt(object, "admin1");
    place.country = TextAt(object, "country");
    place.timezone = TextAt(object, "timezone");
    place.latitude = *latitude;
    place.longitude = *longitude;
    // Ids of 0 or below and places without a name are rejected.
    return place.id > 0 && !place.name.empty();
}

bool Digits(const std::string& text, std::size_t at, std::size_t count, int& value)
{
    value = 0;
    // The caller keeps at + count within text, and ParseWallTime checks the length first; on a
    // non-digit, value holds the digits read so far.
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// What a variable measures, for reading it in the unit the answer gives.
enum class Kind { Plain, Temperature, Speed, Pressure, Distance, Precipitation };

// The factor and offset from a unit to the one kept for its kind; false for a unit not known.
bool ToKeptUnit(Kind kind, const std::string& unit, double& factor, double& offset)
{
    struct Unit {
        Kind kind;
        const char* name;
        double factor;
        double offset;
    };
    // Names match exactly and only within a kind: "m" is a distance, never a speed, and "mp/h" and
    // "mph" are both accepted. In the F row, 212 × 5/9 − 160/9 gives 100.
    static const Unit kUnits[] = {
        {Kind::Temperature,
         "\xC2\xB0"
         "C",
         1, 0},
        {Kind::Temperature,
         "\xC2\xB0"
         "F",
         5.0 / 9.0, -32.0 * 5.0 / 9.0},
        {Kind::Speed, "km/h", 1, 0},
        {Kind::Speed, "m/s", 3.6, 0},
        {Kind::Speed, "mp/h", 1.609344, 0},
        {Kind::Speed, "mph", 1.609344, 0},
        {Kind::Speed, "kn", 1.852, 0},
        {Kind::Pressure, "hPa", 1, 0},
        {Kind::Pressure, "mb", 1, 0},
        {Kind::Pressure, "inHg", 33.8639, 0},
        {Kind::Distance, "m", 1, 0},
        {Kind::Distance, "km", 1000, 0},
        {Kind::Distance, "ft", 0.3048, 0},
        {Kind::Distance, "mi", 1609.344, 0},
        {Kind::Precipitation, "mm", 1, 0},
        {Kind::Precipitation, "cm", 10, 0},
        {Kind::Precipitation, "inch", 25.4, 0},
    };
    // A linear search in which the first row of the kind with that name wins.
    for (const Unit& known : kUnits) {
        if (known.kind == kind && unit == known.name) {
            factor = known.factor;
            offset = known.offset;
            return true;
        }
    }
    return false;
}

// Reads the variables of one block with the units its "..._units" object names.
class UnitReader {
public:
    // One reader serves one block; every converted read looks up its unit under the variable's own
    // name in the units object.
    UnitReader(const json& answer, const char* unitsName, std::vector<std::string>& problems)
        : m_unitsName(unitsName), m_problems(problems)
    {
        const auto units = answer.find(unitsName);
        // Without an object of that name m_units stays null; every converted variable that has a
        // value then sees the unit "", which no row has, so it is reported and missing.
        if (units != answer.end() && units->is_object())
            m_units = &*units;
    }

    // block[name] (or its element index), converted to the kept unit.
    Reading Read(const json& block, const char* name, Kind kind,
                 std::optional<std::size_t> index = std::nullopt) const
    {
        const Reading value = index ? NumberAt(block, name, *index) : NumberAt(block, name);
        // Plain variables are never converted, and a missing value records no unit problem.
        if (!value || kind == Kind::Plain)
            return value;
        const std::string unit = m_units ? TextAt(*m_units, name) : std::string();
        double factor = 1;
        double offset = 0;
        if (!ToKeptUnit(kind, unit, factor, offset)) {
            const std::string problem = std::string(m_unitsName) + " gives " + name +
                                        " in the unknown unit \"" + unit +
                                        "\"; its values are shown as missing";
            // An hourly variable is read once per hour, so this check keeps one line per block and
            // variable.
            if (std::find(m_problems.begin(), m_problems.end(), problem) == m_problems.end())
                m_problems.push_back(problem);
            return std::nullopt;
        }
        // For example, 10 in "m/s" gives 36 km/h.
        return *value * factor + offset;
    }

private:
    // The reader holds the name by pointer and the problem list by reference, so both must outlive
    // it; the call sites pass string literals and the forecast's own list.
    const char* m_unitsName;
    const json* m_units = nullptr;
    std::vector<std::string>& m_problems;
};

} // namespace

std::int64_t WallSeconds(const WallTime& time)
{
    // For example, 1970-01-02 01:00 gives 86400 + 3600 = 90000.
    return DaysFromCivil(time.year, time.month, time.day) * 86400 + time.hour * 3600LL +
           time.minute * 60LL;
}

WallTime WallTimeAt(std::int64_t wallSeconds)
{
    // Floor division: -60 gives day -1 and second 86340, so 23:59 on 1969-12-31.
    const std::int64_t day = wallSeconds >= 0 ? wallSeconds / 86400 : (wallSeconds - 86399) / 86400;
    const std::int64_t second = wallSeconds - day * 86400;
    WallTime time;
    CivilFromDays(day, time.year, time.month, time.day);
    time.hour = static_cast<int>(second / 3600);
    time.minute = static_cast<int>(second % 3600 / 60);
    return time;
}

bool ParseWallTime(const std::string& text, WallTime& time)
{
    // The length test comes first so that indexes 4 and 7 exist; only the 10-character date and
    // the 16-character date with hours and minutes pass, so seconds or a zone suffix fail.
    if ((text.size() != 10 && text.size() != 16) || text[4] != '-' || text[7] != '-')
        return false;
    WallTime t;
    // DaysInMonth rejects dates such as the 31st of April, or the 29th of February in a common
    // year.
    if (!Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) || !Digits(text, 8, 2, t.day) ||
        t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.month, t.year))
        return false;
    if (text.size() == 16 && (text[10] != 'T' || text[13] != ':' || !Digits(text, 11, 2, t.hour) ||
                              !Digits(text, 14, 2, t.minute) || t.hour > 23 || t.minute > 59))
        return false;
    // time is written only on success; a date-only text leaves hour and minute at 0.
    time = t;
    return true;
}

JsonOutcome ReadForecast(const std::string& text, OpenMeteoForecast& forecast, std::string& reason)
{
    // The checks run in order: complete JSON, refusal, UTC offset, block shapes, then at least one
    // block. forecast is untouched on every failure because f is moved into it only at the end.
    const json answer = ParseObject(text);
    if (answer.is_discarded()) {
        reason = "the answer is not complete JSON";
        return JsonOutcome::Unreadable;
    }
    if (Refusal(answer, reason))
        return JsonOutcome::Refused;
    const auto offset = answer.find("utc_offset_seconds");
    if (offset == answer.end() || !offset->is_number_integer() ||
        std::abs(offset->get<std::int64_t>()) > 18 * 3600) {
        reason = "the answer has no UTC offset";
        return JsonOutcome::Unreadable;
    }
    // A block may be missing or null; one that is there must have its shape.
    bool wrongShape = false;
    const auto block = [&](const char* name, bool timed) -> const json* {
        const auto found = answer.find(name);
        if (found == answer.end() || found->is_null())
            return nullptr;
        // hourly and daily also need a "time" array; all three blocks are looked up before
        // wrongShape is tested, so one bad block fails the whole answer.
        if (!found->is_object() ||
            (timed && (!found->contains("time") || !found->at("time").is_array()))) {
            wrongShape = true;
            return nullptr;
        }
        return &*found;
    };
    const json* current = block("current", false);
    const json* hourly = block("hourly", true);
    const json* daily = block("daily", true);
    if (wrongShape) {
        reason = "the answer has a forecast block in the wrong shape";
        return JsonOutcome::Unreadable;
    }
    if (!current && !hourly && !daily) {
        reason = "the answer lacks the forecast blocks";
        return JsonOutcome::Unreadable;
    }
    OpenMeteoForecast f;
    f.utcOffsetSeconds = offset->get<int>();
    f.timezone = TextAt(answer, "timezone");
    const auto moment = [&](const WallTime& wall) {
        // The answer writes wall times with its one offset: with utc_offset_seconds 3600, 12:00
        // becomes 11:00 UTC.
        return WallSeconds(wall) - f.utcOffsetSeconds;
    };

    if (current) {
        WallTime time;
        // The current block cannot be used without its time, but each of its other variables may
        // be missing.
        if (!ParseWallTime(TextAt(*current, "time"), time)) {
            reason = "the answer has no time for the current conditions";
            return JsonOutcome::Unreadable;
        }
        const UnitReader units(answer, "current_units", f.unitProblems);
        f.hasCurrent = true;
        ForecastCurrent& c = f.current;
        c.time = moment(time);
        c.temperature = units.Read(*current, "temperature_2m", Kind::Temperature);
        c.apparent = units.Read(*current, "apparent_temperature", Kind::Temperature);
        c.humidity = units.Read(*current, "relative_humidity_2m", Kind::Plain);
        c.isDay = units.Read(*current, "is_day", Kind::Plain);
        c.code = units.Read(*current, "weather_code", Kind::Plain);
        c.pressure = units.Read(*current, "pressure_msl", Kind::Pressure);
        c.windSpeed = units.Read(*current, "wind_speed_10m", Kind::Speed);
        c.windDirection = units.Read(*current, "wind_direction_10m", Kind::Plain);
        c.windGust = units.Read(*current, "wind_gusts_10m", Kind::Speed);
    }

    if (hourly) {
        const json& h = *hourly;
        const UnitReader units(answer, "hourly_units", f.unitProblems);
        // The time array sets the number of hours; a shorter variable array gives empty readings
        // for the hours it lacks.
        for (std::size_t i = 0; i < h.at("time").size(); ++i) {
            const std::optional<WallTime> time = TimeAt(h, "time", i);
            if (!time) {
                reason = "the answer has an hour without a time";
                return JsonOutcome::Unreadable;
            }
            ForecastHour hour;
            hour.time = moment(*time);
            // Hours must strictly increase, so a repeated hour fails the whole answer.
            if (!f.hours.empty() && hour.time <= f.hours.back().time) {
                reason = "the answer's hours are out of order";
                return JsonOutcome::Unreadable;
            }
            hour.temperature = units.Read(h, "temperature_2m", Kind::Temperature, i);
            hour.apparent = units.Read(h, "apparent_temperature", Kind::Temperature, i);
            hour.dewPoint = units.Read(h, "dew_point_2m", Kind::Temperature, i);
            hour.humidity = units.Read(h, "relative_humidity_2m", Kind::Plain, i);
            hour.precipitationChance = units.Read(h, "precipitation_probability", Kind::Plain, i);
            hour.code = units.Read(h, "weather_code", Kind::Plain, i);
            hour.isDay = units.Read(h, "is_day", Kind::Plain, i);
            hour.pressure = units.Read(h, "pressure_msl", Kind::Pressure, i);
            hour.windSpeed = units.Read(h, "wind_speed_10m", Kind::Speed, i);
            hour.windDirection = units.Read(h, "wind_direction_10m", Kind::Plain, i);
            hour.windGust = units.Read(h, "wind_gusts_10m", Kind::Speed, i);
            hour.visibility = units.Read(h, "visibility", Kind::Distance, i);
            hour.uvIndex = units.Read(h, "uv_index", Kind::Plain, i);
            f.hours.push_back(hour);
        }
    }

    if (daily) {
        const json& d = *daily;
        const UnitReader units(answer, "daily_units", f.unitProblems);
        // Days are not checked for order or repeats.
        for (std::size_t i = 0; i < d.at("time").size(); ++i) {
            const std::optional<WallTime> date = TimeAt(d, "time", i);
            if (!date) {
                reason = "the answer has a day without a date";
                return JsonOutcome::Unreadable;
            }
            ForecastDay day;
            // The date stays a calendar date, while sunrise, sunset and the hours become moments.
            day.date = *date;
            day.code = units.Read(d, "weather_code", Kind::Plain, i);
            day.high = units.Read(d, "temperature_2m_max", Kind::Temperature, i);
            day.low = units.Read(d, "temperature_2m_min", Kind::Temperature, i);
            // A missing or unreadable sunrise or sunset leaves that field empty instead of failing
            // the answer.
            if (const std::optional<WallTime> sunrise = TimeAt(d, "sunrise", i))
                day.sunrise = moment(*sunrise);
            if (const std::optional<WallTime> sunset = TimeAt(d, "sunset", i))
                day.sunset = moment(*sunset);
            f.days.push_back(day);
        }
    }
    forecast = std::move(f);
    return JsonOutcome::Good;
}

JsonOutcome ReadSearch(const std::string& text, std::vector<GeoPlace>& places, std::string& reason)
{
    const json answer = ParseObject(text);
    if (answer.is_discarded()) {
        reason = "the answer is not complete JSON";
        return JsonOutcome::Unreadable;
    }
    if (Refusal(answer, reason))
        return JsonOutcome::Refused;
    // places is cleared only after the JSON and refusal checks pass, so on those failures it keeps
    // its old content.
    places.clear();
    const auto results = answer.find("results");
    if (results == answer.end())
        return JsonOutcome::Good;
    if (!results->is_array()) {
        reason = "the answer's results are no list";
        return JsonOutcome::Unreadable;
    }
    for (const json& result : *results) {
        GeoPlace place;
        // Results that fail ReadGeoPlace are skipped without a reason.
        if (ReadGeoPlace(result, place))
            places.push_back(place);
    }
    return JsonOutcome::Good;
}

JsonOutcome ReadPlace(const std::string& text, GeoPlace& place, std::string& reason)
{
    const json answer = ParseObject(text);
    if (answer.is_discarded()) {
        reason = "the answer is not complete JSON";
        return JsonOutcome::Unreadable;
    }
    if (Refusal(answer, reason))
        return JsonOutcome::Refused;
    // The answer itself must be the place object; on failure place may already hold some fields.
    if (!ReadGeoPlace(answer, place)) {
        reason = "the answer is no place";
        return JsonOutcome::Unreadable;
    }
    return JsonOutcome::Good;
}

std::string PlaceJson(const GeoPlace& place)
{
    // The field names are the ones ReadGeoPlace reads, so the stored text reads back through
    // ReadPlace as long as id is above 0 and name is not empty.
    json object = {{"id", place.id},
                   {"name", place.name},
                   {"admin1", place.admin1},
                   {"country", place.country},
                   {"latitude", place.latitude},
                   {"longitude", place.longitude},
                   {"timezone", place.timezone}};
    // Names that are not valid UTF-8 are replaced rather than thrown about.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace daybrook::weatherd
