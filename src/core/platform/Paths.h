// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

// The folder of the running executable, without a trailing "/". The shipped files lie here.
std::string ProgramFolder();

// Where the user's settings, database and weather cache live; always ends with "/".
// ProgramFolder() + "/Settings/" when the program folder is writable (the portable layout),
// else $XDG_DATA_HOME/daybrook/ (an installation for all users, also one marked installed).
std::string DataFolder();

// The folder for themes the user makes or gets: "Themes/" in the data folder, ending with "/".
std::string UserThemesFolder();

// The file the install rule puts in an installed program folder.
inline constexpr const char* kInstalledMarker = "installed";

// The file the build puts in its own program folder, holding that folder's path.
inline constexpr const char* kBuildFolderMarker = "build-folder";

// True when the program runs from the build's own program folder. Its data is kept where an
// installed copy keeps it, so that cleaning the build deletes no one's calendar.
bool IsBuildFolder();

// True when the data folder lies beside the program (the portable layout).
bool IsPortableLayout();

// Moves the data an earlier run left beside the program in the build's own folder
// ("Settings/") to the data folder, unless that holds data already. Returns the line that
// tells the user what happened; empty when there was nothing to do.
std::string MoveDataOutOfBuildFolder();

// Tests and embedders point the folders elsewhere. An empty data folder means "derive it from
// the program folder"; an empty program folder means "the executable's folder".
void SetProgramFolder(const std::string& folder);
void SetDataFolder(const std::string& folder);

} // namespace daybrook
