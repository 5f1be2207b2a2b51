#include "WeatherService.h"

#include "LocalClock.h"
#include "WeatherModel.h"
#include "platform/Clock.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace daybrook::weatherd {

namespace {

constexpr int kMaxForecastDays = 10;
constexpr int kMaxForecastHours = 48;
constexpr const char* kXmlType = "text/xml; charset=utf-8";
constexpr const char* kHtmlType = "text/html; charset=utf-8";
constexpr const char* kNotAvailable = "N/A";

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// Unit texts and conversions of one answer.
struct Units {
    bool metric = false;

    std::string Temperature(double celsius) const
    {
        const double value = metric ? celsius : celsius * 9.0 / 5.0 + 32.0;
        return std::to_string(std::lround(value));
    }
    long SpeedValue(double kmh) const { return std::lround(metric ? kmh : kmh / 1.609344); }
    std::string Speed(double kmh) const { return std::to_string(SpeedValue(kmh)); }
    std::string Distance(double km) const { return Format("%.1f", metric ? km : km / 1.609344); }
    std::string Pressure(double hPa) const
    {
        return metric ? Format("%.1f", hPa) : Format("%.2f", hPa * 0.0295300);
    }
    const char* TemperatureUnit() const { return metric ? "C" : "F"; }
    const char* SpeedUnit() const { return metric ? "km/h" : "mph"; }
};

const char* Trend(int trend)
{
    return trend > 0 ? "rising" : (trend < 0 ? "falling" : "steady");
}

std::string ClockText(int hour, int minute)
{
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return Format("%d:%02d %s", shown, minute, hour < 12 ? "AM" : "PM");
}

std::string ClockText(const City& city, std::int64_t unixSeconds)
{
    const LocalTime t = ToLocal(city, unixSeconds);
    return ClockText(t.hour, t.minute);
}

// "12/12/26 1:35 PM Local Time"
std::string UpdateText(const LocalTime& t)
{
    return Format("%d/%d/%02d %s Local Time", t.month, t.day, t.year % 100,
                  ClockText(t.hour, t.minute).c_str());
}

std::string DateText(const LocalTime& t)
{
    return Format("%s %d", kMonths[t.month - 1], t.day);
}

// The first value of a query key, or nothing.
const std::string* QueryValue(const QueryParams& query, const std::string& key)
{
    const auto found = query.find(key);
    return found == query.end() ? nullptr : &found->second;
}

// A count given in the query: 1 to limit (larger counts are cut to the limit); -1 when the
// text is no positive whole number.
int CountValue(const std::string& text, int limit)
{
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return -1;
    const int value = std::stoi(text);
    return value < 1 ? -1 : std::min(value, limit);
}

std::string Element(const char* name, const std::string& text)
{
    return Format("<%s>%s</%s>", name, text.c_str(), name);
}

ServiceAnswer XmlAnswer(int status, const std::string& body)
{
    return {status, kXmlType, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body};
}

ServiceAnswer Error(int status, std::string_view message)
{
    return {status, kXmlType, ErrorXml(message)};
}

std::string WindXml(const Units& units, double kmh, int direction, const std::string& indent)
{
    const bool calm = units.SpeedValue(kmh) == 0;
    return indent + "<wind>\n" + indent + "  " +
           Element("s", calm ? std::string("calm") : units.Speed(kmh)) + "\n" + indent + "  " +
           Element("t", calm ? std::string("CALM") : std::string(CompassText(direction))) + "\n" +
           indent + "</wind>\n";
}

std::string HeadXml(const Units& units)
{
    return std::string("  <head>\n") + "    " + Element("ut", units.TemperatureUnit()) + "\n" +
           "    " + Element("ud", units.metric ? "km" : "mi") + "\n" + "    " +
           Element("us", units.SpeedUnit()) + "\n" + "    " +
           Element("up", units.metric ? "mm" : "in") + "\n" + "    " +
           Element("ur", units.metric ? "mb" : "in") + "\n" + "  </head>\n";
}

std::string SunText(const City& city, const SunDay& sun, bool rise)
{
    if (!sun.rises)
        return kNotAvailable;
    return ClockText(city, rise ? sun.sunrise : sun.sunset);
}

std::string LocXml(const City& city, std::int64_t now)
{
    const LocalTime today = ToLocal(city, now);
    const SunDay sun = SunTimesOn(city, today.year, today.month, today.day);
    return Format("  <loc id=\"%s\">\n", city.id) + "    " + Element("dnam", city.DisplayName()) +
           "\n    " + Element("sunr", SunText(city, sun, true)) + "\n    " +
           Element("suns", SunText(city, sun, false)) + "\n  </loc>\n";
}

std::string CurrentXml(const City& city, const Units& units, std::int64_t now)
{
    const Weather w = WeatherOfHour(city, now);
    std::string xml = "  <cc>\n";
    xml += "    " + Element("lsup", UpdateText(ToLocal(city, now))) + "\n";
    xml += "    " + Element("tmp", units.Temperature(w.temperature)) + "\n";
    xml += "    " + Element("flik", units.Temperature(w.feelsLike)) + "\n";
    xml += "    " + Element("t", w.Condition()) + "\n";
    xml += "    " + Element("icon", std::to_string(w.Icon())) + "\n";
    xml += "    <bar>\n      " + Element("r", units.Pressure(w.pressure)) + "\n      " +
           Element("d", Trend(w.pressureTrend)) + "\n    </bar>\n";
    const bool calm = units.SpeedValue(w.windSpeed) == 0;
    xml += "    <wind>\n      " +
           Element("s", calm ? std::string("calm") : units.Speed(w.windSpeed)) + "\n      " +
           Element("gust", w.windGust > 0 ? units.Speed(w.windGust) : std::string(kNotAvailable)) +
           "\n      " +
           Element("t", calm ? std::string("CALM") : std::string(CompassText(w.windDirection))) +
           "\n    </wind>\n";
    xml += "    " + Element("hmid", std::to_string(w.humidity)) + "\n";
    xml += "    " +
           Element("vis", w.unlimitedVisibility ? std::string("Unlimited")
                                                : units.Distance(w.visibility)) +
           "\n";
    xml += "    <uv>\n      " + Element("i", std::to_string(w.uvIndex)) + "\n      " +
           Element("t", UvText(w.uvIndex)) + "\n    </uv>\n";
    xml += "    " + Element("dewp", units.Temperature(w.dewPoint)) + "\n";
    xml += "  </cc>\n";
    return xml;
}

std::string PartXml(const DayPart& part, const Units& units, bool passed)
{
    std::string xml = Format("      <part p=\"%s\">\n", part.night ? "n" : "d");
    if (passed) {
        // The day part of today once it is over: nothing left to forecast.
        for (const char* name : {"icon", "t", "bt"})
            xml += std::string("        ") + Element(name, kNotAvailable) + "\n";
        xml += "        <wind>\n          " + Element("s", kNotAvailable) + "\n          " +
               Element("t", kNotAvailable) + "\n        </wind>\n";
        xml += "        " + Element("ppcp", kNotAvailable) + "\n        " +
               Element("hmid", kNotAvailable) + "\n";
    } else {
        const SkyText& text = TextOf(part.sky);
        xml += "        " +
               Element("icon", std::to_string(part.night ? text.nightIcon : text.dayIcon)) + "\n";
        xml += "        " + Element("t", part.night ? text.nightText : text.dayText) + "\n";
        xml += "        " + Element("bt", part.night ? text.nightBrief : text.brief) + "\n";
        xml += WindXml(units, part.windSpeed, part.windDirection, "        ");
        xml += "        " + Element("ppcp", std::to_string(part.precipitationChance)) + "\n";
        xml += "        " + Element("hmid", std::to_string(part.humidity)) + "\n";
    }
    return xml + "      </part>\n";
}

// The day part of today is over from 15:00 local time, when the day's high is behind it.
bool DayPartPassed(const LocalTime& now, std::int64_t dayNumber)
{
    return dayNumber == DayNumber(now) && now.hour >= 15;
}

std::string DayAttributes(const LocalTime& date, int index)
{
    return Format("d=\"%d\" t=\"%s\" dt=\"%s\"", index, kWeekdays[date.dayOfWeek],
                  DateText(date).c_str());
}

std::string DailyXml(const City& city, const Units& units, std::int64_t now, int days)
{
    const LocalTime local = ToLocal(city, now);
    const std::int64_t today = DayNumber(local);
    std::string xml = "  <dayf>\n    " + Element("lsup", UpdateText(local)) + "\n";
    for (int d = 0; d < days; ++d) {
        const LocalTime date = DateOfDayNumber(today + d);
        const DayForecast f = ForecastFor(city, date.year, date.month, date.day);
        const bool passed = DayPartPassed(local, today + d);
        xml += "    <day " + DayAttributes(date, d) + ">\n";
        xml += "      " +
               Element("hi", passed ? std::string(kNotAvailable) : units.Temperature(f.high)) +
               "\n";
        xml += "      " + Element("low", units.Temperature(f.low)) + "\n";
        xml += "      " + Element("sunr", SunText(city, f.sun, true)) + "\n";
        xml += "      " + Element("suns", SunText(city, f.sun, false)) + "\n";
        xml += PartXml(f.day, units, passed);
        xml += PartXml(f.night, units, false);
        xml += "    </day>\n";
    }
    return xml + "  </dayf>\n";
}

// What falls from the sky in a part, for the narrative ("Chance of snow 40%.").
const char* PrecipitationWord(const DayPart& part, const DayForecast& f)
{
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
        return part.low <= 0.5 && f.low <= 0.5 ? "snow" : "rain";
    }
}

