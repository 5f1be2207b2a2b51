#pragma once

#include "platform/LocalZone.h"

#include <libical/ical.h>
#include <memory>
#include <string>

namespace daybrook {

// Owns a libical component tree.
struct IcalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

// libical's zone for LocalZoneName(): the UTC zone for "UTC", nullptr when libical does not know
// the name (times are then written as floating local times).
icaltimezone* LocalIcalZone();

} // namespace daybrook
