// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class SettingsStore;

// Creates path and every missing parent folder. start is the offset at which to begin looking
// for separators (0: from the beginning).
[[nodiscard]] bool CreateFolderPath(const std::string& path, std::size_t start = 0);

// The first free name in the data folder: "datacomp.wcd", then data001.wcd .. data998.wcd;
// empty when all are taken. With full set the name is prefixed with DataFolder().
std::string FreeDataFileName(bool full);
// Likewise "cache", then cache001 .. cache998.
std::string FreeCacheFolderName(bool full);

// The database's file name from [General] "Database" (chosen and stored on first use). folder,
// when given, receives the folder the database lies in, ending with "/".
std::string DatabasePath(SettingsStore& settings, std::string* folder = nullptr);
// DatabasePath's folder followed by its name.
std::string DatabaseFullPath(SettingsStore& settings);

// The weather cache folder from [General] "CacheDir" (chosen and stored on first use), always
// ending with "/". The folder itself is made by whoever writes into it.
std::string CacheFolder(SettingsStore& settings);

} // namespace daybrook
