// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/CommandLine.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace daybrook {
namespace {

std::string SourceFile(const std::string& name)
{
    std::ifstream in(std::string(DAYBROOK_SOURCE_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The man page writes "-" as "\-".
std::string ManPageName(const std::string& name)
{
    std::string escaped = name.size() > 1 && name != "min" ? "\\-\\-" : "\\-";
    for (char c : name)
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

// The name as a word of its own (a font change ends it too): "--sync" is not found in
// "--sync-setup".
bool NamesWord(const std::string& text, const std::string& word)
{
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if (end == text.size() || std::string(" '\"\n,|]").find(text[end]) != std::string::npos ||
            text.compare(end, 2, "\\f") == 0)
            return true;
    }
    return false;
}

TEST(CommandLineTest, ManPageAndBashCompletionNameEveryOption)
{
    const std::string manPage = SourceFile("packaging/daybrook.1");
    const std::string completion = SourceFile("packaging/daybrook.bash-completion");
    ASSERT_FALSE(manPage.empty());
    ASSERT_FALSE(completion.empty());
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (option.description.empty())
            continue; // Qt's own, which the man page names as a group
        const std::string& name = option.names.front();
        const std::string typed = (name == "min" || name.size() == 1 ? "-" : "--") + name;
        EXPECT_TRUE(NamesWord(manPage, ManPageName(name))) << name;
        EXPECT_TRUE(NamesWord(completion, typed)) << name;
    }
}

} // namespace
} // namespace daybrook
