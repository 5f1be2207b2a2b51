// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/ViewId.h"

#include <QtGlobal>
#include <optional>

class QWidget;

namespace daybrook {

class AppView;
class TrayIcon;
class FeatureHost;

// One feature of Daybrook (calendar, weather, reminders, todo, desktop, options). The main
// window knows the features only through this face: each adds its view to the right pane and
// makes the actions of its commands, which the menus, the tray and the hot keys show by name. A
// feature is made with the AppContext and connects itself to the stores' signals it needs. It lives
// in its own folder of src/gui and is listed once in gui/app/FeatureList.cpp.
class Feature {
public:
    virtual ~Feature() = default;

    // At start-up, once the database is open and before the stores are loaded and the main
    // window exists: make the feature's own long-lived objects (the desklet). The feature
    // deletes them itself; features go after the main window and the settings' last save and
    // before the process-wide objects.
    virtual void Start() {}

    // The view this feature shows in the right pane, if any, made once with the main window.
    virtual std::optional<ViewId> View() const { return std::nullopt; }
    virtual AppView* CreateView(QWidget* parent)
    {
        Q_UNUSED(parent);
        return nullptr;
    }

    // The main window is complete (views, menus, tray): connect to it.
    virtual void Attach(FeatureHost& frame) { Q_UNUSED(frame); }
    // Start-up is complete: the database is open and the main window placed.
    virtual void Started() {}
    // Whether Started also waits until the local weather service answers (or is not to be
    // started): the first weather update asks it.
    virtual bool StartsAfterWeatherService() const { return false; }
    // The main window is about to be deleted: stop whatever still talks to it.
    virtual void Detach() {}

    // Makes the feature's commands as named actions (NamedAction.h), children of the window, each
    // connected to the feature's own slots; called once with the main window before it builds
    // its menus, which take the actions by name. An action is enabled and checked by its
    // feature alone.
    virtual void CreateActions(QWidget& owner) { Q_UNUSED(owner); }
    // The tray icon, for the one feature that makes it in CreateActions (the desktop feature);
    // the window closes and minimises into it and hands it to every feature as FeatureHost::Tray.
    virtual TrayIcon* Tray() const { return nullptr; }
};

} // namespace daybrook
