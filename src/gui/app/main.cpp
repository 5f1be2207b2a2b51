#include "gui/app/CMainFrame.h"
#include "gui/app/TerminationSignals.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt sets the locale from the environment; make the C library's formatting follow it too.
    std::setlocale(LC_ALL, "");
    QApplication::setApplicationName(QStringLiteral("Daybrook"));

    daybrook::TerminationSignals termination;
    daybrook::CMainFrame frame;
    QObject::connect(&termination, &daybrook::TerminationSignals::terminationRequested, &frame,
                     &QWidget::close);
    frame.show();
    return app.exec();
}
