// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace daybrook {

namespace {
// Guards the two folders below, which the setters, ProgramFolder and DataFolder read and write
// only under it.
std::mutex g_mutex;
std::string g_programFolder;
std::string g_dataFolder;

// Resolves /proc/self/exe to the running binary's folder; when the link cannot be read, the
// current working folder is used instead, and an empty path when that fails too.
std::string ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path(error).string();
    return exe.parent_path().string();
}

std::string XdgDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // XDG_DATA_HOME counts only when it is an absolute path; otherwise $HOME/.local/share, or
    // /tmp/.local/share without a HOME.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    return base + "/daybrook/";
}
} // namespace

std::string ProgramFolder()
{
    std::lock_guard lock(g_mutex);
    // An empty folder is never kept, so a failed lookup is tried again on the next call, and
    // SetProgramFolder("") brings back the executable's folder.
    if (g_programFolder.empty())
        g_programFolder = ExecutableFolder();
    return g_programFolder;
}

bool IsBuildFolder()
{
    std::ifstream marker(ProgramFolder() + "/" + kBuildFolderMarker);
    std::string named;
    if (!marker || !std::getline(marker, named) || named.empty())
        return false;
    // The same folder however it is spelt (a link in the path); a copy elsewhere is not it.
    std::error_code error;
    // equivalent reports an error when the named path does not exist, which counts as false.
    return std::filesystem::equivalent(named, ProgramFolder(), error) && !error;
}

bool IsPortableLayout()
{
    // Checked first: the build folder is writable, yet its data belongs in the home folder.
    if (IsBuildFolder())
        return false;
    // The install rule marks an installed copy: its users' data stays in their home folders
    // even for one who can write to the program folder (root under /usr/lib/daybrook).
    if (access((ProgramFolder() + "/" + kInstalledMarker).c_str(), F_OK) == 0)
        return false;
    // access tests the real user's right to write, so a folder only root can change is not
    // portable for anyone else.
    return access(ProgramFolder().c_str(), W_OK) == 0;
}

std::string DataFolder()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_dataFolder.empty())
            return g_dataFolder;
    }
    // The lock was let go before this line because IsPortableLayout calls ProgramFolder, which
    // takes the same mutex. Nothing is cached here: each call decides afresh.
    return IsPortableLayout() ? ProgramFolder() + "/Settings/" : XdgDataFolder();
}

std::string MoveDataOutOfBuildFolder()
{
    namespace fs = std::filesystem;
    if (!IsBuildFolder())
        return {};
    const fs::path from = ProgramFolder() + "/Settings";
    std::string target = DataFolder();
    // Trailing slashes are cut so that to names the folder itself and parent_path gives the folder
    // holding it.
    while (target.size() > 1 && target.back() == '/')
        target.pop_back();
    const fs::path to = target;
    std::error_code error;
    // Nothing to move when there is no Settings folder or the data folder is that same folder.
    if (!fs::is_directory(from, error) || fs::equivalent(from, to, error))
        return {};
    if (fs::is_empty(from, error)) {
        fs::remove(from, error);
        return {};
    }
    const std::string fromText = from.string() + "/";
    const std::string toText = to.string() + "/";
    if (fs::exists(to, error) && !fs::is_empty(to, error))
        return "Daybrook: the data of an earlier run in " + fromText + " stays there, because " +
               toText + " holds data already; move what you need yourself.";
    fs::create_directories(to.parent_path(), error);
    fs::remove(to, error); // an empty folder only
    // Errors from creating the parent and removing a missing target are dropped, so rename's error
    // alone picks the way below.
    error.clear();
    fs::rename(from, to, error);
    if (error) {
        // Another file system: copied first, the original removed only once the copy is whole.
        error.clear();
        fs::copy(from, to, fs::copy_options::recursive, error);
        if (error) {
            std::error_code ignored;
            fs::remove_all(to, ignored);
            return "Daybrook: the data in " + fromText + " could not be moved to " + toText + " (" +
                   error.message() + "); it stays where it is.";
        }
        fs::remove_all(from, error);
    }
    return "Daybrook: your data moved from " + fromText + " to " + toText +
           ", where it is safe from cleaning the build.";
}

std::string UserThemesFolder()
{
    return DataFolder() + "Themes/";
}

void SetProgramFolder(const std::string& folder)
{
    std::lock_guard lock(g_mutex);
    g_programFolder = folder;
    while (g_programFolder.size() > 1 && g_programFolder.back() == '/')
        g_programFolder.pop_back();
}

void SetDataFolder(const std::string& folder)
{
    std::lock_guard lock(g_mutex);
    g_dataFolder = folder;
    if (!g_dataFolder.empty() && g_dataFolder.back() != '/')
        g_dataFolder += '/';
}

} // namespace daybrook