std::string Narrative(const DayPart& part, const DayForecast& f, const Units& units)
{
    const SkyText& text = TextOf(part.sky);
    std::string condition = part.night ? text.nightText : text.dayText;
    for (std::size_t i = 1; i < condition.size(); ++i)
        condition[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(condition[i])));
    std::string narrative = condition + ". ";
    narrative +=
        part.night ? "Low " + units.Temperature(part.low) : "High " + units.Temperature(part.high);
    narrative += std::string(units.TemperatureUnit()) + ". ";
    const long speed = units.SpeedValue(part.windSpeed);
    const long step = units.metric ? 10 : 5;
    if (speed < step) {
        narrative += "Winds light and variable.";
    } else {
        const long from = speed / step * step;
        narrative += Format("Winds %s at %ld to %ld %s.", CompassText(part.windDirection), from,
                            from + step, units.SpeedUnit());
    }
    if (part.precipitationChance >= 30)
        narrative +=
            Format(" Chance of %s %d%%.", PrecipitationWord(part, f), part.precipitationChance);
    return narrative;
}

std::string DetailedXml(const City& city, const Units& units, std::int64_t now, int days)
{
    const LocalTime local = ToLocal(city, now);
    const std::int64_t today = DayNumber(local);
    std::string xml = "  <dayd>\n    " + Element("lsup", UpdateText(local)) + "\n";
    for (int d = 0; d < days; ++d) {
        const LocalTime date = DateOfDayNumber(today + d);
        const DayForecast f = ForecastFor(city, date.year, date.month, date.day);
        xml += "    <day " + DayAttributes(date, d) + ">\n";
        const bool passed = DayPartPassed(local, today + d);
        xml += "      <part p=\"d\">\n        " +
               Element("t", passed ? std::string(kNotAvailable) : Narrative(f.day, f, units)) +
               "\n      </part>\n";
        xml += "      <part p=\"n\">\n        " + Element("t", Narrative(f.night, f, units)) +
               "\n      </part>\n";
        xml += "    </day>\n";
    }
    return xml + "  </dayd>\n";
}

