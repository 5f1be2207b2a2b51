// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/CollectionDiscovery.h"

#include "base/AppLog.h"
#include "base/TextTranslator.h"
#include "platform/Text.h"
#include "sync/DavAddress.h"

#include <algorithm>
#include <vector>

namespace daybrook {

namespace {

constexpr const char* kLogPlace = "Sync";
// Asked at depth 0: enough to tell whether an address is a collection or a calendar, and to lead
// on through the current user principal or the calendar home set.
constexpr const char* kWhoAmI =
    "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:calendar-home-set/>";
// Asked of every member of the home at depth 1: the component set decides which kinds of item a
// calendar holds, and the privilege set tells a read-only one.
constexpr const char* kCalendarProperties =
    "<d:resourcetype/><d:displayname/><a:calendar-color/><c:supported-calendar-component-set/>"
    "<d:current-user-privilege-set/>";
// Folder names tried for a new collection when one of that name is there already.
constexpr int kNameAttempts = 5;

// What one PROPFIND depth 0 told about the resource asked.
struct Found {
    // Filled in by Propfind; the hrefs of the answer are resolved against it, not against the
    // address asked.
    std::string address; // where the server answered
    DavProperties properties;
};

// Picks the response that names the resource answered, or the only response when there is one;
// when none matches, the outcome is still Ok but the properties stay empty, so callers find
// neither home nor principal there.
DavOutcome Ask(const DavSession& session, const std::string& address, Found& found)
{
    Multistatus answer;
    // Reset first, so that a failed PROPFIND leaves nothing from an earlier call in found.
    found = Found();
    DavOutcome outcome = session.Propfind(address, "0", kWhoAmI, answer, &found.address);
    if (!outcome.Ok())
        return outcome;
    for (const DavResponse& response : answer.responses) {
        if (DavAddress::SameResource(response.href, found.address) ||
            answer.responses.size() == 1) {
            found.properties = response.properties;
            return outcome;
        }
    }
    return outcome;
}

// Failures that asking elsewhere cannot mend.
bool Final(const DavOutcome& outcome)
{
    // FindHome and Find stop at these and return them, instead of going on to the well-known
    // address or the principal.
    return outcome.Transient() || outcome.status == DavStatus::PasswordRefused ||
           outcome.status == DavStatus::Certificate || outcome.status == DavStatus::TooLarge;
}

// Only the first home of the home set is used, resolved against the address that answered and
// written as a folder.
std::string HomeFrom(const Found& found)
{
    if (found.properties.calendarHomes.empty())
        return {};
    return DavAddress::AsFolder(
        DavAddress::Resolve(found.address, found.properties.calendarHomes.front()));
}

// The last part of a collection's address, for one that has no display name.
std::string FolderName(const std::string& address)
{
    std::string path = address;
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The calendar home: from the address itself, its principal, or the well-known address.
DavOutcome FindHome(const DavSession& session, const Found& start, std::string& home)
{
    // The order tried: the start's own home set, its principal, the server's well-known address,
    // the principal's home set, and last a guess from the start's own address.
    home = HomeFrom(start);
    if (!home.empty())
        return {};
    std::string principal;
    if (!start.properties.principal.empty())
        principal = DavAddress::Resolve(start.address, start.properties.principal);
    if (principal.empty()) {
        Found wellKnown;
        const std::string address = DavAddress::Origin(start.address) + "/.well-known/caldav";
        DavOutcome outcome = Ask(session, address, wellKnown);
        // A well-known address that fails in any other way is passed over and the search goes on
        // without it.
        if (Final(outcome))
            return outcome;
        if (outcome.Ok()) {
            home = HomeFrom(wellKnown);
            if (!home.empty())
                return {};
            if (!wellKnown.properties.principal.empty())
                principal = DavAddress::Resolve(wellKnown.address, wellKnown.properties.principal);
        }
    }
    if (!principal.empty()) {
        Found owner;
        // Unlike the well-known address, a principal that does not answer ends the search with its
        // failure.
        DavOutcome outcome = Ask(session, principal, owner);
        if (!outcome.Ok())
            return outcome;
        home = HomeFrom(owner);
        if (!home.empty())
            return {};
    }
    // A server that names no home: a calendar's own folder holds it and its neighbours; any
    // other collection holds the calendars itself.
    if (start.properties.isCalendar) {
        std::string folder = DavAddress::AsFolder(start.address);
        folder.pop_back();
        home = DavAddress::AsFolder(folder.substr(0, folder.find_last_of('/') + 1));
        return {};
    }
    if (start.properties.isCollection) {
        home = DavAddress::AsFolder(start.address);
        return {};
    }
    // Reached when nothing named a home and the start is not a collection, for example an address
    // that did not answer PROPFIND at all.
    return {DavStatus::NotFound, 0,
            "No calendars were found at " + start.address + "; give the calendar's own address"};
}

// home must end in "/", as FindHome's homes do. The names tried are "daybrook/" and then
// "daybrook-2/" to "daybrook-5/"; the calendar made holds events, tasks and journals.
DavOutcome MakeCalendar(const DavSession& session, const std::string& home, std::string& made)
{
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
        "<d:set><d:prop><d:displayname>" +
        std::string(CollectionDiscovery::kCollectionName) +
        "</d:displayname><c:supported-calendar-component-set><c:comp name=\"VEVENT\"/>"
        "<c:comp name=\"VTODO\"/><c:comp name=\"VJOURNAL\"/></c:supported-calendar-component-set>"
        "</d:prop></d:set></c:mkcalendar>";
    DavOutcome last;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = attempt == 0 ? "daybrook/" : Format("daybrook-%d/", attempt + 1);
        const std::string address = home + name;
        HttpAnswer answer;
        DavOutcome outcome = session.Send(
            "MKCALENDAR", address, {"Content-Type: application/xml; charset=utf-8"}, body, answer);
        // A transport failure ends the attempts at once; only HTTP answers are looked at below.
        if (!outcome.Ok())
            return outcome;
        // Only 201 Created counts as made; any other status becomes the outcome returned, or leads
        // on to the next name when it is 405.
        if (answer.status == 201) {
            made = address;
            return outcome;
        }
        last = DavSession::StatusOutcome(answer.status, "MKCALENDAR " + address);
        // 405: something of that name is there already; try the next name.
        if (answer.status != 405)
            return last;
    }
    // After five names that all answered 405, this is the outcome of the last of them.
    return last;
}

} // namespace

std::string CollectionDiscovery::Normalise(const std::string& typed)
{
    std::string address(TrimWhiteSpace(typed));
    if (address.find("://") == std::string::npos)
        address = "https://" + address;
    return address;
}

std::uint32_t CollectionDiscovery::ParseColour(std::string_view text)
{
    // Only the first six digits are read; the alpha pair of "#RRGGBBAA" is not looked at. A single
    // non-hex digit among the six gives 0, the same value as no colour.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return 0;
    std::uint32_t rgb = 0;
    for (const char c : text.substr(1, 6)) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return 0;
        // Each digit adds four bits: "#1a2B3c" becomes 0x1A2B3C.
        rgb = rgb << 4 | static_cast<std::uint32_t>(digit);
    }
    return rgb;
}

