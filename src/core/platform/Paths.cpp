#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace daybrook {

namespace {
std::mutex g_mutex;
std::string g_programFolder;
std::string g_dataFolder;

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
    if (g_programFolder.empty())
        g_programFolder = ExecutableFolder();
    return g_programFolder;
}

bool IsPortableLayout()
{
    // The install rule marks an installed copy: its users' data stays in their home folders
    // even for one who can write to the program folder (root under /usr/lib/daybrook).
    if (access((ProgramFolder() + "/" + kInstalledMarker).c_str(), F_OK) == 0)
        return false;
    return access(ProgramFolder().c_str(), W_OK) == 0;
}

std::string DataFolder()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_dataFolder.empty())
            return g_dataFolder;
    }
    return IsPortableLayout() ? ProgramFolder() + "/Settings/" : XdgDataFolder();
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