std::string HourlyXml(const City& city, const Units& units, std::int64_t now, int hours)
{
    const LocalTime local = ToLocal(city, now);
    const std::int64_t hourStart =
        FromLocal(city, local.year, local.month, local.day, local.hour, 0);
    std::string xml = "  <hbhf>\n    " + Element("lsup", UpdateText(local)) + "\n";
    for (int h = 1; h <= hours; ++h) {
        const std::int64_t at = hourStart + h * 3600LL;
        const Weather w = WeatherAt(city, at);
        xml += Format("    <hour h=\"%d\" c=\"%d\">\n", h, ToLocal(city, at).hour);
        xml += "      " + Element("tmp", units.Temperature(w.temperature)) + "\n";
        xml += "      " + Element("flik", units.Temperature(w.feelsLike)) + "\n";
        xml += "      " + Element("dewp", units.Temperature(w.dewPoint)) + "\n";
        xml += "      " + Element("t", w.Condition()) + "\n";
        xml += "      " + Element("icon", std::to_string(w.Icon())) + "\n";
        xml += WindXml(units, w.windSpeed, w.windDirection, "      ");
        xml += "      " + Element("ppcp", std::to_string(w.precipitationChance)) + "\n";
        xml += "      " + Element("hmid", std::to_string(w.humidity)) + "\n";
        xml += "    </hour>\n";
    }
    return xml + "  </hbhf>\n";
}

