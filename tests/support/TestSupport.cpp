// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "support/TestSupport.h"

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace daybrook::test {

TempFolder::TempFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern needs a writable buffer. It
    // throws when no folder could be made.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "daybrook-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps the destructor from throwing. A folder that cannot be removed
    // is left behind without a report.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const
{
    // Makes the parent folders first, so a name such as "a/b.txt" can be written.
    const std::filesystem::path path = File(name);
    std::filesystem::create_directories(path.parent_path());
    if (!WriteFileAtomic(path.string(), bytes))
        throw std::runtime_error("cannot write " + path.string());
}

int RunShell(const std::string& command, std::string& output)
{
    output.clear();
    // popen in "r" mode captures standard output only.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    // Reads until fread returns 0, at end of output or on a read error.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    const int status = ::pclose(pipe);
    // A command ended by a signal also gives -1, the same as a command that could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ScopedTimeZone::ScopedTimeZone(const std::string& name)
{
    // m_saved holds "" when TZ was unset, and the destructor sets TZ to that string.
    const char* old = std::getenv("TZ");
    m_saved = old ? old : "";
    setenv("TZ", name.c_str(), 1);
    // tzset makes the C library read TZ again, so the local-time functions use the new zone at
    // once.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    setenv("TZ", m_saved.c_str(), 1);
    tzset();
}

bool ProgramInstalled(const std::string& path)
{
    // X_OK tests whether the file can be executed, using the process's real user and group ids.
    return ::access(path.c_str(), X_OK) == 0;
}

std::string TempFolder::Read(const std::string& name) const
{
    std::string bytes;
    // The result of ReadFile is not checked, so a missing or unreadable file reads as "".
    ReadFile(File(name), bytes);
    return bytes;
}

namespace {
// Mounts of this process stay out of everyone else's sight when it can have its own mount
// namespace (a process with threads cannot enter one; it then mounts in the shared one and
// relies on the destructor's detach).
void PrivateMountsOnce()
{
    // The static lambda runs once per process; its result is kept but never read.
    static const bool done = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
        // Makes every mount under "/" private, recursively, so the mounts made here do not reach
        // the namespace this process came from.
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    static_cast<void>(done);
}

bool WriteSmallFile(const char* path, const std::string& text)
{
    // No O_CREAT flag: the file must already exist, as the /proc files below do.
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The whole text must go out in one write; a short write counts as failure.
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Without root, a user namespace (where this user is root) with a mount namespace of its own
// lets the process mount tmpfs and bind mounts too. Only a process without threads may enter
// one; true when the process is in one now.
bool UserNamespaceOnce()
{
    static const bool entered = [] {
        // The ids are read before unshare, because in the new user namespace they have no mapping
        // until uid_map is written.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // An unprivileged process must write "deny" to setgroups before it may write gid_map. Each
        // map then makes id 0 inside the namespace stand for this one user or group outside.
        if (!WriteSmallFile("/proc/self/setgroups", "deny") ||
            !WriteSmallFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteSmallFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    // The answer is kept for the whole process, so a failed attempt is not tried again.
    return entered;
}

void SetWritable(const std::string& folder, bool writable)
{
    std::error_code ignored;
    // Adds or removes the write bit for owner, group and others together. All errors are ignored.
    const auto perms = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                       std::filesystem::perms::others_write;
    const auto how =
        writable ? std::filesystem::perm_options::add : std::filesystem::perm_options::remove;
    // Changes the entries first and the folder itself last. If the folder cannot be read, the
    // iterator yields nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
        std::filesystem::permissions(entry.path(), perms, how, ignored);
    std::filesystem::permissions(folder, perms, how, ignored);
}
} // namespace

FaultyFolder::FaultyFolder(const std::string& folder, Kind kind, std::size_t bytes)
    : m_folder(folder)
{
    std::filesystem::create_directories(folder);
    // Root skips the user namespace. Without root, a user namespace is needed to mount anything.
    if (::geteuid() != 0 && !UserNamespaceOnce()) {
        if (kind == Kind::SmallDisk) {
            m_why = "a small disk needs a tmpfs mount: not root, and no user namespace to be "
                    "root in";
            return;
        }
        // Fallback for the read-only kind: the folder loses its write bits, and m_ok is set
        // although nothing is mounted.
        SetWritable(folder, false);
        m_chmodded = true;
        m_ok = true;
        return;
    }
    PrivateMountsOnce();
    if (kind == Kind::ReadOnly) {
        // Linux applies the read-only flag to a bind mount only through a remount, so this takes
        // two steps. m_mounted is set between the steps, so Restore also undoes a bind whose
        // remount failed.
        if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            m_why = std::string("bind mount: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
            0) {
            m_why = std::string("read-only remount: ") + std::strerror(errno);
            return;
        }
    } else {
        // The size is given in bytes. A size of 0, the default, is taken by tmpfs as no limit.
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        // The tmpfs hides the folder's existing contents until it is unmounted.
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_why = std::string("tmpfs mount: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    m_ok = true;
}

FaultyFolder::~FaultyFolder()
{
    Restore();
}

// Each flag is cleared once its step is undone, so the destructor does nothing more after an
// earlier Restore.
void FaultyFolder::Restore()
{
    if (m_mounted) {
        ::umount2(m_folder.c_str(), MNT_DETACH);
        m_mounted = false;
    }
    if (m_chmodded) {
        SetWritable(m_folder, true);
        m_chmodded = false;
    }
}

// Returns 0 when the file cannot be made. Otherwise it writes 4096-byte pages until a write fails
// or writes nothing, then single bytes until the disk is full.
std::size_t FaultyFolder::Fill(const std::string& name)
{
    const std::string path = m_folder + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return 0;
    static const char zeros[4096] = {};
    std::size_t total = 0;
    for (;;) {
        const ssize_t written = ::write(fd, zeros, sizeof zeros);
        if (written <= 0)
            break;
        total += static_cast<std::size_t>(written);
    }
    // The last few bytes a page does not take.
    while (::write(fd, zeros, 1) == 1)
        ++total;
    ::close(fd);
    return total;
}

// The data folder is the Settings folder inside the temporary program folder, created here so that
// it exists before any settings are stored.
SandboxFolders::SandboxFolders()
{
    SetProgramFolder(m_program.Path());
    SetDataFolder(m_program.Path() + "/Settings/");
    std::filesystem::create_directories(m_program.Path() + "/Settings");
}

SandboxFolders::~SandboxFolders()
{
    // Clears both folders before m_program's destructor removes the temporary folder, so no later
    // code is pointed at a removed path.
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
    // Clock holds one fixed time for the whole process, so the end of any FixedClock puts the
    // system clock back, even when another FixedClock is still alive.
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
