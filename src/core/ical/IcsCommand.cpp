#include "ical/IcsCommand.h"

#include "base/DataFolderFiles.h"
#include "db/DbBase.h"
#include "db/Project.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"

namespace daybrook {

int RunIcsCommand(bool import, const std::string& path, std::string& output)
{
    const std::string database = DatabaseFullPath();
    if (!Project::EnsureDatabase(database, true) || DbBase::Open(database) != 1) {
        output = "The database " + database + " could not be opened.\n";
        return 1;
    }
    const IcalReport report = import ? IcalImport::ImportFile(path) : IcalExport::ExportFile(path);
    DbBase::Close();
    output = report.Text(import);
    return report.ok ? 0 : 1;
}

} // namespace daybrook
