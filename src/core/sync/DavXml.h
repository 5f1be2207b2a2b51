// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace daybrook {

// One element of a WebDAV answer, its name resolved to its namespace ("DAV:" and "multistatus"
// whatever prefix the server wrote), its character data with the entities decoded, and its
// children in document order.
struct DavXmlElement {
    std::string space;
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes; // unprefixed names only
    std::vector<DavXmlElement> children;

    bool Is(std::string_view elementSpace, std::string_view elementName) const
    {
        return space == elementSpace && name == elementName;
    }
    // The first child of that name, or nullptr.
    const DavXmlElement* Child(std::string_view elementSpace, std::string_view elementName) const;
    std::string Attribute(std::string_view attributeName) const;
};

inline constexpr std::string_view kDavSpace = "DAV:";
inline constexpr std::string_view kCalDavSpace = "urn:ietf:params:xml:ns:caldav";
// Apple's properties that most servers keep for every client (calendar-color).
inline constexpr std::string_view kAppleIcalSpace = "http://apple.com/ns/ical/";

// Reads a whole document strictly: a torn, unbalanced or otherwise broken answer is refused
// rather than read in part, since a listing read in part would look like deleted items. No
// DOCTYPE (so no entity of the server's own making), no prefix without its declaration, at
// most kMaxDepth levels and kMaxElements elements. False with error set when the text is refused.
class DavXml {
public:
    static constexpr int kMaxDepth = 64;
    // Bounds the memory a hostile answer can take (a listing of 50,000 objects stays below).
    static constexpr std::size_t kMaxElements = 500'000;

    [[nodiscard]] static bool Parse(std::string_view text, DavXmlElement& root, std::string& error);
};

} // namespace daybrook
