// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ServiceOptions.h"

#include "calendar/DateUtils.h"
#include "platform/SystemTime.h"
#include "platform/Text.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>

namespace daybrook::weatherd {

namespace {

constexpr int kMaxDelayMs = 60000;

// A whole number made of digits only, within [low, high].
bool ParseNumber(const std::string& text, int low, int high, int& value)
{
    // The nine-digit cap keeps every accepted number below 1,000,000,000, inside int range, so
    // std::stoi cannot throw out_of_range; empty text is refused here before stoi ever sees it.
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text) {
        // Only the digits 0 to 9 pass, so signs, spaces and decimal points are refused; the
        // unsigned char cast keeps isdigit defined for bytes above 127.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    value = std::stoi(text);
    // value is written before the range check, so on a false return the caller's field already
    // holds the parsed number; every caller then stops with an error.
    return value >= low && value <= high;
}

// The server's base address of an Open-Meteo API given either as that base or as one of its
// endpoints ("https://api.open-meteo.com/v1/forecast"), so that the path is never doubled.
std::string ApiBase(std::string url, std::initializer_list<const char*> endpoints)
{
    while (url.ends_with('/'))
        url.pop_back();
    for (const char* endpoint : endpoints) {
        const std::string path = std::string("/v1/") + endpoint;
        if (url.ends_with(path)) {
            url.resize(url.size() - path.size());
            return url;
        }
    }
    if (url.ends_with("/v1"))
        url.resize(url.size() - 3);
    return url;
}

} // namespace

bool ParseUtcTime(const std::string& text, std::int64_t& unixSeconds)
{
    // Exactly "YYYY-MM-DD HH:MM".
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return false;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    // The short-circuit order matters: year and month are parsed before DaysInMonth uses them for
    // the day's bound, so "2024-02-30 10:00" fails because that February has 29 days.
    if (!ParseNumber(text.substr(0, 4), 1971, 9999, year) ||
        !ParseNumber(text.substr(5, 2), 1, 12, month) ||
        !ParseNumber(text.substr(8, 2), 1, DaysInMonth(month, year), day) ||
        !ParseNumber(text.substr(11, 2), 0, 23, hour) ||
        !ParseNumber(text.substr(14, 2), 0, 59, minute))
        return false;
    // No seconds field and no zone offset: "… 01:30" adds 1*3600 + 30*60 = 5400 seconds to the day
    // count times 86400.
    unixSeconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60;
    return true;
}

bool ParseServiceOptions(const std::vector<std::string>& args, ServiceOptions& options,
                         std::string& error)
{
    // Arguments are read left to right and the first bad one ends parsing with a message in error.
    // A repeated option overwrites the earlier value, except that --alert adds one entry per id,
    // and a fresh id is kept alongside the others. Options that are not given keep whatever
    // options already held.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Only arguments starting with "--" are split at their first '='. "--port=" gives an empty
        // value with hasValue set, so the next argument is not taken and the empty value then
        // fails its check.
        if (const auto equals = name.find('=');
            name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        // Without an inline value, the following argument becomes the value and i is advanced past
        // it. For example, "--port 80" takes "80", and the loop resumes after it.
        const auto takeValue = [&]() {
            if (hasValue)
                return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // These two flags take no value. An inline "=x" has already been cut off the name, so
        // "--help=x" is treated as "--help" and its value is ignored.
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--garbage") {
            options.garbage = true;
        } else if (name == "--port") {
            if (!takeValue())
                return false;
            if (!ParseNumber(value, 0, 65535, options.port)) {
                error = "--port wants a number from 0 to 65535, not \"" + value + "\"";
                return false;
            }
        } else if (name == "--bind") {
            if (!takeValue())
                return false;
            if (value.empty()) {
                error = "--bind wants an address";
                return false;
            }
            options.bind = value;
        } else if (name == "--now") {
            if (!takeValue())
                return false;
            if (!ParseUtcTime(value, options.fixedNow)) {
                error = "--now wants a UTC time \"YYYY-MM-DD HH:MM\", not \"" + value + "\"";
                return false;
            }
            // The clock is fixed only once the time has parsed, so a bad --now leaves fixedClock
            // as it was.
            options.fixedClock = true;
        } else if (name == "--alert") {
            if (!takeValue())
                return false;
            // The split is at the first '=', so the title may itself contain '='. For
            // "--alert=ab=Storm" the outer split gives the value "ab=Storm" and the id "ab". An
            // empty id is refused, but an empty or all-blank title is stored as "".
            const auto equals = value.find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--alert wants <location id>=<title>, not \"" + value + "\"";
                return false;
            }
            std::string id = value.substr(0, equals);
            // Ids are upper-cased, so "ab" and "AB" name the same entry, and a later --alert for
            // it replaces the earlier title.
            for (char& c : id)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            options.alerts[id] = std::string(TrimWhiteSpace(value.substr(equals + 1)));
        } else if (name == "--source") {
            if (!takeValue())
                return false;
            if (value == "demo") {
                options.source = WeatherSource::Demo;
            } else if (value == "open-meteo") {
                options.source = WeatherSource::OpenMeteo;
            } else {
                error = "--source wants demo or open-meteo, not \"" + value + "\"";
                return false;
            }
        } else if (name == "--forecast-url" || name == "--geocoding-url") {
            if (!takeValue())
                return false;
            if (!value.starts_with("http://") && !value.starts_with("https://")) {
                error = name + " wants an http or https address, not \"" + value + "\"";
                return false;
            }
            if (value.find_first_of("?#") != std::string::npos) {
                error = name + " wants an address without a query, not \"" + value + "\"";
                return false;
            }
            // The forecast address drops a trailing "/v1/forecast". The geocoding address drops
            // "/v1/search" or "/v1/get". Either one also drops a bare "/v1".
            if (name == "--forecast-url")
                options.forecastUrl = ApiBase(value, {"forecast"});
            else
                options.geocodingUrl = ApiBase(value, {"search", "get"});
        } else if (name == "--cache") {
            if (!takeValue())
                return false;
            if (value.empty()) {
                error = "--cache wants a folder";
                return false;
            }
            options.cacheFolder = value;
        } else if (name == "--timeout") {
            if (!takeValue())
                return false;
            if (!ParseNumber(value, 100, kMaxDelayMs, options.upstreamTimeoutMs)) {
                error = "--timeout wants milliseconds from 100 to 60000, not \"" + value + "\"";
                return false;
            }
        } else if (name == "--delay") {
            if (!takeValue())
                return false;
            if (!ParseNumber(value, 0, kMaxDelayMs, options.delayMs)) {
                error = "--delay wants milliseconds from 0 to 60000, not \"" + value + "\"";
                return false;
            }
        } else {
            // The message quotes the whole original argument, including any "=value" part.
            error = "unknown argument \"" + args[i] + "\"";
            return false;
        }
    }
    return true;
}

