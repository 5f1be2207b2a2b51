#pragma once

#include "Gazetteer.h"
#include "ServiceOptions.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace daybrook::weatherd {

// The partner id and key every weather request must carry.
inline constexpr const char* kPartnerId = "1047265839";
inline constexpr const char* kAccessKey = "5d0c87a1e94b2f63";

using QueryParams = std::multimap<std::string, std::string>;

struct ServiceAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
};

// Turns one request into its answer. Holds nothing that changes, so any number of threads may
// ask at once.
class WeatherService {
public:
    explicit WeatherService(ServiceOptions options);

    const ServiceOptions& Options() const { return m_options; }
    // The service's present moment: the fixed time, else the system clock.
    std::int64_t Now() const;

    // path and decoded query of the request; base is "http://host:port", the start of the
    // addresses the answers link to.
    ServiceAnswer Answer(std::string_view path, const QueryParams& query,
                         const std::string& base) const;
    ServiceAnswer AnswerAt(std::string_view path, const QueryParams& query, const std::string& base,
                           std::int64_t now) const;

    // The alert in force at the place: a forced one when the command line gave one, else the
    // one the weather calls for; empty when none.
    std::string AlertTitle(const City& city, std::int64_t now) const;

private:
    ServiceAnswer Route(std::string_view path, const QueryParams& query, const std::string& base,
                        std::int64_t now) const;
    ServiceAnswer WeatherAnswer(const City& city, const QueryParams& query, const std::string& base,
                                std::int64_t now) const;

    ServiceOptions m_options;
};

// The service's error answer.
std::string ErrorXml(std::string_view message);

} // namespace daybrook::weatherd
