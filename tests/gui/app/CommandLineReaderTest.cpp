// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/CommandLineReader.h"

#include "support/TestSupport.h"

#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// Turns each std::string into a QString in the same order. An empty vector gives an empty list, as
// the first case below needs.
QStringList Words(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words)
        list << QString::fromStdString(word);
    return list;
}

// Each case gives the words, whether the window should start hidden and the settings file
// expected. The cases show that an option may begin with -, / or --, in any case, and that its
// value may be the next word or follow '='. A bare name read before any option becomes the
// settings file, but a later -i replaces it: {"bare.ini", "-i", "named.ini"} gives named.ini.
TEST(CommandLineReaderTest, TheProgramsOwnFormsKeepTheirMeaning)
{
    struct Case {
        std::vector<std::string> arguments;
        bool hidden;
        std::string settingsFile;
    };
    const std::vector<Case> cases = {
        {{}, false, ""},
        {{"-min"}, true, ""},
        {{"/MIN"}, true, ""},
        {{"--Min"}, true, ""},
        {{"-i", "work.ini"}, false, "work.ini"},
        {{"/ini", "home.ini", "-min"}, true, "home.ini"},
        {{"-INI=eq.ini"}, false, "eq.ini"},
        {{"bare.ini", "-min"}, true, "bare.ini"},
        {{"bare.ini", "-i", "named.ini"}, false, "named.ini"},
        // A bare name after an option belongs to nothing.
        {{"-min", "late.ini"}, true, ""},
        // A path is a name, not an option.
        {{"/home/me/work.ini"}, false, "/home/me/work.ini"},
        // Qt's own options pass through to QApplication.
        {{"-platform", "xcb", "-min"}, true, ""},
    };
    for (const Case& c : cases) {
        // Every case must be run normally. If it is not, the assertion prints the words and the
        // reader's message.
        const CommandLineReader reader(Words(c.arguments));
        const std::string what = testing::PrintToString(c.arguments);
        ASSERT_EQ(reader.Result(), CommandLineReader::kRun)
            << what << reader.Message().toStdString();
        EXPECT_EQ(reader.Line().startHidden, c.hidden) << what;
        EXPECT_EQ(reader.Line().settingsFile, c.settingsFile) << what;
    }
}

// An option that takes a value swallows the next word even when that word starts with '-' or '/'
// or holds a space. So "--IMPORT-ICS -dash.ics" sets importIcs to "-dash.ics", and "-add -min"
// stores "-min" as the text to add.
TEST(CommandLineReaderTest, ValuesAreTheNextWordWhateverItLooksLike)
{
    const CommandLine line =
        CommandLineReader(
            Words({"-i", "work.ini", "--export-ics", "/tmp/a b.ics", "--IMPORT-ICS", "-dash.ics",
                   "--find", "-sink plumber", "--sync-setup", "https://h/dav/", "--user", "/me"}))
            .Line();
    EXPECT_EQ(line.settingsFile, "work.ini");
    EXPECT_EQ(line.exportIcs, "/tmp/a b.ics");
    EXPECT_EQ(line.importIcs, "-dash.ics");
    EXPECT_EQ(line.find, "-sink plumber");
    EXPECT_EQ(line.syncSetup, "https://h/dav/");
    EXPECT_EQ(line.syncUser, "/me");

    const CommandLine agenda =
        CommandLineReader(Words({"--agenda", "--days", "7", "--json"})).Line();
    EXPECT_TRUE(agenda.agenda);
    EXPECT_EQ(agenda.agendaDays, "7");
    EXPECT_TRUE(agenda.json);
    EXPECT_EQ(CommandLineReader(Words({"-add", "-min"})).Line().add, "-min");
    // An empty search is still a search.
    EXPECT_TRUE(CommandLineReader(Words({"--find", ""})).Line().Given("find"));
    // Given separates an option that is present from one that is absent. Here find was never
    // named, so it is not given; with "--find" and an empty word it was.
    EXPECT_FALSE(CommandLineReader(Words({"-min"})).Line().Given("find"));
    EXPECT_TRUE(CommandLineReader(Words({"--backup"})).Line().backup);
    EXPECT_EQ(CommandLineReader(Words({"/restore", "backup-20261213.wcd"})).Line().restore,
              "backup-20261213.wcd");
}

