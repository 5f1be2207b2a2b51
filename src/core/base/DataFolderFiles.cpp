// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/DataFolderFiles.h"

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace daybrook {

bool CreateFolderPath(const std::string& path, std::size_t start)
{
    if (path.empty())
        return false;
    if (FolderExists(path))
        return true;
    if (start == 0 && path.front() == '/')
        start = 1; // the root itself always exists
    // Creates each prefix ending before a '/' in turn, then the whole path. For example, "/a/b/c"
    // tries "/a", then "/a/b", then "/a/b/c", and the first failure ends the work with false.
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string folder = path.substr(0, slash);
        if (!folder.empty() && !CreateFolder(folder))
            return false;
        // A trailing slash ends the loop early, because the prefix before it is already the whole
        // path: "/a/b/" stops after "/a/b".
        if (slash == std::string::npos || slash + 1 >= path.size())
            return true;
        start = slash + 1;
    }
}

namespace {
std::string FreeName(const char* firstChoice, const char* numbered, bool full)
{
    const std::string folder = DataFolder();
    std::string name = firstChoice;
    if (PathExists(folder + name)) {
        name.clear();
        // The counter fills the printf-style pattern, so "data%03d.wcd" gives "data001.wcd" up to
        // "data998.wcd". When every name is taken, name stays empty and no folder is put in front
        // of it.
        for (int n = 1; n <= 998; ++n) {
            std::string candidate = Format(numbered, n);
            if (!PathExists(folder + candidate)) {
                name = std::move(candidate);
                break;
            }
        }
    }
    if (full && !name.empty())
        return folder + name;
    return name;
}
} // namespace

std::string FreeDataFileName(bool full)
{
    return FreeName("datacomp.wcd", "data%03d.wcd", full);
}

std::string FreeCacheFolderName(bool full)
{
    return FreeName("cache", "cache%03d", full);
}

std::string DatabasePath(SettingsStore& settings, std::string* folder)
{
    std::string value = settings.Get(setting::kDatabase);
    if (value.empty()) {
        // Stored as a bare name so that a data folder moved elsewhere keeps finding its database.
        value = FreeDataFileName(false);
        if (value.empty())
            return {};
        settings.Set(setting::kDatabase, value);
        // Stored at once: a program that ends without saving its settings would otherwise
        // choose another name at the next start and show an empty database.
        if (!settings.Flush())
            Log("DatabasePath()", "the database name could not be saved");
    }
    const std::size_t slash = value.find_last_of('/');
    // value cannot be empty here. A value not starting with '/' is a bare name in the data folder.
    // An absolute value is split at its last '/': "/x/y/db.wcd" gives the folder "/x/y/" and the
    // name "db.wcd".
    if (value.front() != '/' || slash == std::string::npos) {
        if (folder)
            *folder = DataFolder();
        return value;
    }
    if (folder)
        *folder = value.substr(0, slash + 1);
    return value.substr(slash + 1);
}

std::string DatabaseFullPath(SettingsStore& settings)
{
    std::string folder;
    const std::string name = DatabasePath(settings, &folder);
    return folder + name;
}

std::string CacheFolder(SettingsStore& settings)
{
    std::string value = settings.Get(setting::kCacheDir);
    if (value.empty()) {
        value = FreeCacheFolderName(true);
        // The trailing slash is removed before storing the name. The slash the caller gets back is
        // added just below.
        if (!value.empty() && value.back() == '/')
            value.pop_back();
        settings.Set(setting::kCacheDir, value);
        if (!settings.Flush())
            Log("CacheFolder()", "the cache folder name could not be saved");
    }
    if (value.empty() || value.back() != '/')
        value += '/';
    return value;
}

} // namespace daybrook
