#include "OpenMeteoJson.h"

#include "calendar/DateUtils.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace daybrook::weatherd {

namespace {

using nlohmann::json;

// The answer as a JSON object, or a discarded value: parsing never throws.
json ParseObject(const std::string& text)
{
    json value = json::parse(text, nullptr, false);
    return value.is_object() ? value : json(json::value_t::discarded);
}

bool Refusal(const json& answer, std::string& reason)
{
    const auto error = answer.find("error");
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
    if (array == block.end() || !array->is_array() || index >= array->size() ||
        !(*array)[index].is_string() || !ParseWallTime((*array)[index].get<std::string>(), time))
        return std::nullopt;
    return time;
}

std::string TextAt(const json& object, const char* name)
{
    const auto value = object.find(name);
    return value != object.end() && value->is_string() ? value->get<std::string>() : "";
}

bool ReadGeoPlace(const json& object, GeoPlace& place)
{
    if (!object.is_object())
        return false;
    const auto id = object.find("id");
    const Reading latitude = NumberAt(object, "latitude");
    const Reading longitude = NumberAt(object, "longitude");
    if (id == object.end() || !id->is_number_integer() || !latitude || !longitude ||
        *latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180)
        return false;
    place.id = id->get<long long>();
    place.name = TextAt(object, "name");
    place.admin1 = TextAt(object, "admin1");
    place.country = TextAt(object, "country");
    place.latitude = *latitude;
    place.longitude = *longitude;
    return place.id > 0 && !place.name.empty();
}

bool Digits(const std::string& text, std::size_t at, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

bool ParseWallTime(const std::string& text, WallTime& time)
{
    if ((text.size() != 10 && text.size() != 16) || text[4] != '-' || text[7] != '-')
        return false;
    WallTime t;
    if (!Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) || !Digits(text, 8, 2, t.day) ||
        t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.month, t.year))
        return false;
    if (text.size() == 16 && (text[10] != 'T' || text[13] != ':' || !Digits(text, 11, 2, t.hour) ||
                              !Digits(text, 14, 2, t.minute) || t.hour > 23 || t.minute > 59))
        return false;
    time = t;
    return true;
}

JsonOutcome ReadForecast(const std::string& text, OpenMeteoForecast& forecast, std::string& reason)
{
    const json answer = ParseObject(text);
    if (answer.is_discarded()) {
        reason = "the answer is not complete JSON";
        return JsonOutcome::Unreadable;
    }
    if (Refusal(answer, reason))
        return JsonOutcome::Refused;
    const auto offset = answer.find("utc_offset_seconds");
    const auto current = answer.find("current");
    const auto hourly = answer.find("hourly");
    const auto daily = answer.find("daily");
    if (offset == answer.end() || !offset->is_number_integer() || current == answer.end() ||
        !current->is_object() || hourly == answer.end() || !hourly->is_object() ||
        daily == answer.end() || !daily->is_object() || !hourly->contains("time") ||
        !(*hourly)["time"].is_array() || !daily->contains("time") || !(*daily)["time"].is_array()) {
        reason = "the answer lacks the forecast blocks";
        return JsonOutcome::Unreadable;
    }
    OpenMeteoForecast f;
    f.utcOffsetSeconds = offset->get<int>();
    if (!ParseWallTime(TextAt(*current, "time"), f.current.time)) {
        reason = "the answer has no time for the current conditions";
        return JsonOutcome::Unreadable;
    }
    ForecastCurrent& c = f.current;
    c.temperature = NumberAt(*current, "temperature_2m");
    c.apparent = NumberAt(*current, "apparent_temperature");
    c.humidity = NumberAt(*current, "relative_humidity_2m");
    c.isDay = NumberAt(*current, "is_day");
    c.code = NumberAt(*current, "weather_code");
    c.pressure = NumberAt(*current, "pressure_msl");
    c.windSpeed = NumberAt(*current, "wind_speed_10m");
    c.windDirection = NumberAt(*current, "wind_direction_10m");
    c.windGust = NumberAt(*current, "wind_gusts_10m");

    const json& h = *hourly;
    for (std::size_t i = 0; i < h["time"].size(); ++i) {
        const std::optional<WallTime> time = TimeAt(h, "time", i);
        if (!time) {
            reason = "the answer has an hour without a time";
            return JsonOutcome::Unreadable;
        }
        ForecastHour hour;
        hour.time = *time;
        hour.temperature = NumberAt(h, "temperature_2m", i);
        hour.apparent = NumberAt(h, "apparent_temperature", i);
        hour.dewPoint = NumberAt(h, "dew_point_2m", i);
        hour.humidity = NumberAt(h, "relative_humidity_2m", i);
        hour.precipitationChance = NumberAt(h, "precipitation_probability", i);
        hour.code = NumberAt(h, "weather_code", i);
        hour.isDay = NumberAt(h, "is_day", i);
        hour.pressure = NumberAt(h, "pressure_msl", i);
        hour.windSpeed = NumberAt(h, "wind_speed_10m", i);
        hour.windDirection = NumberAt(h, "wind_direction_10m", i);
        hour.windGust = NumberAt(h, "wind_gusts_10m", i);
        hour.visibility = NumberAt(h, "visibility", i);
        hour.uvIndex = NumberAt(h, "uv_index", i);
        f.hours.push_back(hour);
    }
    if (const auto units = answer.find("hourly_units"); units != answer.end() && units->is_object())
        f.visibilityInFeet = TextAt(*units, "visibility") == "ft";

    const json& d = *daily;
    for (std::size_t i = 0; i < d["time"].size(); ++i) {
        const std::optional<WallTime> date = TimeAt(d, "time", i);
        if (!date) {
            reason = "the answer has a day without a date";
            return JsonOutcome::Unreadable;
        }
        ForecastDay day;
        day.date = *date;
        day.code = NumberAt(d, "weather_code", i);
        day.high = NumberAt(d, "temperature_2m_max", i);
        day.low = NumberAt(d, "temperature_2m_min", i);
        day.precipitationChance = NumberAt(d, "precipitation_probability_max", i);
        day.windSpeed = NumberAt(d, "wind_speed_10m_max", i);
        day.windDirection = NumberAt(d, "wind_direction_10m_dominant", i);
        day.uvIndex = NumberAt(d, "uv_index_max", i);
        day.sunrise = TimeAt(d, "sunrise", i);
        day.sunset = TimeAt(d, "sunset", i);
        f.days.push_back(day);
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
    if (!ReadGeoPlace(answer, place)) {
        reason = "the answer is no place";
        return JsonOutcome::Unreadable;
    }
    return JsonOutcome::Good;
}

std::string PlaceJson(const GeoPlace& place)
{
    json object = {
        {"id", place.id},           {"name", place.name},         {"admin1", place.admin1},
        {"country", place.country}, {"latitude", place.latitude}, {"longitude", place.longitude}};
    // Names that are not valid UTF-8 are replaced rather than thrown about.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace daybrook::weatherd
