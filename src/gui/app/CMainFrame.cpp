/*
 * Gives the main window its title, a 900 by 640 starting size and a status bar reading Ready.
 */
#include "gui/app/CMainFrame.h"

#include <QStatusBar>

namespace daybrook {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Daybrook"));
    resize(900, 640);
    statusBar()->showMessage(QStringLiteral("Ready"));
}

} // namespace daybrook
