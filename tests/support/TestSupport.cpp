#include "support/TestSupport.h"

#include "base/ProcessLifetime.h"
#include "base/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace daybrook::test {

TempFolder::TempFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "daybrook-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = File(name);
    std::filesystem::create_directories(path.parent_path());
    if (!WriteFileAtomic(path.string(), bytes))
        throw std::runtime_error("cannot write " + path.string());
}

std::string TempFolder::Read(const std::string& name) const
{
    std::string bytes;
    ReadFile(File(name), bytes);
    return bytes;
}

SandboxFolders::SandboxFolders()
{
    RestartProcessForTests();
    SettingsStore::Destroy();
    SetProgramFolder(m_program.Path());
    SetDataFolder(m_program.Path() + "/Settings/");
    std::filesystem::create_directories(m_program.Path() + "/Settings");
}

SandboxFolders::~SandboxFolders()
{
    SettingsStore::Destroy();
    RestartProcessForTests(); // a test that ended the session leaves the next one a fresh start
    SetDataFolder("");
    SetProgramFolder("");
}

SystemTime MakeTime(int year, int month, int day, int hour, int minute, int second)
{
    SystemTime time;
    time.year = year;
    time.month = month;
    time.day = day;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    return FromFileTime(ToFileTime(time)); // fills the day of week
}

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second)
{
    Clock::SetFixed(MakeTime(year, month, day, hour, minute, second));
}

FixedClock::~FixedClock()
{
    Clock::UseSystem();
}

void FixedClock::Advance(long long seconds)
{
    Clock::Advance(seconds);
}

} // namespace daybrook::test
