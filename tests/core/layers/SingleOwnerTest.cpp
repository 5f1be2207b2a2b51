// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Daybrook's process-wide objects have one owner, gui/app, which makes them and hands them to
// whoever uses them. A static Instance() anywhere else would be a second way to reach them. This
// reads every source under src/ and fails on a line outside src/gui/app that declares or calls
// Instance(), naming the file and the line.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Use {
    std::string file;
    int line = 0;
};

// The line without its string and character literals and its // comment.
std::string CodeOf(const std::string& line)
{
    std::string code;
    char quote = 0; // the quote of the literal we are in
    for (std::size_t index = 0; index < line.size(); ++index) {
        const char c = line[index];
        if (quote != 0) {
            if (c == '\\')
                ++index;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == '/' && index + 1 < line.size() && line[index + 1] == '/')
            break;
        code += c;
    }
    return code;
}

bool IsSource(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// Every line under root (outside the owner's folder) that declares or calls Instance().
std::vector<Use> InstanceUses(const fs::path& root)
{
    static const std::regex instance(R"re(\bInstance\s*\(\s*\))re");
    const fs::path owner = root / "gui" / "app";
    std::vector<Use> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        const fs::path relativeToOwner = fs::relative(entry.path(), owner);
        if (!relativeToOwner.empty() && *relativeToOwner.begin() != "..")
            continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        bool inComment = false;
        while (std::getline(in, text)) {
            ++number;
            // Block comments are dropped first; what is left goes through CodeOf.
            std::string rest;
            for (std::size_t index = 0; index < text.size();) {
                const std::string marker = inComment ? "*/" : "/*";
                const std::size_t at = text.find(marker, index);
                if (!inComment)
                    rest += text.substr(index,
                                        at == std::string::npos ? std::string::npos : at - index);
                if (at == std::string::npos)
                    break;
                inComment = !inComment;
                index = at + 2;
            }
            if (std::regex_search(CodeOf(rest), instance))
                found.push_back({fs::relative(entry.path(), root).string(), number});
        }
    }
    std::sort(found.begin(), found.end(), [](const Use& left, const Use& right) {
        return left.file != right.file ? left.file < right.file : left.line < right.line;
    });
    return found;
}

TEST(SingleOwner, NoSourceOutsideTheOwnerUsesInstance)
{
    for (const Use& use : InstanceUses(fs::path(DAYBROOK_SOURCE_DIR) / "src")) {
        ADD_FAILURE() << "src/" << use.file << ":" << use.line
                      << " declares or calls Instance(): take the object as an argument";
    }
}

TEST(SingleOwner, FindsDeclarationsAndCallsOnly)
{
    const fs::path root = fs::temp_directory_path() / "daybrook-single-owner-test";
    fs::remove_all(root);
    fs::create_directories(root / "core" / "notes");
    fs::create_directories(root / "gui" / "app");
    fs::create_directories(root / "gui" / "application");
    std::ofstream(root / "core" / "notes" / "Cache.h")
        << "#pragma once\n"
           "class Cache {\n"
           "    static Cache& Instance ();\n"         // 3: a declaration
           "    // Instance() is gone\n"              // a comment
           "    const char* name = \"Instance()\";\n" // a string
           "    /* Instance()\n"
           "       Instance() */ int after = 0;\n" // a block comment
           "    ~SingleInstance();\n"              // another name
           "    bool q = c == '\"'; Instance();\n" // 9: a call after a quote character
           "};\n";
    std::ofstream(root / "core" / "notes" / "Cache.cpp")
        << "int Read() { return Cache::Instance().Count(); }\n"; // 1: a call
    std::ofstream(root / "gui" / "app" / "Owner.cpp") << "Cache& c = Cache::Instance();\n";
    std::ofstream(root / "gui" / "application" / "Near.cpp") << "Cache::Instance();\n";
    std::ofstream(root / "core" / "notes" / "Notes.txt") << "Instance()\n";
    const std::vector<Use> found = InstanceUses(root);
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].file, "core/notes/Cache.cpp");
    EXPECT_EQ(found[0].line, 1);
    EXPECT_EQ(found[1].file, "core/notes/Cache.h");
    EXPECT_EQ(found[1].line, 3);
    EXPECT_EQ(found[2].line, 9);
    EXPECT_EQ(found[3].file, "gui/application/Near.cpp");
    EXPECT_EQ(found[3].line, 1);
}

} // namespace
