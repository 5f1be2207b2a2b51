// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace daybrook {

namespace {
// An empty path is refused before stat is called, so PathExists, FileExists and FolderExists all
// answer false for "".
bool StatPath(const std::string& path, struct stat& info)
{
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

// write may take only part of the bytes, so the loop drops what was written and sends the rest; a
// call cut short by a signal (EINTR) is tried again rather than counted as failure.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
} // namespace

bool PathExists(const std::string& path)
{
    struct stat info;
    return StatPath(path, info);
}

bool FileExists(const std::string& path)
{
    struct stat info;
    return StatPath(path, info) && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path)
{
    struct stat info;
    return StatPath(path, info) && S_ISDIR(info.st_mode);
}

// bytes is cleared first, so after a false return it holds nothing, or only what was read before
// the error.
bool ReadFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // A folder can be opened read-only, so it is turned away here instead of being read.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // st_size only sizes the reservation; reading goes on to end of file, so a file that grows
    // meanwhile is still read whole.
    if (info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ok;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes)
{
    return WriteFileAtomic(path, bytes, -1);
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, int mode)
{
    if (path.empty() || FolderExists(path))
        return false;
    // The temporary file sits beside the target, for example "notes.txt.tmp-" plus six characters
    // that mkstemp fills in, so the rename stays within one file system.
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp makes the file readable by the owner alone, so a private text is never exposed.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // Keep the permissions of the file being replaced; a new file gets the usual 0644.
    struct stat old;
    if (mode >= 0)
        ::fchmod(fd, static_cast<mode_t>(mode));
    else
        ::fchmod(fd, StatPath(path, old) ? (old.st_mode & 07777) : 0644);

    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close comes first in the expression so it runs even after a failed write; an error from
    // close also fails the write.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // errno is saved around unlink so the caller, such as CopyFileReplacing, sees the error of
        // the step that failed.
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return false;
    }
    // Makes the rename itself durable. The new file is in place either way, so a folder that
    // cannot be flushed does not turn a finished write into a failure.
    static_cast<void>(SyncToDisk(ParentFolder(path)));
    return true;
}

bool CreateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) == 0)
        return true;
    // EEXIST alone is not enough, because a regular file at path also gives EEXIST and counts as
    // failure; a missing parent gives false, since only one level is made.
    return errno == EEXIST && FolderExists(path);
}

bool CopyFileReplacing(const std::string& from, const std::string& to, int* errorCode)
{
    std::string bytes;
    // errno is reset so a stale value is never reported; when the failing step sets none, for
    // example when to is an existing folder, EIO is reported.
    errno = 0;
    const bool ok = ReadFile(from, bytes) && WriteFileAtomic(to, bytes);
    if (errorCode)
        *errorCode = ok ? 0 : (errno != 0 ? errno : EIO);
    return ok;
}

bool RemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

std::string ParentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // "/a/b" gives "/a", "/a" gives "/", "a" gives "." and "a/b/" gives "a/b".
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool SyncToDisk(const std::string& path)
{
    // O_RDONLY also opens a folder, which is what lets WriteFileAtomic flush the parent folder
    // after its rename.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::optional<std::time_t> FileWriteTime(const std::string& path)
{
    struct stat info;
    if (!StatPath(path, info))
        return std::nullopt;
    // Only whole seconds are returned; the nanoseconds of st_mtim are dropped.
    return info.st_mtim.tv_sec;
}

bool SetFileWriteTime(const std::string& path, std::time_t time)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time as it is; only the modification time is set, to a whole
    // second, and flags 0 follow a symbolic link to its target.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time;
    times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

} // namespace daybrook
