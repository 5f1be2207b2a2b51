// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>

namespace daybrook {

// Addresses on a WebDAV server. Servers write the same resource in different ways (a full
// address or a path, "%40" or "@"), so hrefs are compared by their canonical path.
class DavAddress {
public:
    // href (absolute, a path, or relative) read against the address it came from; empty when
    // either cannot be read as an http or https address.
    static std::string Resolve(const std::string& base, const std::string& href);
    // "scheme://host[:port]" of an address; empty when it is not one.
    static std::string Origin(const std::string& address);
    // The path of an address or href, its escapes decoded and written again one way: only the
    // bytes outside A-Z a-z 0-9 - . _ ~ / and ! $ & ' ( ) * + , ; = @ are escaped, as %XX.
    static std::string CanonicalPath(std::string_view href);
    // Whether two hrefs name the same resource (canonical paths equal, a trailing "/" aside).
    static bool SameResource(std::string_view a, std::string_view b);
    // The address with a "/" at its end.
    static std::string AsFolder(std::string address);
};

} // namespace daybrook
