// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/AutostartEntry.h"

#include "base/DataFolderFiles.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

#include <cstdlib>
#include <sstream>

namespace daybrook {

namespace {

// Gives the value only when it is set and starts with '/'; an unset, empty or relative value gives
// an empty string, which callers treat as absent.
std::string EnvFolder(const char* name)
{
    const char* value = std::getenv(name);
    // The base-directory rules ignore relative values.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

// A desktop-entry value with the program path: reserved characters need the quoted form, in
// which ", `, $ and \ are escaped; % is doubled in either form.
std::string QuotedProgram(const std::string& program)
{
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    bool quote = false;
    std::string escaped;
    // Builds the escaped form and decides on quoting in one pass; the escaped text goes unused
    // when no reserved character turns up.
    for (char c : program) {
        if (reserved.find(c) != std::string::npos)
            quote = true;
        if (c == '%') {
            escaped += "%%";
            continue;
        }
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    // Without reserved characters the path goes out bare with only % doubled, so /usr/bin/daybrook
    // stays as it is.
    if (!quote) {
        std::string plain;
        for (char c : program)
            plain += c == '%' ? std::string("%%") : std::string(1, c);
        return plain;
    }
    // Inside a value a backslash is itself written as two.
    std::string value;
    // Example: /opt/a$b first escapes to /opt/a\$b, and then each backslash doubles, giving
    // "/opt/a\\$b" inside the quotes.
    for (char c : escaped)
        value += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return "\"" + value + "\"";
}

// The keys of the [Desktop Entry] group.
struct EntryKeys {
    // Set once any [Desktop Entry] header is seen, even if that group holds no keys.
    bool found = false;
    std::string exec;
    bool hidden = false;
};

// Scans line by line and tracks whether the current group is [Desktop Entry]; only keys inside it
// count, a later Exec replaces an earlier one, and hidden is never cleared once either switch-off
// key sets it.
EntryKeys ReadEntry(const std::string& text)
{
    EntryKeys keys;
    std::istringstream lines(text);
    std::string line;
    bool inMainGroup = false;
    while (std::getline(lines, line)) {
        const std::string_view trimmed = TrimWhiteSpace(line);
        if (trimmed.empty() || trimmed[0] == '#')
            continue;
        if (trimmed[0] == '[') {
            inMainGroup = trimmed == "[Desktop Entry]";
            keys.found = keys.found || inMainGroup;
            continue;
        }
        if (!inMainGroup)
            continue;
        const std::size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = TrimRight(trimmed.substr(0, equals));
        const std::string_view value = TrimLeft(trimmed.substr(equals + 1));
        if (key == "Exec")
            keys.exec = std::string(value);
        else if (key == "Hidden" && EqualsIgnoreCase(value, "true"))
            keys.hidden = true; // the user switched the entry off in the desktop's settings
        else if (key == "X-GNOME-Autostart-enabled" && EqualsIgnoreCase(value, "false"))
            keys.hidden = true;
    }
    return keys;
}

} // namespace

std::string AutostartEntry::DefaultPath()
{
    std::string config = EnvFolder("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = EnvFolder("HOME");
        // With neither variable absolute the path is empty, and both IsRunAtStartup and
        // SetRunAtStartup then return false.
        if (home.empty())
            return {};
        config = home + "/.config";
    }
    return config + "/autostart/daybrook.desktop";
}

std::string AutostartEntry::ExecLine(const std::string& program)
{
    return QuotedProgram(program) + " -min";
}

std::string AutostartEntry::EntryText(const std::string& program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Daybrook\n"
           "Comment=Calendar with daily notes, reminders, a todo list and the weather\n"
           "Exec=" +
           ExecLine(program) +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool AutostartEntry::IsRunAtStartup(const std::string& entryPath, const std::string& program)
{
    std::string bytes;
    // A missing or unreadable entry file reads as off.
    if (entryPath.empty() || !ReadFile(entryPath, bytes))
        return false;
    const EntryKeys keys = ReadEntry(bytes);
    // The Exec value is compared with the same ExecLine that EntryText writes, so an entry written
    // for another program path does not match.
    return keys.found && !keys.hidden && EqualsIgnoreCase(keys.exec, ExecLine(program));
}

bool AutostartEntry::SetRunAtStartup(const std::string& entryPath, const std::string& program,
                                     bool on)
{
    if (entryPath.empty())
        return false;
    // Turning the entry off succeeds when there is no file; otherwise the result is whether the
    // removal worked.
    if (!on)
        return !FileExists(entryPath) || RemoveFile(entryPath);
    const std::string folder = ParentFolder(entryPath);
    // The autostart folder and any missing parents are created first, because the entry cannot be
    // written into a folder that does not exist.
    if (!FolderExists(folder) && !CreateFolderPath(folder))
        return false;
    // The whole entry is rewritten, replacing whatever the file held before.
    return WriteFileAtomic(entryPath, EntryText(program));
}

} // namespace daybrook
