#include "app/CommandLine.h"
#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "gui/app/DaybrookApp.h"
#include "gui/app/TerminationSignals.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/SingleInstance.h"
#include "gui/platform/X11Session.h"
#include "ical/IcsCommand.h"
#include "platform/SecretService.h"
#include "sync/SyncSetup.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// "--export-ics FILE" / "--import-ics FILE": the transfer runs without a window (and without
// a display) and the report goes to the terminal. -1 when the command line asks for neither.
int RunCalendarTransfer(int argc, char* argv[])
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    const daybrook::CommandLine commandLine = daybrook::ParseCommandLine(words);
    const bool import = !commandLine.importIcs.empty();
    if (!import && commandLine.exportIcs.empty())
        return -1;
    std::setlocale(LC_ALL, "");
    const daybrook::AppLog log;
    daybrook::SettingsStore settings;
    if (!commandLine.settingsFile.empty())
        settings.ReloadFrom(commandLine.settingsFile);
    std::string report;
    const int result = daybrook::RunIcsCommand(
        settings, import, import ? commandLine.importIcs : commandLine.exportIcs, report);
    std::fputs(report.c_str(), result == 0 ? stdout : stderr);
    if (!settings.Flush())
        std::fputs("The settings could not be saved.\n", stderr);
    return result;
}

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

// "--sync-setup ADDRESS [--user NAME]": the account is set up without a window; the password
// comes from standard input when a user is named. -1 when the command line does not ask.
int RunSyncSetupCommand(int argc, char* argv[])
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    const daybrook::CommandLine commandLine = daybrook::ParseCommandLine(words);
    if (commandLine.syncSetup.empty())
        return -1;
    std::setlocale(LC_ALL, "");
    const daybrook::AppLog log;
    daybrook::SettingsStore settings;
    if (!commandLine.settingsFile.empty())
        settings.ReloadFrom(commandLine.settingsFile);
    daybrook::SyncSetupRequest request;
    request.address = commandLine.syncSetup;
    request.user = commandLine.syncUser;
    if (!request.user.empty())
        request.password = ReadPassword();
    request.useSecretService = daybrook::SecretService::Answers();
    std::string report;
    const int result = daybrook::RunSyncSetup(settings, request, report);
    std::fputs(report.c_str(), result == 0 ? stdout : stderr);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const int transfer = RunCalendarTransfer(argc, argv); transfer >= 0)
        return transfer;
    if (const int setup = RunSyncSetupCommand(argc, argv); setup >= 0)
        return setup;
    // The desklet and the global hot keys need X11: under Wayland, XWayland serves them.
    daybrook::X11Session::PreferX11();
    QApplication app(argc, argv);
    // Qt sets the locale from the environment; make the C library's formatting follow it too.
    std::setlocale(LC_ALL, "");
    QApplication::setApplicationName(QStringLiteral("Daybrook"));
    QApplication::setApplicationVersion(QStringLiteral(DAYBROOK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("daybrook"));

    daybrook::DaybrookApp daybrookApp(daybrook::SingleInstance::DefaultName());
    daybrookApp.SetStartsWeatherService(true);
    daybrookApp.SetDefersStartWork(true);
    switch (daybrookApp.Start(QApplication::arguments().mid(1))) {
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
