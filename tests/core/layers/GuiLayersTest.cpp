// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The folders of src/gui may use one another only one way: if a file of one folder includes a
// header of another, nothing in that other folder leads back to it, directly or through a third.
// This reads every #include "gui/..." line and fails on each group of folders that loop, naming
// the include lines that close the loop.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct IncludeLine {
    std::string file; // relative to the gui folder
    int line = 0;
};

// folder -> folder it includes -> the first include line that does it.
using FolderGraph = std::map<std::string, std::map<std::string, IncludeLine>>;

FolderGraph ReadIncludes(const fs::path& gui)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"gui/([A-Za-z_]+)/[^"]+")re");
    FolderGraph graph;
    for (const auto& folder : fs::directory_iterator(gui)) {
        if (!folder.is_directory())
            continue;
        const std::string name = folder.path().filename().string();
        graph[name];
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path());
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                std::smatch match;
                if (!std::regex_search(text, match, include) || match[1] == name)
                    continue;
                graph[name].try_emplace(match[1],
                                        IncludeLine{fs::relative(entry.path(), gui), number});
            }
        }
    }
    return graph;
}

// The groups of two or more folders that reach one another (the graph's strongly connected
// components), each sorted.
std::vector<std::vector<std::string>> Loops(const FolderGraph& graph)
{
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> loops;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        index[folder] = low[folder] = next++;
        stack.push_back(folder);
        onStack.insert(folder);
        const auto uses = graph.find(folder);
        if (uses != graph.end()) {
            for (const auto& [used, where] : uses->second) {
                if (!index.count(used)) {
                    visit(used);
                    low[folder] = std::min(low[folder], low[used]);
                } else if (onStack.count(used)) {
                    low[folder] = std::min(low[folder], index[used]);
                }
            }
        }
        if (low[folder] != index[folder])
            return;
        std::vector<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            group.push_back(member);
        } while (member != folder);
        if (group.size() > 1) {
            std::sort(group.begin(), group.end());
            loops.push_back(group);
        }
    };
    for (const auto& [folder, uses] : graph) {
        if (!index.count(folder))
            visit(folder);
    }
    return loops;
}

// "a/ -> b/ (a/File.cpp:3)" for every include between two folders of the group.
std::string Describe(const FolderGraph& graph, const std::vector<std::string>& group)
{
    std::string text;
    for (const std::string& folder : group) {
        for (const auto& [used, where] : graph.at(folder)) {
            if (std::find(group.begin(), group.end(), used) == group.end())
                continue;
            text += "  " + folder + "/ -> " + used + "/ (" + where.file + ":" +
                    std::to_string(where.line) + ")\n";
        }
    }
    return text;
}

TEST(GuiLayers, NoFoldersIncludeOneAnotherInALoop)
{
    const fs::path gui = fs::path(DAYBROOK_SOURCE_DIR) / "src" / "gui";
    const FolderGraph graph = ReadIncludes(gui);
    ASSERT_GE(graph.size(), 10u);
    for (const std::vector<std::string>& group : Loops(graph))
        ADD_FAILURE() << "these src/gui folders include one another in a loop:\n"
                      << Describe(graph, group);
}

TEST(GuiLayers, FindsALoopThroughAThirdFolder)
{
    const fs::path root = fs::temp_directory_path() / "daybrook-gui-layers-test";
    fs::remove_all(root);
    const auto write = [&root](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    // frame <- todo -> desktop -> options -> todo is a loop; frame and app are outside it.
    write("frame/Feature.h", "#pragma once\n");
    write("todo/TodoFeature.h", "#include \"gui/frame/Feature.h\"\n#include \"gui/desktop/D.h\"\n");
    write("desktop/D.h",
          "#pragma once\n#include \"gui/frame/Feature.h\"\n#include \"gui/options/O.h\"\n");
    write("options/O.h", "#pragma once\n\n#include \"gui/todo/TodoFeature.h\"\n");
    write("app/Main.cpp", "#include \"gui/todo/TodoFeature.h\"\n");
    const FolderGraph graph = ReadIncludes(root);
    const auto loops = Loops(graph);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0], (std::vector<std::string>{"desktop", "options", "todo"}));
    const std::string described = Describe(graph, loops[0]);
    EXPECT_NE(described.find("options/ -> todo/ (options/O.h:3)"), std::string::npos) << described;

    // Without the closing include the folders form layers again.
    write("options/O.h", "#pragma once\n");
    EXPECT_TRUE(Loops(ReadIncludes(root)).empty());
    fs::remove_all(root);
}

} // namespace
