// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "core/weatherd/FakeOpenMeteo.h"

#include "platform/FileSystem.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <httplib.h>

namespace daybrook::weatherd {

namespace {

// Builds the path under the DAYBROOK_TEST_DATA folder's weather/openmeteo directory and returns
// the bytes ReadFile put into the string, so every route answers with a stored file read at
// request time.
std::string Stored(const std::string& name)
{
    std::string bytes;
    ReadFile(std::string(DAYBROOK_TEST_DATA) + "/weather/openmeteo/" + name, bytes);
    return bytes;
}

// The forecast route matches the request's latitude against these to pick a name for counting and
// the file to answer with.
struct StoredPlace {
    const char* name;
    double latitude;
    // What the stored answer was made with; nullptr for an answer in units of its own, as an
    // upstream that ignores the unit asked for would send.
    const char* temperatureUnit;
    const char* file;
};

// Sydney by its geocoding result, the others by the service's gazetteer.
const StoredPlace kPlaces[] = {
    {"chicago", 41.88, "fahrenheit", "forecast-chicago-us.json"},
    {"sydney", -33.8679, "celsius", "forecast-sydney-metric.json"},
    {"delhi", 28.61, "fahrenheit", "forecast-delhi-us.json"},
    {"toronto", 43.65, "fahrenheit", "forecast-toronto-spring-us.json"},
    {"berlin", 52.52, "celsius", "forecast-berlin-spring-metric.json"},
    {"sydney-au", -33.87, "celsius", "forecast-sydney-spring-metric.json"},
    {"adelaide", -34.93, "celsius", "forecast-adelaide-spring-metric.json"},
    {"kathmandu", 27.72, nullptr, "forecast-kathmandu-f-knots.json"},
    {"copenhagen", 55.68, nullptr, "forecast-copenhagen-ms-no-is-day.json"},
    {"mumbai", 19.08, nullptr, "forecast-mumbai-no-hourly.json"},
};

// Answers 400 with a JSON body; reason is pasted into the string without escaping, so callers pass
// plain text without quotes or backslashes.
void Refuse(httplib::Response& response, const std::string& reason)
{
    response.status = 400;
    response.set_content("{\"error\":true,\"reason\":\"" + reason + "\"}", "application/json");
}

} // namespace

// Registers the three GET routes, binds a free loopback port, then listens on m_thread; the
// closing loop waits up to 500 × 2 ms = 1 s for is_running so that requests made right after
// construction find a server.
FakeOpenMeteo::FakeOpenMeteo() : m_server(std::make_unique<httplib::Server>())
{
    httplib::Server& server = *m_server;
    // Sixteen pool threads let held-back requests run side by side instead of queueing behind one
    // another.
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // Silent mode overrides any set delay with 1500 ms; otherwise m_delayMs is used, and zero or
    // less means no wait.
    const auto hold = [this] {
        const int delay = m_mode == Mode::Silent ? 1500 : m_delayMs.load();
        if (delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    };
    server.Get(
        "/v1/forecast", [this, hold](const httplib::Request& request, httplib::Response& response) {
            // atof gives 0 for a missing or unreadable latitude, which is within 0.001 of no
            // stored place, so such requests count as "unknown".
            const double latitude = std::atof(request.get_param_value("latitude").c_str());
            const StoredPlace* place = nullptr;
            for (const StoredPlace& candidate : kPlaces) {
                // The narrow tolerance keeps neighbouring entries apart: "sydney" at -33.8679 and
                // "sydney-au" at -33.87 differ by 0.0021, so a request matches only one of them.
                if (std::fabs(candidate.latitude - latitude) < 0.001)
                    place = &candidate;
            }
            // Counted before the hold and before any mode check, so refused, truncated and held
            // requests all show up in Requests.
            Count("/v1/forecast " + std::string(place ? place->name : "unknown"));
            hold();
            // Refuse and Truncate take effect before the place is checked, so even an unknown
            // latitude gets the mode's answer.
            if (m_mode == Mode::Refuse) {
                response.status = 400;
                response.set_content(Stored("error.json"), "application/json");
                return;
            }
            if (m_mode == Mode::Truncate) {
                response.set_content(Stored("forecast-truncated.json"), "application/json");
                return;
            }
            if (!place)
                return Refuse(response, "No stored answer for this place");
            // The stored answers hold what the service must ask for.
            if (request.get_param_value("timezone") != "auto" || !request.has_param("current") ||
                request.get_param_value("hourly").find("pressure_msl") == std::string::npos ||
                request.get_param_value("daily").find("sunrise") == std::string::npos)
                return Refuse(response, "Missing variables");
            // A place with a null unit skips this check and sends its own units whatever was asked
            // for.
            if (place->temperatureUnit &&
                request.get_param_value("temperature_unit") != place->temperatureUnit)
                return Refuse(response, "Cannot initialize TemperatureUnit from this value");
            // An override from ServeForecast wins over the table's file; the lock is needed
            // because handlers run on pool threads while the test thread may call ServeForecast.
            std::string file = place->file;
            {
                std::lock_guard lock(m_mutex);
                if (const auto other = m_forecastFiles.find(place->name);
                    other != m_forecastFiles.end())
                    file = other->second;
            }
            response.set_content(Stored(file), "application/json");
        });
    // Only the name "sydney" finds a place; every other name gets the empty search answer.
    server.Get("/v1/search", [this, hold](const httplib::Request& request,
                                          httplib::Response& response) {
        Count("/v1/search");
        hold();
        const std::string name = request.get_param_value("name");
        response.set_content(Stored(name == "sydney" ? "search-sydney.json" : "search-none.json"),
                             "application/json");
    });
    server.Get("/v1/get",
               [this, hold](const httplib::Request& request, httplib::Response& response) {
                   Count("/v1/get");
                   hold();
                   if (request.get_param_value("id") != "2147714")
                       return Refuse(response, "Location not found");
                   response.set_content(Stored("place-2147714.json"), "application/json");
               });
    m_port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until stop(), hence its own thread.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    for (int i = 0; i < 500 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// stop() must come first: it makes listen_after_bind return, without which the join would wait
// forever.
FakeOpenMeteo::~FakeOpenMeteo()
{
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

std::string FakeOpenMeteo::Url() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

// A later call for the same place replaces the earlier file; the override lasts for the object's
// lifetime.
void FakeOpenMeteo::ServeForecast(const std::string& place, const std::string& file)
{
    std::lock_guard lock(m_mutex);
    m_forecastFiles[place] = file;
}

// A key with a blank also counts under its path: "/v1/forecast chicago" adds one to itself and one
// to "/v1/forecast", so path totals include every place.
void FakeOpenMeteo::Count(const std::string& key)
{
    std::lock_guard lock(m_mutex);
    ++m_counts[key];
    if (const auto blank = key.find(' '); blank != std::string::npos)
        ++m_counts[key.substr(0, blank)];
}

// An empty place reads the path total; a key never counted gives 0.
int FakeOpenMeteo::Requests(const std::string& path, const std::string& place) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_counts.find(place.empty() ? path : path + " " + place);
    return found == m_counts.end() ? 0 : found->second;
}

int FakeOpenMeteo::TotalRequests() const
{
    // Each request is counted once here, since the place keys are left out and path totals already
    // include them.
    return Requests("/v1/forecast") + Requests("/v1/search") + Requests("/v1/get");
}

} // namespace daybrook::weatherd
