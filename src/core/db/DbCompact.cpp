#include "db/DbCompact.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "db/DbBase.h"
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

} // namespace

int DbCompact::Compact(std::string folder, const std::string& name, const std::string& destination)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string source = folder + name;
    const std::string target = folder + (destination.empty() ? kTempName : destination);
    // A leftover of an earlier run that failed; one that stays makes VACUUM INTO fail below.
    if (PathExists(target) && !RemoveFile(target))
        AppLog::Instance().Add(
            kPlace, Format("cannot remove '%s': %s", target.c_str(), std::strerror(errno)));

    try {
        {
            std::unique_ptr<SqlConnection> db = SqlConnection::OpenFile(source, 3000);
            db->Prepare("VACUUM INTO ?").Bind(1, target).Execute();
        }
        // Opening the copy checks it before it may replace anything.
        SqlConnection::OpenFile(target, 3000).reset();
    } catch (const std::exception& error) {
        AppLog::Instance().Add(kPlace, error.what());
        return 0;
    }
    if (!SyncToDisk(target)) {
        AppLog::Instance().Add(kPlace, Format("cannot flush '%s'", target.c_str()));
        return 0;
    }
    if (target.find(kTempName) == std::string::npos)
        return 1;

    // A write-ahead log still beside the database belongs to a connection that is open on it:
    // replacing the file under that connection would lose what it writes next.
    if (PathExists(source + "-wal")) {
        AppLog::Instance().Add(kPlace, Format("'%s' is in use; not replaced", source.c_str()));
        return 0;
    }
    if (std::rename(target.c_str(), source.c_str()) != 0) {
        AppLog::Instance().Add(kPlace, Format("rename '%s' ==> '%s': %s", target.c_str(),
                                              source.c_str(), std::strerror(errno)));
        return 0;
    }
    // The compact file is in place; only the rename's survival of a power cut is at stake.
    if (!SyncToDisk(folder.empty() ? std::string(".") : folder))
        AppLog::Instance().Add(kPlace, Format("cannot flush the folder of '%s'", source.c_str()));
    return 1;
}

int DbCompact::CompactCommand()
{
    DbBase::Close();
    std::string folder;
    const std::string name = DatabasePath(&folder);
    const int result = name.empty() ? 0 : Compact(folder, name, {});
    // Without the connection every later note, reminder and todo write would fail: the command
    // fails too, whatever the compaction did, so the user hears of it.
    if (!DbBase::Open(folder + name)) {
        AppLog::Instance().Add("DbCompact::CompactCommand()",
                               Format("cannot open '%s' again", (folder + name).c_str()));
        return 0;
    }
    return result;
}

} // namespace daybrook
