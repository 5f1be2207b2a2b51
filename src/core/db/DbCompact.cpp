// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "db/DbCompact.h"

#include "base/AppLog.h"
#include "db/Database.h"
#include "db/FindIndex.h"
#include "platform/FileSystem.h"
#include "platform/SqlConnection.h"
#include "platform/SqlError.h"
#include "platform/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace daybrook {

namespace {

constexpr const char* kPlace = "DbCompact::Compact()";
constexpr const char* kTempName = "temp.xxx";

// Removes what a failed step left at path: a half copy would otherwise hold on to the room a
// full disk lacks.
void RemoveLeftover(const std::string& path)
{
    if (PathExists(path) && !RemoveFile(path))
        Log(kPlace, Format("cannot remove '%s': %s", path.c_str(), std::strerror(errno)));
}

// Writes a compact copy of source to target and checks it; 1 / 0 (no copy left behind).
// replacing: the copy is to take the source's place, so the source's search index may be merged
// first (what deleted items left in it would otherwise stay in the copy); a copy kept beside
// leaves the source untouched.
int MakeCopy(const std::string& source, const std::string& target, bool replacing)
{
    // A leftover of an earlier run that failed; one that stays makes VACUUM INTO fail below.
    RemoveLeftover(target);
    try {
        {
            std::unique_ptr<SqlConnection> db = SqlConnection::OpenFile(source, 3000);
            if (replacing)
                static_cast<void>(FindIndex::Optimize(*db));
            db->Prepare("VACUUM INTO ?").Bind(1, target).Execute();
        }
        // Opening the copy checks it before it may replace anything.
        SqlConnection::OpenFile(target, 3000).reset();
    } catch (const std::exception& error) {
        Log(kPlace, error.what());
        RemoveLeftover(target);
        return 0;
    }
    if (!SyncToDisk(target)) {
        Log(kPlace, Format("cannot flush '%s'", target.c_str()));
        RemoveLeftover(target);
        return 0;
    }
    return 1;
}

// Renames the checked copy over the database; 1 / 0 (the database as it was, no copy left).
int ReplaceBy(const std::string& folder, const std::string& source, const std::string& copy)
{
    // A write-ahead log still beside the database belongs to a connection that is open on it:
    // replacing the file under that connection would lose what it writes next.
    if (PathExists(source + "-wal")) {
        Log(kPlace, Format("'%s' is in use; not replaced", source.c_str()));
        RemoveLeftover(copy);
        return 0;
    }
    if (std::rename(copy.c_str(), source.c_str()) != 0) {
        Log(kPlace,
            Format("rename '%s' ==> '%s': %s", copy.c_str(), source.c_str(), std::strerror(errno)));
        RemoveLeftover(copy);
        return 0;
    }
    // The compact file is in place; only the rename's survival of a power cut is at stake.
    if (!SyncToDisk(folder.empty() ? std::string(".") : folder))
        Log(kPlace, Format("cannot flush the folder of '%s'", source.c_str()));
    return 1;
}

} // namespace

int DbCompact::Compact(std::string folder, const std::string& name, const std::string& destination)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string source = folder + name;
    const std::string target = folder + (destination.empty() ? kTempName : destination);
    if (!MakeCopy(source, target, destination.empty()))
        return 0;
    if (target.find(kTempName) == std::string::npos)
        return 1;
    return ReplaceBy(folder, source, target);
}

int DbCompact::CompactCommand(Database& database)
{
    const std::string source = database.Path();
    if (source.empty())
        return 0;
    const std::string folder = ParentFolder(source) + "/";
    const std::string copy = folder + kTempName;
    // The copy is made while the program's connection stays open: when it cannot be made (a
    // full disk), nothing was closed, and the connection would not always open again there.
    if (!MakeCopy(source, copy, true))
        return 0;
    database.Close();
    const int result = ReplaceBy(folder, source, copy);
    // Without the connection every later note, reminder and todo write would fail: the command
    // fails too, whatever the compaction did, so the user hears of it.
    if (!database.Open(source)) {
        Log("DbCompact::CompactCommand()", Format("cannot open '%s' again", source.c_str()));
        return 0;
    }
    return result;
}

} // namespace daybrook
