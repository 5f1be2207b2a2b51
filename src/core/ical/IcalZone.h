// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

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

// The zone Daybrook writes times in: the UTC zone for "UTC", else the zone of that name with
// the rules it follows now (ZoneRules), kept for the program's run; nullptr when the zone's
// rules cannot be read (times are then written as floating local times, or as UTC where the
// time is one moment).
icaltimezone* LocalIcalZone();
// The same for a zone named by its database name ("America/New_York").
icaltimezone* WrittenIcalZone(const std::string& name);

} // namespace daybrook
