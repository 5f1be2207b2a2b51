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

// Points the program and data folders at a temporary folder (data folder "<tmp>/Settings/")
// and starts every test with no settings store in a session that has not ended; undone on
// destruction.
class SandboxFolders {
public:
    SandboxFolders();
    ~SandboxFolders();

    const TempFolder& Program() const { return m_program; }
    std::string DataFolderPath() const { return m_program.Path() + "/Settings/"; }

private:
    TempFolder m_program;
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