DavOutcome CollectionDiscovery::ListCalendars(const DavSession& session, const std::string& home,
                                              std::vector<AccountCalendar>& calendars)
{
    // Cleared first, so that on failure the list is empty rather than left from an earlier call.
    calendars.clear();
    Multistatus listing;
    std::string answered;
    const DavOutcome outcome = session.Propfind(home, "1", kCalendarProperties, listing, &answered);
    if (!outcome.Ok())
        return outcome;
    for (const DavResponse& response : listing.responses) {
        const DavProperties& p = response.properties;
        // Depth 1 also lists the home itself, which is skipped unless it is a calendar; responses
        // with a non-2xx status are skipped too.
        if (!p.isCalendar || response.status < 200 || response.status >= 300)
            continue;
        AccountCalendar calendar;
        calendar.address = DavAddress::AsFolder(DavAddress::Resolve(answered, response.href));
        calendar.displayName = p.displayName.empty() ? FolderName(calendar.address) : p.displayName;
        calendar.rgb = ParseColour(p.colour);
        // A collection that names no components takes them all.
        const auto holds = [&p](const char* component) {
            return p.components.empty() || std::find(p.components.begin(), p.components.end(),
                                                     component) != p.components.end();
        };
        calendar.holdsEvents = holds("VEVENT");
        calendar.holdsTasks = holds("VTODO");
        calendar.holdsJournals = holds("VJOURNAL");
        // A server that reported no privilege set is taken as allowing writes.
        calendar.readOnly = p.privilegesGiven && !p.mayWrite;
        calendars.push_back(std::move(calendar));
    }
    return outcome;
}

