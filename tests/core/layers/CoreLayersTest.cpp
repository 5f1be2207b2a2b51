// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The folders of src/core form layers: a folder may include its own headers and those of the
// folders listed for it, never one above it. This reads every #include line and fails on a
// line that goes upwards or sideways, naming the file, the line and the folder it reached.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Which core folders each core folder may use, bottom first.
const std::map<std::string, std::set<std::string>>& AllowedUses()
{
    static const std::map<std::string, std::set<std::string>> table = {
        {"platform", {}},
        {"base", {"platform"}},
        {"calendar", {"platform", "base"}},
        {"db", {"platform", "base", "calendar"}},
        {"notes", {"platform", "base", "calendar", "db"}},
        {"todo", {"platform", "base", "calendar", "db"}},
        {"reminders", {"platform", "base", "calendar", "db"}},
        {"weather", {"platform", "base", "calendar"}},
        {"themes", {"platform", "base", "calendar"}},
        {"desktop", {"platform", "base", "calendar", "weather"}},
        {"ical", {"platform", "base", "calendar", "db", "notes", "todo", "reminders"}},
        {"find", {"platform", "base", "calendar", "db", "ical"}},
        {"sync", {"platform", "base", "calendar", "db", "notes", "todo", "reminders", "ical"}},
        {"app",
         {"platform", "base", "calendar", "db", "notes", "todo", "reminders", "weather", "themes",
          "desktop", "ical", "sync"}},
    };
    return table;
}

struct Violation {
    std::string file;
    int line = 0;
    std::string target;
};

// The include lines of one folder that reach a core folder it may not use.
std::vector<Violation> UpwardIncludes(const fs::path& core, const std::string& folder,
                                      const std::map<std::string, std::set<std::string>>& table)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([A-Za-z_]+)/[^"]+")re");
    std::vector<Violation> found;
    const std::set<std::string>& allowed = table.at(folder);
    for (const auto& entry : fs::recursive_directory_iterator(core / folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(text, match, include))
                continue;
            const std::string target = match[1];
            if (target == folder || allowed.count(target) != 0)
                continue;
            found.push_back({fs::relative(entry.path(), core).string(), number, target});
        }
    }
    return found;
}

TEST(CoreLayers, EveryFolderHasARow)
{
    const fs::path core = fs::path(DAYBROOK_SOURCE_DIR) / "src" / "core";
    for (const auto& entry : fs::directory_iterator(core)) {
        if (entry.is_directory()) {
            EXPECT_EQ(AllowedUses().count(entry.path().filename().string()), 1u)
                << "src/core/" << entry.path().filename().string()
                << " needs a row in the layer table";
        }
    }
}

TEST(CoreLayers, NoIncludeReachesAHigherFolder)
{
    const fs::path core = fs::path(DAYBROOK_SOURCE_DIR) / "src" / "core";
    for (const auto& [folder, allowed] : AllowedUses()) {
        if (!fs::exists(core / folder))
            continue;
        for (const Violation& violation : UpwardIncludes(core, folder, AllowedUses())) {
            ADD_FAILURE() << "src/core/" << violation.file << ":" << violation.line
                          << " includes a header of " << violation.target << "/, which " << folder
                          << "/ may not use";
        }
    }
}

TEST(CoreLayers, CatchesAWrongInclude)
{
    // A folder that reaches upwards is reported with its file and line.
    const fs::path root = fs::temp_directory_path() / "daybrook-layers-test";
    fs::remove_all(root);
    fs::create_directories(root / "base");
    std::ofstream(root / "base" / "Low.h") << "#pragma once\n#include \"db/DbBase.h\"\n";
    const auto found = UpwardIncludes(root, "base", AllowedUses());
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "base/Low.h");
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[0].target, "db");
}

} // namespace
