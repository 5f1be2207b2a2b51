// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/LocalZone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace daybrook {

namespace {

// "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin".
std::string AfterZoneinfo(const std::string& path)
{
    // Only what follows the first "zoneinfo/" is kept; a path without it gives "".
    const std::string marker = "zoneinfo/";
    const std::size_t at = path.find(marker);
    return at == std::string::npos ? std::string() : path.substr(at + marker.size());
}

} // namespace

std::string LocalZoneName()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        // A leading ':' is dropped, so ":Europe/Berlin" and "Europe/Berlin" give the same name,
        // and an absolute path is cut after zoneinfo/.
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        return name.starts_with("/") ? AfterZoneinfo(name) : name;
    }
    // Only the first line of /etc/timezone is used; an empty first line moves on to the link.
    std::ifstream file("/etc/timezone");
    std::string name;
    if (file && std::getline(file, name) && !name.empty())
        return name;
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", error);
    // A relative link such as "../usr/share/zoneinfo/Europe/Berlin" still holds the marker; a
    // regular file gives an error and so "".
    return error ? std::string() : AfterZoneinfo(link.string());
}

} // namespace daybrook
