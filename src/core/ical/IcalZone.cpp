#include "ical/IcalZone.h"

#include "ical/ZoneRules.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace daybrook {

namespace {

// "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin".
std::string AfterZoneinfo(const std::string& path)
{
    const std::string marker = "zoneinfo/";
    const std::size_t at = path.find(marker);
    return at == std::string::npos ? std::string() : path.substr(at + marker.size());
}

} // namespace

std::string LocalZoneName()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        return name.starts_with("/") ? AfterZoneinfo(name) : name;
    }
    std::ifstream file("/etc/timezone");
    std::string name;
    if (file && std::getline(file, name) && !name.empty())
        return name;
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", error);
    return error ? std::string() : AfterZoneinfo(link.string());
}

icaltimezone* LocalIcalZone()
{
    const std::string name = LocalZoneName();
    if (!name.empty())
        return WrittenIcalZone(name);
    // No name (no TZ, no /etc/localtime): the C library keeps UTC time.
    for (const std::time_t when : {std::time_t{1767225600}, std::time_t{1782864000}}) {
        std::tm tm{};
        if (!localtime_r(&when, &tm) || tm.tm_gmtoff != 0)
            return nullptr;
    }
    return icaltimezone_get_utc_timezone();
}

icaltimezone* WrittenIcalZone(const std::string& name)
{
    if (name == "UTC" || name == "Etc/UTC" || name == "UTC0" || name == "GMT")
        return icaltimezone_get_utc_timezone();
    static std::mutex lock;
    static std::map<std::string, icaltimezone*> made; // lives as long as the program
    const std::lock_guard guard(lock);
    if (const auto found = made.find(name); found != made.end())
        return found->second;
    ZoneRules rules;
    icaltimezone* zone = nullptr;
    if (ZoneRules::Read(name, rules)) {
        zone = icaltimezone_new();
        if (!icaltimezone_set_component(zone, rules.Component())) {
            icaltimezone_free(zone, 1);
            zone = nullptr;
        }
    }
    made.emplace(name, zone);
    return zone;
}

} // namespace daybrook
