// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/Multistatus.h"

#include "platform/Text.h"
#include "sync/DavAddress.h"
#include "sync/DavXml.h"

namespace daybrook {

namespace {

// Only ASCII letters change, so "vtodo" becomes "VTODO" and bytes outside a to z stay as they are.
std::string UpperAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string Trimmed(std::string_view text)
{
    return std::string(TrimWhiteSpace(text));
}

// Collects, in order, the trimmed text of each direct DAV:href child, skipping blank ones. A null
// element gives an empty list.
std::vector<std::string> Hrefs(const DavXmlElement* element)
{
    std::vector<std::string> hrefs;
    if (!element)
        return hrefs;
    for (const DavXmlElement& child : element->children) {
        if (child.Is(kDavSpace, "href") && !TrimWhiteSpace(child.text).empty())
            hrefs.push_back(Trimmed(child.text));
    }
    return hrefs;
}

// Properties from several successful propstat blocks land in the same DavProperties. A later
// scalar value replaces an earlier one, and components keeps growing.
void ReadProperties(const DavXmlElement& prop, DavProperties& out)
{
    for (const DavXmlElement& p : prop.children) {
        if (p.Is(kDavSpace, "getetag")) {
            out.etag = Trimmed(p.text);
        } else if (p.Is(kDavSpace, "displayname")) {
            out.displayName = Trimmed(p.text);
        } else if (p.Is(kCalDavSpace, "calendar-data")) {
            // calendar-data is kept untrimmed because its text is the iCalendar object itself.
            out.calendarData = p.text;
        } else if (p.Is(kDavSpace, "sync-token")) {
            out.syncToken = Trimmed(p.text);
        } else if (p.Is(kDavSpace, "current-user-principal")) {
            const std::vector<std::string> hrefs = Hrefs(&p);
            if (!hrefs.empty())
                out.principal = hrefs.front();
        } else if (p.Is(kCalDavSpace, "calendar-home-set")) {
            out.calendarHomes = Hrefs(&p);
        } else if (p.Is(kDavSpace, "resourcetype")) {
            out.isCollection = p.Child(kDavSpace, "collection") != nullptr;
            out.isCalendar = p.Child(kCalDavSpace, "calendar") != nullptr;
        } else if (p.Is(kDavSpace, "supported-report-set")) {
            // Each child is searched for a DAV:report holding DAV:sync-collection, and one match
            // anywhere sets the flag.
            for (const DavXmlElement& supported : p.children) {
                const DavXmlElement* report = supported.Child(kDavSpace, "report");
                if (report && report->Child(kDavSpace, "sync-collection"))
                    out.offersSyncCollection = true;
            }
        } else if (p.Is(kAppleIcalSpace, "calendar-color")) {
            out.colour = Trimmed(p.text);
        } else if (p.Is(kDavSpace, "current-user-privilege-set")) {
            // Set even when no write privilege follows, which tells a read-only listing apart from
            // an answer that named no privileges.
            out.privilegesGiven = true;
            for (const DavXmlElement& privilege : p.children) {
                if (!privilege.Is(kDavSpace, "privilege"))
                    continue;
                for (const DavXmlElement& granted : privilege.children) {
                    // A DAV write, write-content or all privilege is each enough to mark the
                    // collection writable.
                    if (granted.space == kDavSpace &&
                        (granted.name == "write" || granted.name == "write-content" ||
                         granted.name == "all"))
                        out.mayWrite = true;
                }
            }
        } else if (p.Is(kCalDavSpace, "supported-calendar-component-set")) {
            for (const DavXmlElement& comp : p.children) {
                if (comp.Is(kCalDavSpace, "comp"))
                    out.components.push_back(UpperAscii(comp.Attribute("name")));
            }
        }
    }
}

} // namespace

// Returns the code of a line such as "HTTP/1.1 404 Not Found". It returns -1 when the line does
// not start with HTTP/, has no blank, or has no three digits from 100 to 599 after it.
int ParseStatusLine(std::string_view line)
{
    line = TrimWhiteSpace(line);
    const std::size_t blank = line.find(' ');
    if (!line.starts_with("HTTP/") || blank == std::string_view::npos)
        return -1;
    // Blanks after the first one are skipped, and only the next three bytes count, so "HTTP/1.1
    // 2000" gives 200.
    const std::string_view code = TrimLeft(line.substr(blank + 1)).substr(0, 3);
    if (code.size() != 3)
        return -1;
    int value = 0;
    for (const char c : code) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value >= 100 && value <= 599 ? value : -1;
}

bool ParseMultistatus(std::string_view text, const std::string& requestAddress, Multistatus& result,
                      std::string& error)
{
    // Reset first so that, on failure, result holds nothing of an earlier answer.
    result = Multistatus();
    DavXmlElement root;
    if (!DavXml::Parse(text, root, error)) {
        error = "The server's answer is not valid XML: " + error;
        return false;
    }
    if (!root.Is(kDavSpace, "multistatus")) {
        error = "The server's answer is not a multistatus";
        return false;
    }
    // Only direct children of multistatus are read. A sync-token there goes to result, and other
    // unknown elements are ignored.
    for (const DavXmlElement& element : root.children) {
        if (element.Is(kDavSpace, "sync-token")) {
            result.syncToken = Trimmed(element.text);
            continue;
        }
        if (!element.Is(kDavSpace, "response"))
            continue;
        const std::vector<std::string> hrefs = Hrefs(&element);
        // A response without an href refuses the whole answer, since its item could not be matched
        // to anything.
        if (hrefs.empty()) {
            error = "The server's answer holds a response without an href";
            return false;
        }
        DavResponse response;
        if (const DavXmlElement* status = element.Child(kDavSpace, "status"))
            response.status = ParseStatusLine(status->text);
        // A DAV:status line that is missing or cannot be parsed leaves the status to the
        // propstats: first the first 2xx propstat with a prop, else the first propstat of all. For
        // example, propstats of 404 then 200 give 200.
        int firstPropStatus = -1;
        bool propertiesFound = false;
        for (const DavXmlElement& propstat : element.children) {
            if (!propstat.Is(kDavSpace, "propstat"))
                continue;
            const DavXmlElement* status = propstat.Child(kDavSpace, "status");
            const int code = status ? ParseStatusLine(status->text) : -1;
            if (firstPropStatus < 0)
                firstPropStatus = code;
            const DavXmlElement* prop = propstat.Child(kDavSpace, "prop");
            if (code >= 200 && code < 300 && prop) {
                ReadProperties(*prop, response.properties);
                if (!propertiesFound && response.status < 0)
                    response.status = code;
                propertiesFound = true;
            }
        }
        if (response.status < 0)
            response.status = firstPropStatus;
        // A truncated sync report marks the collection itself with 507 Insufficient Storage.
        if (response.status == 507 && hrefs.size() == 1 &&
            DavAddress::SameResource(hrefs.front(), requestAddress)) {
            result.truncated = true;
            continue;
        }
        // A response with several hrefs is copied once for each href, with the same status and
        // properties.
        for (const std::string& href : hrefs) {
            response.href = href;
            result.responses.push_back(response);
        }
    }
    return true;
}

// The condition is looked for only as a direct child, in the DAV namespace, of a DAV:error root. A
// body that does not parse gives false.
bool HasDavCondition(std::string_view body, std::string_view condition)
{
    DavXmlElement root;
    std::string error;
    if (!DavXml::Parse(body, root, error) || !root.Is(kDavSpace, "error"))
        return false;
    return root.Child(kDavSpace, condition) != nullptr;
}

} // namespace daybrook
