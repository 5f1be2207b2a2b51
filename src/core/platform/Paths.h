#pragma once

#include <string>

namespace daybrook {

// The folder of the running executable, without a trailing "/". The shipped files lie here.
std::string ProgramFolder();

// Where the user's settings, database and weather cache live; always ends with "/".
// ProgramFolder() + "/Settings/" when the program folder is writable (the portable layout),
// else $XDG_DATA_HOME/daybrook/ (an installation for all users, also one marked installed).
std::string DataFolder();

// The file the install rule puts in an installed program folder.
inline constexpr const char* kInstalledMarker = "installed";

// True when the data folder lies beside the program (the portable layout).
bool IsPortableLayout();

// Tests and embedders point the folders elsewhere. An empty data folder means "derive it from
// the program folder"; an empty program folder means "the executable's folder".
void SetProgramFolder(const std::string& folder);
void SetDataFolder(const std::string& folder);

} // namespace daybrook
