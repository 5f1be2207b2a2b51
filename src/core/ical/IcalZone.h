#pragma once

#include <libical/ical.h>
#include <memory>
#include <string>

namespace daybrook {

// Owns a libical component tree.
struct IcalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

// The local time zone as the C library sees it: its Olson name ("Europe/Berlin") from TZ,
// /etc/timezone or the /etc/localtime link; "" when none can be found.
std::string LocalZoneName();
// libical's zone for that name: the UTC zone for "UTC", nullptr when libical does not know
// the name (times are then written as floating local times).
icaltimezone* LocalIcalZone();

} // namespace daybrook