const char* ServiceUsage()
{
    return "Usage: daybrook-weatherd [options]\n"
           "Daybrook's local weather service: the weather for Daybrook over HTTP.\n"
           "\n"
           "  --source demo        made-up but consistent weather, marked as demo (default)\n"
           "  --source open-meteo  the real weather from Open-Meteo (needs the internet)\n"
           "  --cache FOLDER       where open-meteo answers are kept (default\n"
           "                       $XDG_CACHE_HOME/daybrook/weatherd)\n"
           "  --timeout MS         time allowed for one open-meteo request (default 10000)\n"
           "  --forecast-url URL   Open-Meteo forecast API: the server's address or its\n"
           "                       endpoint's, .../v1/forecast (default\n"
           "                       https://api.open-meteo.com)\n"
           "  --geocoding-url URL  its geocoding API: the server's address or an endpoint's,\n"
           "                       .../v1/search (default https://geocoding-api.open-meteo.com)\n"
           "  --port N             port to listen on (default 8642; 0 picks a free port and\n"
           "                       prints it on the first line)\n"
           "  --bind ADDRESS       address to listen on (default 127.0.0.1)\n"
           "  --now \"YYYY-MM-DD HH:MM\"  stop the clock at this UTC time\n"
           "  --alert ID=TITLE     demo: always report this alert for the location; an empty\n"
           "                       title means never any alert there (may be repeated)\n"
           "  --delay MS           wait this many milliseconds before every answer\n"
           "  --garbage            answer with broken bytes instead of the weather\n"
           "  --help               show this text\n";
}

std::string DefaultCacheFolder()
{
    // XDG_CACHE_HOME counts only when set to an absolute path. Otherwise $HOME/.cache is used if
    // HOME is absolute, and when neither applies the result is an empty string.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache == '/')
        return std::string(cache) + "/daybrook/weatherd";
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::string(home) + "/.cache/daybrook/weatherd";
    return {};
}

} // namespace daybrook::weatherd
