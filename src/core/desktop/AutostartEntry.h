// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

// Start at login: the XDG autostart entry "daybrook.desktop" whose Exec line starts the
// program hidden ("<program> -min").
class AutostartEntry {
public:
    // $XDG_CONFIG_HOME/autostart/daybrook.desktop, $HOME/.config/... when the variable is
    // unset or not absolute; empty when neither gives a folder.
    static std::string DefaultPath();

    // The Exec value for the program: its path (quoted when it holds characters the entry
    // format reserves) and " -min".
    static std::string ExecLine(const std::string& program);
    // The whole entry file for the program.
    static std::string EntryText(const std::string& program);

    // On when the entry exists, is not hidden and its Exec equals ExecLine(program) ignoring
    // case; an entry left by a copy elsewhere reads as off.
    static bool IsRunAtStartup(const std::string& entryPath, const std::string& program);
    // On writes the entry (replacing one for another path), off removes it. False when the
    // folder or the file cannot be written or removed.
    static bool SetRunAtStartup(const std::string& entryPath, const std::string& program, bool on);
};

} // namespace daybrook
