// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "platform/SystemTime.h"

#include <string>

namespace daybrook::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Without a trailing "/".
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::string m_path;
};

// Points the program and data folders at a temporary folder (data folder "<tmp>/Settings/");
// undone on destruction. A settings store made after it reads and writes the sandbox's
// settings.ini.
class SandboxFolders {
public:
    SandboxFolders();
    ~SandboxFolders();

    const TempFolder& Program() const { return m_program; }
    std::string DataFolderPath() const { return m_program.Path() + "/Settings/"; }

private:
    TempFolder m_program;
};

// Puts a folder into a faulty state for the life of the object, the way the machine would:
// read-only (a read-only bind mount of the folder onto itself) or a small disk (a tmpfs of a
// given size mounted over it). Mounts are made in a private mount namespace when the process
// can still enter one (without root: in a user namespace of its own), and are always detached
// again on destruction. Without root and without a user namespace, read-only falls back to
// taking write permission away and a small disk is not possible. Ok() false: Why() says why.
class FaultyFolder {
public:
    enum class Kind { ReadOnly, SmallDisk };
    FaultyFolder(const std::string& folder, Kind kind, std::size_t bytes = 0);
    ~FaultyFolder();
    FaultyFolder(const FaultyFolder&) = delete;
    FaultyFolder& operator=(const FaultyFolder&) = delete;

    bool Ok() const { return m_ok; }
    const std::string& Why() const { return m_why; }
    // Gives the folder back its writes (read-only kind) before the object ends.
    void Restore();
    // Writes a file of zeros until the disk is full (small-disk kind); its size in bytes.
    std::size_t Fill(const std::string& name);

private:
    std::string m_folder;
    bool m_ok = false;
    bool m_mounted = false;
    bool m_chmodded = false;
    std::string m_why;
};

// Runs a shell command and gives its standard output (standard error stays where it goes);
// the command's exit status, -1 when it could not be run.
int RunShell(const std::string& command, std::string& output);
// Whether an installed program (a peer the tests run) is there to be run.
bool ProgramInstalled(const std::string& path);

// Sets the local time zone (TZ) for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& name);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string m_saved;
};

// Fixes the clock for the life of the object.
class FixedClock {
public:
    FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    ~FixedClock();
    void Advance(long long seconds);
};

SystemTime MakeTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace daybrook::test
