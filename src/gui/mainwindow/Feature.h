#pragma once

#include "gui/mainwindow/ViewId.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class QWidget;

namespace daybrook {

class AppView;
class MainWindow;
class ProcessObjects;

// One feature of Daybrook (calendar, weather, reminders, todo, desktop, options). The main
// window knows the features only through this face: each adds its view to the right pane, runs
// the commands it claims and takes the window messages it asks for. A feature lives in its own
// folder of src/gui and is listed once in gui/app/FeatureList.cpp.
class Feature {
public:
    virtual ~Feature() = default;

    // At start-up, before the main window exists: make the feature's process-wide objects and
    // hand them to the owner, which deletes them in the shutdown order.
    virtual void Start(ProcessObjects& objects) { Q_UNUSED(objects); }

    // The view this feature shows in the right pane, if any, made once with the main window.
    virtual std::optional<ViewId> View() const { return std::nullopt; }
    virtual AppView* CreateView(QWidget* parent)
    {
        Q_UNUSED(parent);
        return nullptr;
    }

    // The main window is complete (views, menus, tray): connect to it.
    virtual void Attach(MainWindow& frame) { Q_UNUSED(frame); }
    // Start-up is complete: the database is open and the main window placed.
    virtual void Started() {}
    // Whether Started also waits until the local weather service answers (or is not to be
    // started): the first weather update asks it.
    virtual bool StartsAfterWeatherService() const { return false; }
    // The main window is about to be deleted: stop whatever still talks to it.
    virtual void Detach() {}

    // The commands this feature runs; the main window greys menu items nobody claims.
    virtual std::vector<int> Commands() const { return {}; }
    virtual void RunCommand(int command) { Q_UNUSED(command); }

    // The window messages (AppMessages.h) this feature wants; each arrives in OnMessage.
    virtual std::vector<int> Messages() const { return {}; }
    virtual void OnMessage(int message, qintptr wParam, const QString& text)
    {
        Q_UNUSED(message);
        Q_UNUSED(wParam);
        Q_UNUSED(text);
    }
};

} // namespace daybrook
