#include "ical/IcalZone.h"

namespace daybrook {

icaltimezone* LocalIcalZone()
{
    const std::string name = LocalZoneName();
    if (name == "UTC" || name == "Etc/UTC" || name == "UTC0" || name == "GMT")
        return icaltimezone_get_utc_timezone();
    if (name.empty())
        return nullptr;
    // Plain Olson names as TZIDs ("Europe/Berlin"), as most programs write and expect them.
    icaltimezone_set_tzid_prefix("");
    return icaltimezone_get_builtin_timezone(name.c_str());
}

} // namespace daybrook
