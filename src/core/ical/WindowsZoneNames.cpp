// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/WindowsZoneNames.h"

#include <map>

namespace daybrook {

// Looks the name up in a table built once, on the first call, as a function-local static. Only an
// exact match counts: case, spaces and the parenthesized suffixes must be as written. Two names
// map to "UTC", which ZoneNamed turns into libical's UTC zone rather than looking it up. Each
// other value is a zone database name that the caller passes to libical's built-in zones.
std::string ZoneForWindowsName(const std::string& name)
{
    // The main territory of each name, as the Unicode consortium's zone table maps them.
    static const std::map<std::string, std::string> zones = {
        {"Dateline Standard Time", "Etc/GMT+12"},
        {"Hawaiian Standard Time", "Pacific/Honolulu"},
        {"Alaskan Standard Time", "America/Anchorage"},
        {"Pacific Standard Time", "America/Los_Angeles"},
        {"Pacific Standard Time (Mexico)", "America/Tijuana"},
        {"US Mountain Standard Time", "America/Phoenix"},
        {"Mountain Standard Time", "America/Denver"},
        {"Central America Standard Time", "America/Guatemala"},
        {"Central Standard Time", "America/Chicago"},
        {"Central Standard Time (Mexico)", "America/Mexico_City"},
        {"Canada Central Standard Time", "America/Regina"},
        {"SA Pacific Standard Time", "America/Bogota"},
        {"Eastern Standard Time", "America/New_York"},
        {"US Eastern Standard Time", "America/Indiana/Indianapolis"},
        {"Atlantic Standard Time", "America/Halifax"},
        {"Newfoundland Standard Time", "America/St_Johns"},
        {"E. South America Standard Time", "America/Sao_Paulo"},
        {"Argentina Standard Time", "America/Buenos_Aires"},
        {"Greenland Standard Time", "America/Godthab"},
        {"UTC", "UTC"},
        {"Coordinated Universal Time", "UTC"},
        {"GMT Standard Time", "Europe/London"},
        {"Greenwich Standard Time", "Atlantic/Reykjavik"},
        {"W. Europe Standard Time", "Europe/Berlin"},
        {"Central Europe Standard Time", "Europe/Budapest"},
        {"Romance Standard Time", "Europe/Paris"},
        {"Central European Standard Time", "Europe/Warsaw"},
        {"W. Central Africa Standard Time", "Africa/Lagos"},
        {"GTB Standard Time", "Europe/Bucharest"},
        {"E. Europe Standard Time", "Europe/Chisinau"},
        {"FLE Standard Time", "Europe/Kiev"},
        {"Egypt Standard Time", "Africa/Cairo"},
        {"South Africa Standard Time", "Africa/Johannesburg"},
        {"Israel Standard Time", "Asia/Jerusalem"},
        {"Turkey Standard Time", "Europe/Istanbul"},
        {"Russian Standard Time", "Europe/Moscow"},
        {"Arab Standard Time", "Asia/Riyadh"},
        {"Arabian Standard Time", "Asia/Dubai"},
        {"Iran Standard Time", "Asia/Tehran"},
        {"Pakistan Standard Time", "Asia/Karachi"},
        {"India Standard Time", "Asia/Calcutta"},
        {"Nepal Standard Time", "Asia/Katmandu"},
        {"Bangladesh Standard Time", "Asia/Dhaka"},
        {"SE Asia Standard Time", "Asia/Bangkok"},
        {"China Standard Time", "Asia/Shanghai"},
        {"Singapore Standard Time", "Asia/Singapore"},
        {"Taipei Standard Time", "Asia/Taipei"},
        {"W. Australia Standard Time", "Australia/Perth"},
        {"Tokyo Standard Time", "Asia/Tokyo"},
        {"Korea Standard Time", "Asia/Seoul"},
        {"Cen. Australia Standard Time", "Australia/Adelaide"},
        {"AUS Central Standard Time", "Australia/Darwin"},
        {"E. Australia Standard Time", "Australia/Brisbane"},
        {"AUS Eastern Standard Time", "Australia/Sydney"},
        {"Tasmania Standard Time", "Australia/Hobart"},
        {"New Zealand Standard Time", "Pacific/Auckland"},
    };
    const auto found = zones.find(name);
    // An empty string means the name is not in the table; ZoneNamed checks for this before looking
    // a zone up.
    return found == zones.end() ? std::string() : found->second;
}

} // namespace daybrook
