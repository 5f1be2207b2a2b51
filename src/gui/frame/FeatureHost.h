// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/ViewId.h"

class QAction;
class QString;
class QWidget;

namespace daybrook {

class AppView;
class TrayIcon;

// What a feature may ask of the main window it is attached to: a parent for its dialogs,
// the status bar, the views, the actions and the tray icon. The main window implements it.
class FeatureHost {
public:
    virtual ~FeatureHost() = default;

    // The main window: the parent of the features' dialogs, actions, timers and connections.
    virtual QWidget* Window() = 0;
    // The message pane of the status bar; an empty text shows the idle prompt.
    virtual void SetStatusMessage(const QString& text) = 0;
    // Adds a permanent pane at the right end of the status bar.
    virtual void AddStatusPane(QWidget* pane) = 0;

    virtual void ShowView(ViewId view) = 0;
    virtual AppView* View(ViewId view) const = 0;
    // Brings the window back on screen and to the front, also from the tray or minimised.
    virtual void ShowAndRaise() = 0;

    // The action called name, of the window or of a feature; nullptr when there is none.
    virtual QAction* Action(const char* name) const = 0;

    // The tray icon, which the desktop feature makes with its actions; nullptr without one.
    virtual TrayIcon* Tray() const = 0;
};

} // namespace daybrook