struct LinkPage {
    const char* slug;
    const char* title;
};

const LinkPage kLinkPages[] = {
    {"sky", "Tonight's Sky and Moon"},
    {"travel", "Travel Conditions"},
    {"planner", "Ten-Day Planner"},
};

std::string LinksXml(const City& city, const std::string& base)
{
    std::string xml = "  <lnks>\n";
    int position = 1;
    for (const LinkPage& page : kLinkPages) {
        xml += Format("    <link pos=\"%d\">\n", position++);
        xml += "      " + Element("l", base + "/links/" + page.slug + "/" + city.id) + "\n";
        xml += "      " + Element("t", page.title) + "\n";
        xml += "    </link>\n";
    }
    return xml + "  </lnks>\n";
}

std::string AlertXml(const City& city, const std::string& title, const std::string& base)
{
    return "  <swa>\n    <a>\n      " + Element("t", title) + "\n      " +
           Element("l", base + "/alert/" + city.id) + "\n    </a>\n  </swa>\n";
}

// Keeps only the characters a forced alert title may carry into XML and HTML unescaped.
std::string SafeText(std::string_view text)
{
    std::string safe;
    for (char c : text) {
        if (c != '<' && c != '>' && c != '&' && c != '"' && static_cast<unsigned char>(c) >= 0x20)
            safe += c;
    }
    return safe;
}

std::string Page(const std::string& title, const std::string& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head>\n<body>\n<h1>" + title + "</h1>\n" + body +
           "<p><small>Daybrook weather service: made-up weather for trying out Daybrook, not a "
           "forecast of the real weather.</small></p>\n</body></html>\n";
}

std::string HomePage(const std::string& base)
{
    std::string body =
        "<p>This is <b>daybrook-weatherd</b>, the local weather service that comes with "
        "Daybrook. It makes up believable weather for the places below from their latitude, "
        "the season and their climate: the same place, day and hour always give the same "
        "weather.</p>\n<h2>Requests</h2>\n<ul>\n";
    const std::string keys = Format("par=%s&amp;key=%s", kPartnerId, kAccessKey);
    body += "<li>" + base + "/weather/local/<i>id</i>?cc=*&amp;" + keys +
            " (current conditions)</li>\n";
    body += "<li>" + base + "/weather/local/<i>id</i>?dayf=10&amp;prod=xoap&amp;" + keys +
            " (ten days)</li>\n";
    body += "<li>" + base + "/weather/local/<i>id</i>?dayd=10&amp;prod=xoap&amp;" + keys +
            " (detailed)</li>\n";
    body += "<li>" + base + "/weather/local/<i>id</i>?hbhf=24&amp;prod=xoap&amp;" + keys +
            " (hourly)</li>\n";
    body += "<li>" + base + "/weather/local/<i>id</i>?link=xoap&amp;prod=xoap&amp;" + keys +
            " (links)</li>\n";
    body += "<li>add &amp;unit=m for metric units</li>\n";
    body += "<li>" + base + "/search/search?where=<i>city or postal code</i></li>\n</ul>\n";
    body += Format("<h2>Places (%zu)</h2>\n<table>\n", Cities().size());
    for (const City& city : Cities()) {
        body += Format("<tr><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>\n", city.id,
                       city.DisplayName().c_str(), city.country, city.postal);
    }
    return Page("Daybrook Weather Service", body + "</table>\n");
}