DavOutcome CollectionDiscovery::Find(const DavSession& session, const std::string& typed,
                                     DiscoveredCollection& found, const std::string& calendarName)
{
    found = DiscoveredCollection();
    const std::string address = Normalise(typed);
    Found start;
    DavOutcome outcome = Ask(session, address, start);
    if (Final(outcome))
        return outcome;
    // Without calendarName, a calendar's own address is used as it is, whatever its display name;
    // a home or listing that fails only leaves found.home empty and the list empty. With a
    // calendarName, even a calendar's address goes on to the home to find the named one.
    if (outcome.Ok() && start.properties.isCalendar && calendarName.empty()) {
        // The calendar's own address: its home is only needed for the account's other
        // calendars, which are left unlisted when it cannot be found.
        found.address = DavAddress::AsFolder(start.address);
        std::string home;
        if (FindHome(session, start, home).Ok() &&
            ListCalendars(session, home, found.calendars).Ok())
            found.home = home;
        return {};
    }
    if (!outcome.Ok()) {
        // The address may not answer PROPFIND at all (a web page of the server): its server's
        // well-known address may still lead on.
        if (DavAddress::Origin(address).empty())
            return outcome;
        // The typed address with no properties: FindHome then goes straight to the well-known
        // address and, failing that, returns NotFound.
        start = Found();
        start.address = address;
    }

    std::string home;
    outcome = FindHome(session, start, home);
    if (!outcome.Ok())
        return outcome;
    outcome = ListCalendars(session, home, found.calendars);
    if (!outcome.Ok())
        return outcome;
    found.home = home;
    // The comparison is exact and case-sensitive, and the first match in the listing's order wins.
    const std::string wanted = calendarName.empty() ? kCollectionName : calendarName;
    for (const AccountCalendar& calendar : found.calendars) {
        if (calendar.displayName == wanted) {
            found.address = calendar.address;
            return outcome;
        }
    }
    // A named calendar that is missing is refused and nothing is made; each name is quoted, or
    // "none" is given for an empty home.
    if (!calendarName.empty()) {
        std::string names;
        for (const AccountCalendar& calendar : found.calendars)
            names += (names.empty() ? "" : ", ") + ("\"" + calendar.displayName + "\"");
        return {DavStatus::NotFound, 0,
                Filled(Translate("CollectionDiscovery",
                                 "The account has no calendar named \"%1\"; its calendars: %2."),
                       {calendarName,
                        names.empty() ? Translate("CollectionDiscovery", "none") : names})};
    }
    std::string made;
    outcome = MakeCalendar(session, home, made);
    if (!outcome.Ok())
        return outcome;
    Log(kLogPlace, "made the calendar " + made);
    found.address = made;
    found.created = true;
    // Added to the list here rather than listed again; it takes the components set in MKCALENDAR's
    // body and no colour.
    AccountCalendar calendar;
    calendar.address = made;
    calendar.displayName = kCollectionName;
    calendar.holdsTasks = calendar.holdsJournals = true;
    found.calendars.push_back(calendar);
    return outcome;
}

} // namespace daybrook
