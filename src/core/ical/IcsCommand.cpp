// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcsCommand.h"

#include "db/Database.h"
#include "db/Project.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"

namespace daybrook {

// When the database cannot be opened, the function returns 1 at once, with databaseError set and
// report untouched.
int RunIcsCommand(SettingsStore& settings, bool import, const std::string& path, IcalReport& report,
                  std::string& databaseError)
{
    Database database;
    if (!Project::OpenForCommand(database, settings, databaseError))
        return 1;
    report = import ? IcalImport::ImportFile(database, settings, path)
                    : IcalExport::ExportFile(database, path);
    // The database is closed whether or not the transfer succeeded; the exit status comes only
    // from report.ok.
    database.Close();
    return report.ok ? 0 : 1;
}

} // namespace daybrook