const char* MoonPhase(std::int64_t now, double& illuminated)
{
    const double synodic = 29.530588853;
    const double reference = 947182440.0; // a new moon: 2000-01-06 18:14 UTC
    double age = std::fmod((static_cast<double>(now) - reference) / 86400.0, synodic);
    if (age < 0)
        age += synodic;
    illuminated = (1.0 - std::cos(2.0 * 3.14159265358979 * age / synodic)) / 2.0;
    const char* const names[] = {"New Moon",       "Waxing Crescent", "First Quarter",
                                 "Waxing Gibbous", "Full Moon",       "Waning Gibbous",
                                 "Last Quarter",   "Waning Crescent"};
    return names[static_cast<int>(age / synodic * 8.0 + 0.5) % 8];
}

std::string LinkPageHtml(const LinkPage& page, const City& city, const Units& units,
                         std::int64_t now)
{
    const LocalTime local = ToLocal(city, now);
    const DayForecast today = ForecastFor(city, local.year, local.month, local.day);
    const std::string title = std::string(page.title) + ": " + city.DisplayName();
    std::string body;
    if (std::string_view(page.slug) == "sky") {
        double lit = 0;
        const char* phase = MoonPhase(now, lit);
        body +=
            Format("<p>Sunset %s, sunrise tomorrow about %s.</p>\n",
                   SunText(city, today.sun, false).c_str(), SunText(city, today.sun, true).c_str());
        body +=
            Format("<p>The moon: %s, %d%% lit.</p>\n", phase, static_cast<int>(lit * 100 + 0.5));
        body += "<p>Tonight: " + Narrative(today.night, today, units) + "</p>\n";
    } else if (std::string_view(page.slug) == "travel") {
        const Weather w = WeatherOfHour(city, now);
        body += "<p>Now: " + w.Condition() + ", " + units.Temperature(w.temperature) +
                units.TemperatureUnit() + ", visibility " + units.Distance(w.visibility) +
                (units.metric ? " km" : " mi") + ".</p>\n<ul>\n";
        for (int h = 1; h <= 12; h += 3) {
            const Weather later = WeatherOfHour(city, now + h * 3600LL);
            body += Format("<li>In %d h: %s, chance of precipitation %d%%</li>\n", h,
                           later.Condition().c_str(), later.precipitationChance);
        }
        body += "</ul>\n";
    } else {
        body += "<table>\n";
        for (int d = 0; d < kMaxForecastDays; ++d) {
            const LocalTime date = DateOfDayNumber(DayNumber(local) + d);
            const DayForecast f = ForecastFor(city, date.year, date.month, date.day);
            body += Format("<tr><td>%s %s</td><td>%s</td><td>%s/%s %s</td></tr>\n",
                           kWeekdays[date.dayOfWeek], DateText(date).c_str(),
                           TextOf(f.day.sky).dayText, units.Temperature(f.high).c_str(),
                           units.Temperature(f.low).c_str(), units.TemperatureUnit());
        }
        body += "</table>\n";
    }
    return Page(title, body);
}

} // namespace

std::string ErrorXml(std::string_view message)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<error>\n  <err>" + SafeText(message) +
           "</err>\n</error>\n";
}

WeatherService::WeatherService(ServiceOptions options) : m_options(std::move(options)) {}

std::int64_t WeatherService::Now() const
{
    return m_options.fixedClock ? m_options.fixedNow : static_cast<std::int64_t>(Clock::UnixNow());
}

std::string WeatherService::AlertTitle(const City& city, std::int64_t now) const
{
    if (const auto forced = m_options.alerts.find(city.id); forced != m_options.alerts.end())
        return SafeText(forced->second);
    return AlertFor(WeatherOfHour(city, now));
}

