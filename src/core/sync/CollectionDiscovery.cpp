// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/CollectionDiscovery.h"

#include "base/AppLog.h"
#include "platform/Text.h"
#include "sync/DavAddress.h"

#include <vector>

namespace daybrook {

namespace {

constexpr const char* kLogPlace = "Sync";
constexpr const char* kWhoAmI =
    "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:calendar-home-set/>";
// Folder names tried for a new collection when one of that name is there already.
constexpr int kNameAttempts = 5;

// What one PROPFIND depth 0 told about the resource asked.
struct Found {
    std::string address; // where the server answered
    DavProperties properties;
};

DavOutcome Ask(const DavSession& session, const std::string& address, Found& found)
{
    Multistatus answer;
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
    return outcome.Transient() || outcome.status == DavStatus::PasswordRefused ||
           outcome.status == DavStatus::Certificate || outcome.status == DavStatus::TooLarge;
}

std::string HomeFrom(const Found& found)
{
    if (found.properties.calendarHomes.empty())
        return {};
    return DavAddress::AsFolder(
        DavAddress::Resolve(found.address, found.properties.calendarHomes.front()));
}

// The calendar home: from the address itself, its principal, or the well-known address.
DavOutcome FindHome(const DavSession& session, const Found& start, std::string& home)
{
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
        DavOutcome outcome = Ask(session, principal, owner);
        if (!outcome.Ok())
            return outcome;
        home = HomeFrom(owner);
        if (!home.empty())
            return {};
    }
    // A server that names no home: the address itself, when it is a collection, holds the
    // calendars.
    if (start.properties.isCollection) {
        home = DavAddress::AsFolder(start.address);
        return {};
    }
    return {DavStatus::NotFound, 0,
            "No calendars were found at " + start.address + "; give the calendar's own address"};
}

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
        if (!outcome.Ok())
            return outcome;
        if (answer.status == 201) {
            made = address;
            return outcome;
        }
        last = DavSession::StatusOutcome(answer.status, "MKCALENDAR " + address);
        // 405: something of that name is there already; try the next name.
        if (answer.status != 405)
            return last;
    }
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

DavOutcome CollectionDiscovery::Find(const DavSession& session, const std::string& typed,
                                     DiscoveredCollection& found)
{
    found = DiscoveredCollection();
    const std::string address = Normalise(typed);
    Found start;
    DavOutcome outcome = Ask(session, address, start);
    if (Final(outcome))
        return outcome;
    if (outcome.Ok() && start.properties.isCalendar) {
        found.address = DavAddress::AsFolder(start.address);
        return outcome;
    }
    if (!outcome.Ok()) {
        // The address may not answer PROPFIND at all (a web page of the server): its server's
        // well-known address may still lead on.
        if (DavAddress::Origin(address).empty())
            return outcome;
        start = Found();
        start.address = address;
    }

    std::string home;
    outcome = FindHome(session, start, home);
    if (!outcome.Ok())
        return outcome;

    Multistatus listing;
    std::string answered;
    outcome = session.Propfind(home, "1", "<d:resourcetype/><d:displayname/>", listing, &answered);
    if (!outcome.Ok())
        return outcome;
    for (const DavResponse& response : listing.responses) {
        if (response.properties.isCalendar && response.properties.displayName == kCollectionName) {
            found.address = DavAddress::AsFolder(DavAddress::Resolve(answered, response.href));
            return outcome;
        }
    }
    std::string made;
    outcome = MakeCalendar(session, DavAddress::AsFolder(answered), made);
    if (!outcome.Ok())
        return outcome;
    Log(kLogPlace, "made the calendar " + made);
    found.address = made;
    found.created = true;
    return outcome;
}

} // namespace daybrook
