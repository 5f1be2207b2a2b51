// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

// An item another program made, edited here and sent back: the text last exchanged for it with
// only the properties replaced that the edit changed, so everything Daybrook has no field for
// (attendees, categories, X- properties, overridden occurrences, the full description...) stays
// as that program wrote it.
class IcalMerge {
public:
    // kept: the text last exchanged; before and after: Daybrook's own text for the item as it
    // was then and as it is now. In kept's main component (the one without a RECURRENCE-ID),
    // every property whose Daybrook version differs between before and after is replaced by
    // after's (the alarms as one), DTSTAMP and LAST-MODIFIED are renewed and SEQUENCE counts a
    // change of time; a zone after names that kept lacks is added. after itself when kept or
    // before cannot be read or hold no such item. Takes the libical lock.
    static std::string Apply(const std::string& kept, const std::string& before,
                             const std::string& after);
};

} // namespace daybrook