ServiceAnswer WeatherService::Answer(std::string_view path, const QueryParams& query,
                                     const std::string& base) const
{
    return AnswerAt(path, query, base, Now());
}

ServiceAnswer WeatherService::AnswerAt(std::string_view path, const QueryParams& query,
                                       const std::string& base, std::int64_t now) const
{
    ServiceAnswer answer = Route(path, query, base, now);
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
    if (path.starts_with(weatherPrefix)) {
        const std::string_view id = path.substr(weatherPrefix.size());
        const std::string* partner = QueryValue(query, "par");
        const std::string* key = QueryValue(query, "key");
        if (!partner || !key || *partner != kPartnerId || *key != kAccessKey)
            return Error(403, "Invalid partner id or key.");
        const City* city = FindCity(id);
        if (!city)
            return Error(404, "Unknown location id.");
        return WeatherAnswer(*city, query, base, now);
    }
    if (path == "/search/search") {
        const std::string* where = QueryValue(query, "where");
        if (!where || TrimWhiteSpace(*where).empty())
            return Error(400, "Enter a city name or postal code to search for.");
        std::string xml = "<search>\n";
        for (const City* city : SearchCities(*where))
            xml += Format("  <loc id=\"%s\">%s</loc>\n", city->id, city->DisplayName().c_str());
        return XmlAnswer(200, xml + "</search>\n");
    }
    if (path == "/" || path == "/index.html")
        return {200, kHtmlType, HomePage(base)};
    const Units units{QueryValue(query, "unit") && *QueryValue(query, "unit") == "m"};
    const std::string_view alertPrefix = "/alert/";
    if (path.starts_with(alertPrefix)) {
        if (const City* city = FindCity(path.substr(alertPrefix.size()))) {
            const std::string title = AlertTitle(*city, now);
            const std::string body = title.empty()
                                         ? "<p>No severe weather is expected at present.</p>\n"
                                         : "<p><b>" + title + "</b> for " + city->DisplayName() +
                                               ", in force at " + ClockText(*city, now) +
                                               " local time. Stay informed and take care "
                                               "when you travel.</p>\n";
            return {200, kHtmlType, Page("Severe Weather: " + city->DisplayName(), body)};
        }
    }
    const std::string_view linksPrefix = "/links/";
    if (path.starts_with(linksPrefix)) {
        const std::string_view rest = path.substr(linksPrefix.size());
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

ServiceAnswer WeatherService::WeatherAnswer(const City& city, const QueryParams& query,
                                            const std::string& base, std::int64_t now) const
{
    const std::string* unit = QueryValue(query, "unit");
    const Units units{unit && *unit == "m"};
    int days = 0;
    int detailedDays = 0;
    int hours = 0;
    if (const std::string* value = QueryValue(query, "dayf")) {
        if ((days = CountValue(*value, kMaxForecastDays)) < 0)
            return Error(400, "The day count must be a whole number from 1 to 10.");
    }
    if (const std::string* value = QueryValue(query, "dayd")) {
        if ((detailedDays = CountValue(*value, kMaxForecastDays)) < 0)
            return Error(400, "The day count must be a whole number from 1 to 10.");
    }
    if (const std::string* value = QueryValue(query, "hbhf")) {
        if ((hours = CountValue(*value, kMaxForecastHours)) < 0)
            return Error(400, "The hour count must be a whole number from 1 to 48.");
    }

    std::string xml = "<weather>\n" + HeadXml(units) + LocXml(city, now);
    if (QueryValue(query, "cc")) {
        xml += CurrentXml(city, units, now);
        const std::string alert = AlertTitle(city, now);
        if (!alert.empty())
            xml += AlertXml(city, alert, base);
    }
    if (days > 0)
        xml += DailyXml(city, units, now, days);
    if (detailedDays > 0)
        xml += DetailedXml(city, units, now, detailedDays);
    if (hours > 0)
        xml += HourlyXml(city, units, now, hours);
    if (QueryValue(query, "link"))
        xml += LinksXml(city, base);
    return XmlAnswer(200, xml + "</weather>\n");
}

} // namespace daybrook::weatherd
