#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace daybrook::weatherd {

// The service's command line.
struct ServiceOptions {
    int port = 8642;                           // 0 picks a free port
    std::string bind = "127.0.0.1";            // address to listen on
    bool fixedClock = false;                   // --now given: the clock stands still at fixedNow
    std::int64_t fixedNow = 0;                 // unix seconds
    std::map<std::string, std::string> alerts; // location id (upper case) to forced alert title
    int delayMs = 0;                           // wait before every answer
    bool garbage = false;                      // answer with broken bytes instead of the weather
    bool help = false;
};

// Reads the arguments after the program name. On a bad argument returns false with a message.
bool ParseServiceOptions(const std::vector<std::string>& args, ServiceOptions& options,
                         std::string& error);

// "YYYY-MM-DD HH:MM" (UTC) to unix seconds; false when the text is not such a time.
bool ParseUtcTime(const std::string& text, std::int64_t& unixSeconds);

const char* ServiceUsage();

} // namespace daybrook::weatherd
