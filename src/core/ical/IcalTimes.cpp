// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalTimes.h"

#include "ical/WindowsZoneNames.h"
#include "platform/Text.h"

#include <ctime>

namespace daybrook {

// Looks in a fixed order: VTIMEZONEs of component and its parents, then libical's zone database
// under the plain name, then under libical's prefixed names, and last the Windows name table.
icaltimezone* ZoneNamed(icalcomponent* component, const std::string& tzid)
{
    // Starting at component and walking up its parents means a VTIMEZONE of the enclosing calendar
    // wins over the library's zone of the same name.
    for (icalcomponent* c = component; c; c = icalcomponent_get_parent(c)) {
        if (icaltimezone* zone = icalcomponent_get_timezone(c, tzid.c_str()))
            return zone;
    }
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone(tzid.c_str()))
        return zone;
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone_from_tzid(tzid.c_str()))
        return zone;
    const std::string windows = ZoneForWindowsName(tzid);
    // A Windows name that maps to "UTC" gets libical's own UTC zone instead of a database lookup.
    if (windows == "UTC")
        return icaltimezone_get_utc_timezone();
    // An empty result means the name is not in the Windows table, so no zone is known.
    return windows.empty() ? nullptr : icaltimezone_get_builtin_timezone(windows.c_str());
}

icaltimetype TimeOf(icalcomponent* component, icalproperty* property, bool* unknown)
{
    icalvalue* value = property ? icalproperty_get_value(property) : nullptr;
    if (!value)
        return icaltime_null_time();
    icaltimetype t;
    switch (icalvalue_isa(value)) {
    case ICAL_DATETIME_VALUE:
    case ICAL_DATE_VALUE:
        t = icalvalue_get_datetime(value);
        break;
    case ICAL_DATETIMEPERIOD_VALUE:
        // A DATE-TIME-PERIOD value holds either a time or a period; when the time half is null,
        // the period's start is taken instead.
        t = icalvalue_get_datetimeperiod(value).time;
        if (icaltime_is_null_time(t))
            t = icalvalue_get_datetimeperiod(value).period.start;
        break;
    case ICAL_PERIOD_VALUE:
        t = icalvalue_get_period(value).start;
        break;
    default:
        return icaltime_null_time();
    }
    // Dates and UTC times are returned as parsed; only local times go on to have their TZID
    // resolved.
    if (t.is_date || icaltime_is_utc(t))
        return t;
    // Cleared first, so a time without a TZID, or with one no lookup knows, comes out floating.
    t.zone = nullptr;
    if (icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
        const char* name = icalparameter_get_tzid(tzid);
        t.zone = ZoneNamed(component, name ? name : "");
        // unknown is only ever set here, never cleared, so one flag can collect the result of
        // several properties.
        if (!t.zone && unknown)
            *unknown = true;
    }
    return t;
}

LocalWallTime ToLocalWall(const icaltimetype& t, long offsetSeconds)
{
    LocalWallTime local;
    long long minutes = 0;
    local.day = CalDate(t.year, t.month, t.day);
    // Zoned and UTC times go through time_t and the C library's local zone, so the machine's
    // daylight-saving rules apply: for example, 09:00 Europe/Berlin in January shows as 03:00 on a
    // machine set to New York.
    if (t.zone && !t.is_date) {
        const std::time_t when = icaltime_as_timet_with_zone(t, t.zone) + offsetSeconds;
        std::tm tm{};
        localtime_r(&when, &tm);
        local.day = CalDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        local.minute = tm.tm_hour * 60 + tm.tm_min;
        return local;
    }
    // A date counts from its midnight and a floating time from its written hour and minute; the
    // offset is added in whole minutes, so leftover seconds are dropped.
    if (!t.is_date)
        minutes = t.hour * 60LL + t.minute;
    minutes += offsetSeconds / 60;
    // Whole days are carried into the date: 23:30 with an offset of +3600 is 1470 minutes, which
    // becomes the next day at minute 30, and a date with an offset of -60 becomes the day before
    // at minute 1439.
    for (; minutes < 0; minutes += 1440)
        local.day.PrevDay();
    for (; minutes >= 1440; minutes -= 1440)
        local.day.NextDay();
    local.minute = static_cast<int>(minutes);
    return local;
}

std::string OccurrenceId(const icaltimetype& t)
{
    if (t.is_date)
        return Format("%04d%02d%02d", t.year, t.month, t.day);
    // A zoned time is converted to UTC, so the same moment gives the same identity whatever zone
    // it was written in.
    if (t.zone) {
        const icaltimetype utc = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
        return Format("%04d%02d%02dT%02d%02d%02dZ", utc.year, utc.month, utc.day, utc.hour,
                      utc.minute, utc.second);
    }
    // A floating time keeps its written fields and has no trailing Z.
    return Format("%04d%02d%02dT%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

} // namespace daybrook
