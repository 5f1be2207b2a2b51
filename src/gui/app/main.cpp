// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "app/AddCommand.h"
#include "app/AgendaCommand.h"
#include "app/BackupCommand.h"
#include "app/CommandLine.h"
#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "find/FindCommand.h"
#include "gui/app/CommandLineReader.h"
#include "gui/app/DaybrookApp.h"
#include "gui/app/FontWarmUp.h"
#include "gui/app/InteractiveServices.h"
#include "gui/app/TerminationSignals.h"
#include "gui/app/Translations.h"
#include "gui/ical/IcalReportText.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/SingleInstance.h"
#include "ical/IcalReport.h"
#include "ical/IcsCommand.h"
#include "platform/SecretService.h"
#include "sync/SyncCommand.h"
#include "sync/SyncSetup.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <malloc.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// One line of standard input, without its line end; from a terminal without echo, after a
// prompt on standard error.
std::string ReadPassword()
{
    termios saved{};
    const bool terminal = ::isatty(STDIN_FILENO) != 0 && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        std::fputs("Password: ", stderr);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputs("\n", stderr);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// "--restore FILE" while Daybrook runs: the running copy asks its user, restores and reloads
// its views. 0 restored, 1 declined or failed, -1 when no copy runs (the command restores).
int RestoreThroughRunningCopy(const std::string& file, std::string& output)
{
    const QString given = QString::fromLocal8Bit(file.c_str());
    const QFileInfo here(given);
    // A file of the present folder goes by its full path; a bare name may be one of the backups.
    const QString sent = here.exists() ? here.absoluteFilePath() : given;
    QString message;
    const daybrook::SingleInstance instance(daybrook::SingleInstance::DefaultName());
    const auto answer = instance.AskRestore(sent, message);
    if (answer == daybrook::SingleInstance::RestoreAnswer::NoCopy)
        return -1;
    output = message.toLocal8Bit().toStdString() + "\n";
    return answer == daybrook::SingleInstance::RestoreAnswer::Restored ? 0 : 1;
}

// The commands that run without a window (and without a display) and answer on the terminal:
// "--export-ics FILE" / "--import-ics FILE", "--find TEXT", "--agenda [--days N] [--json]" and
// "--sync-setup ADDRESS [--user NAME]" (the password from standard input when a user is named),
// "--sync [--allow-mass-delete]", "--add TEXT" (read in the language of the locale),
// "--backup" and "--restore FILE".
// They open the data folder themselves, so they work while another copy of Daybrook runs.
// -1 when the command line asks for none of them.
int RunWithoutWindow(const daybrook::CommandLine& commandLine, int& argc, char* argv[])
{
    const bool import = commandLine.Given("import-ics");
    const bool transfer = import || commandLine.Given("export-ics");
    const bool find = commandLine.Given("find");
    const bool syncSetup = commandLine.Given("sync-setup");
    const bool add = commandLine.Given("add");
    const bool backups = commandLine.backup || commandLine.Given("restore");
    if (!transfer && !find && !commandLine.agenda && !syncSetup && !commandLine.sync && !add &&
        !backups)
        return -1;
    std::setlocale(LC_ALL, "");
    const daybrook::AppLog log;
    daybrook::SettingsStore settings;
    if (!commandLine.settingsFile.empty())
        settings.ReloadFrom(commandLine.settingsFile);
    std::string output;
    std::string errors;
    int result = 0;
    if (transfer) {
        // The report speaks the user's language.
        QCoreApplication translated(argc, argv);
        daybrook::InstallTranslations(translated, QLocale());
        daybrook::InstallCoreTexts();
        daybrook::IcalReport report;
        result = daybrook::RunIcsCommand(settings, import,
                                         import ? commandLine.importIcs : commandLine.exportIcs,
                                         report, output);
        if (output.empty())
            output = daybrook::IcalReportText::Text(report, import).toStdString();
        if (!settings.Flush())
            errors += "The settings could not be saved.\n";
    } else if (find) {
        // Finding nothing (1) still prints to the output; only an unreadable database (2)
        // adds the log's lines that say why.
        result = daybrook::RunFindCommand(settings, commandLine.find, output, errors);
        if (result == 2) {
            for (const daybrook::AppLog::Entry& entry : log.Entries())
                errors += daybrook::AppLog::FormatEntry(entry) + "\n";
        }
    } else if (syncSetup) {
        daybrook::SyncSetupRequest request;
        request.address = commandLine.syncSetup;
        request.user = commandLine.syncUser;
        request.calendar = commandLine.syncCalendar;
        if (!request.user.empty())
            request.password = ReadPassword();
        request.useSecretService = daybrook::SecretService::Answers();
        result = daybrook::RunSyncSetup(settings, request, output);
    } else if (add) {
        const daybrook::QuickEntryLanguage language =
            daybrook::QuickEntryParser::LanguageFor(QLocale::system().name().toStdString());
        result = daybrook::RunAddCommand(settings, commandLine.add, language, output);
    } else if (commandLine.backup) {
        result = daybrook::RunBackupCommand(settings, output);
    } else if (backups) {
        result = RestoreThroughRunningCopy(commandLine.restore, output);
        if (result < 0)
            result = daybrook::RunRestoreCommand(settings, commandLine.restore, output);
    } else if (commandLine.sync) {
        result = daybrook::RunSyncCommand(settings, daybrook::SecretService::Answers(), output,
                                          commandLine.allowMassDelete);
    } else {
        // The agenda speaks the user's language: its dates and the texts core composes (the
        // clock changes).
        QCoreApplication translated(argc, argv);
        daybrook::InstallTranslations(translated, QLocale());
        daybrook::InstallCoreTexts();
        result =
            daybrook::RunAgendaCommand(settings, commandLine.agendaDays, commandLine.json, output);
    }
    std::fputs(output.c_str(), result == 0 || find ? stdout : stderr);
    std::fputs(errors.c_str(), stderr);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Daybrook"));
    QApplication::setApplicationVersion(QStringLiteral(DAYBROOK_VERSION));
    // The command line is read before anything starts: --help, --version and a mistyped option
    // end here without a window, a data folder or a weather service.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const daybrook::CommandLineReader reader(arguments);
    if (reader.Result() != daybrook::CommandLineReader::kRun) {
        std::fputs(reader.Message().toLocal8Bit().constData(),
                   reader.Result() == daybrook::CommandLineReader::kAnswered ? stdout : stderr);
        return reader.ExitStatus();
    }
    if (const int answered = RunWithoutWindow(reader.Line(), argc, argv); answered >= 0)
        return answered;
    // One heap for every thread: the start's helper threads (the fonts, the database's check,
    // the reminders) would each leave an arena of their own, partly filled, resident all day;
    // in the one heap their freed memory goes back to the system with the rest.
    mallopt(M_ARENA_MAX, 1);
    // The fonts are made ready on the second core while this thread starts the program.
    daybrook::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.ApplicationMade();
    // Qt sets the locale from the environment; make the C library's formatting follow it too.
    std::setlocale(LC_ALL, "");
    QApplication::setDesktopFileName(QStringLiteral("daybrook"));
    daybrook::InstallTranslations(app, QLocale());
    daybrook::InstallCoreTexts();

    daybrook::InteractiveServices services;
    daybrook::DaybrookApp daybrookApp(daybrook::SingleInstance::DefaultName(), services.Services());
    daybrookApp.SetStartsWeatherService(true);
    daybrookApp.SetDefersStartWork(true);
    const daybrook::DaybrookApp::StartResult started =
        daybrookApp.Start(QApplication::arguments().mid(1));
    fonts.Wait();
    switch (started) {
    case daybrook::DaybrookApp::kAnotherCopyRuns:
        return 0;
    case daybrook::DaybrookApp::kFailed:
        return 1;
    case daybrook::DaybrookApp::kStarted:
        break;
    }

    // Logging out (SIGTERM) and Ctrl+C (SIGINT) close Daybrook exactly like its Exit command.
    daybrook::TerminationSignals termination;
    QObject::connect(&termination, &daybrook::TerminationSignals::terminationRequested,
                     daybrookApp.Frame(), &daybrook::MainWindow::Exit);
    QObject::connect(&daybrookApp, &daybrook::DaybrookApp::finished, &app, &QApplication::quit);
    // When the session ends, whatever changed is on disk before the desktop goes away.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, daybrookApp.Frame(), [&] {
        daybrookApp.Frame()->SavePlacement();
        daybrookApp.Objects().Save();
    });
    const int result = app.exec();
    daybrookApp.Shutdown();
    return result;
}