// Each refusal gives kRefused and exit status 2. The message is "daybrook: ", then the reason,
// then a line pointing to --help. The reason names the option in its double-dash form whatever was
// typed, so "-min=1" is reported as '--min'. A value missing after the last word is reported too,
// as with "-min --find".
TEST(CommandLineReaderTest, MistypedOptionsAndMissingValuesAreRefusedWithTheirReason)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--sycn"}, "Unknown option 'sycn'."},
        {{"-x", "late.ini"}, "Unknown option 'x'."},
        {{"-min", "--find"}, "Missing value after '--find'."},
        {{"--agenda", "--days"}, "Missing value after '--days'."},
        {{"--add"}, "Missing value after '--add'."},
        {{"-min=1"}, "Unexpected value after '--min'."},
    };
    for (const auto& [arguments, reason] : cases) {
        const CommandLineReader reader(Words(arguments));
        EXPECT_EQ(reader.Result(), CommandLineReader::kRefused) << reason;
        EXPECT_EQ(reader.ExitStatus(), 2);
        EXPECT_EQ(reader.Message().toStdString(),
                  "daybrook: " + reason + "\nTry 'daybrook --help' for more information.\n");
    }
}

TEST(CommandLineReaderTest, HelpListsEveryOptionOfDaybrookAndNoneOfQts)
{
    // Help is asked for after -min in each case, so a help request wins over the other options and
    // still answers with status 0 and the full help text.
    for (const char* asked : {"--help", "-h", "/?", "-HELP"}) {
        const CommandLineReader reader(Words({"-min", asked}));
        EXPECT_EQ(reader.Result(), CommandLineReader::kAnswered) << asked;
        EXPECT_EQ(reader.ExitStatus(), 0);
        EXPECT_EQ(reader.Message(), CommandLineReader::HelpText());
    }
    const QString help = CommandLineReader::HelpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: daybrook [options] [NAME]\n")))
        << help.toStdString();
    for (const CommandLineOption& option : CommandLineOptions()) {
        // max_element keeps the first of the longest names. For names {"i", "ini"} it picks "ini",
        // so the help must contain "--ini". An option whose description is empty must not appear
        // in the help at all.
        const std::string longest = *std::max_element(
            option.names.begin(), option.names.end(),
            [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        const QString name = QStringLiteral("--") + QString::fromStdString(longest);
        EXPECT_EQ(help.contains(name), !option.description.empty()) << name.toStdString();
    }
    EXPECT_TRUE(help.contains(QStringLiteral("-i, --ini <NAME>"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("exit status 2"))) << help.toStdString();
}

// The real program, run from a folder of its own (which would then keep its data there) with a
// platform that does not exist, so that making any window would end it with an error of Qt's.
TEST(CommandLineReaderTest, TheProgramAnswersOrRefusesWithoutStartingAnything)
{
    test::TempFolder folder;
    std::filesystem::copy_file(DAYBROOK_EXECUTABLE, folder.File("daybrook"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    environment.insert("HOME", QString::fromStdString(folder.Path()));
    // The data folder points at a "data" subfolder that does not exist yet. The last check shows
    // it was never made.
    environment.insert("XDG_DATA_HOME", QString::fromStdString(folder.File("data")));
    // Temporary files the program might write also land inside the test folder.
    environment.insert("TMPDIR", QString::fromStdString(folder.Path()));
    struct Case {
        QStringList arguments;
        int status;
        const char* output;
        const char* errors;
    };
    const std::vector<Case> cases = {
        {{"--version"}, 0, "Daybrook ", ""},
        {{"--help"}, 0, "Usage: daybrook", ""},
        {{"--sycn"}, 2, "", "daybrook: Unknown option 'sycn'.\nTry 'daybrook --help'"},
        {{"-min", "--export-ics"}, 2, "", "daybrook: Missing value after '--export-ics'."},
    };
    for (const Case& c : cases) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QString::fromStdString(folder.File("daybrook")), c.arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(program.exitCode(), c.status) << what;
        const std::string output = program.readAllStandardOutput().toStdString();
        const std::string errors = program.readAllStandardError().toStdString();
        // The output must start with the expected text, and it is empty exactly when that text is
        // empty. So "--sycn" must print nothing to standard output and its reason to standard
        // error.
        EXPECT_TRUE(output.starts_with(c.output)) << what << ": " << output;
        EXPECT_EQ(output.empty(), *c.output == '\0') << what;
        EXPECT_TRUE(errors.starts_with(c.errors)) << what << ": " << errors;
        EXPECT_EQ(errors.empty(), *c.errors == '\0') << what;
    }
    // Answering or refusing made neither a Settings file beside the copied program nor the data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Settings")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("data")));
}

} // namespace
} // namespace daybrook
