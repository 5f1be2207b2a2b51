#include "base/AppLog.h"
#include "base/ProcessLifetime.h"
#include "base/SettingsStore.h"
#include "gui/app/DaybrookApp.h"
#include "gui/app/TerminationSignals.h"
#include "gui/mainwindow/CMainFrame.h"
#include "gui/platform/SingleInstance.h"
#include "gui/platform/X11Session.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[])
{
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
                     daybrookApp.Frame(), &daybrook::CMainFrame::Exit);
    QObject::connect(&daybrookApp, &daybrook::DaybrookApp::finished, &app, &QApplication::quit);
    // When the session ends, whatever changed is on disk before the desktop goes away.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, daybrookApp.Frame(), [&] {
        daybrookApp.Frame()->SavePlacement();
        if (!daybrook::SettingsStore::Instance().Flush())
            daybrook::AppLog::Instance().Add("commitDataRequest",
                                             "The settings could not be saved.");
    });
    const int result = app.exec();
    daybrookApp.Shutdown();
    // Whatever still asks for a deleted process-wide object now is logged, never served anew.
    daybrook::EndProcess();
    return result;
}
