// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalZone.h"

#include "ical/ZoneRules.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace daybrook {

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
    struct ZoneFree {
        void operator()(icaltimezone* zone) const { icaltimezone_free(zone, 1); }
    };
    static std::mutex lock;
    // Made once for each name and kept for the program's run; freed at its end.
    static std::map<std::string, std::unique_ptr<icaltimezone, ZoneFree>> made;
    const std::lock_guard guard(lock);
    if (const auto found = made.find(name); found != made.end())
        return found->second.get();
    ZoneRules rules;
    std::unique_ptr<icaltimezone, ZoneFree> zone;
    if (ZoneRules::Read(name, rules)) {
        zone.reset(icaltimezone_new());
        if (!icaltimezone_set_component(zone.get(), rules.Component()))
            zone.reset();
    }
    return made.emplace(name, std::move(zone)).first->second.get();
}

} // namespace daybrook
