// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace daybrook {

bool PathExists(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// Reads a whole file as bytes; false when it cannot be opened or read.
bool ReadFile(const std::string& path, std::string& bytes);

// Writes a temporary file in the same folder, flushes it to disk and renames it over the
// target, so the target is either the old file or the complete new one, never a torn mix.
// On failure the temporary file is removed and the target is untouched.
[[nodiscard]] bool WriteFileAtomic(const std::string& path, std::string_view bytes);
// The same with the file's permissions set to mode (0600 for a file only its owner may read),
// whatever the replaced file had.
[[nodiscard]] bool WriteFileAtomic(const std::string& path, std::string_view bytes, int mode);

// Creates one folder; an existing folder counts as success.
[[nodiscard]] bool CreateFolder(const std::string& path);

// Copies a file, replacing the destination; the copy is written atomically. errorCode receives
// errno of the failing step (0 on success).
[[nodiscard]] bool CopyFileReplacing(const std::string& from, const std::string& to,
                                     int* errorCode = nullptr);

[[nodiscard]] bool RemoveFile(const std::string& path);

// The folder part of a path without its trailing "/": "." for a bare name, "/" for the root.
std::string ParentFolder(const std::string& path);
// Flushes a file or folder to disk; for a folder this makes renames inside it durable.
[[nodiscard]] bool SyncToDisk(const std::string& path);

// The last-write time in seconds since 1970 (UTC); nothing when the file does not exist.
std::optional<std::time_t> FileWriteTime(const std::string& path);
[[nodiscard]] bool SetFileWriteTime(const std::string& path, std::time_t time);

} // namespace daybrook
