// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/desktop/DeskletWindow.h"

#include <QPointer>
#include <cstdint>

namespace daybrook {

struct AppContext;

// Owns the desklet for the whole session and answers the calls of the rest of Daybrook; each
// call does nothing while the desklet does not exist ([Desklet] "Enabled" 0).
class DeskletManager {
public:
    explicit DeskletManager(AppContext& context);
    ~DeskletManager();
    DeskletManager(const DeskletManager&) = delete;
    DeskletManager& operator=(const DeskletManager&) = delete;

    // Opens the desklet when "Enabled" is 1: colour, translucency, layout, position, lock and
    // content from the settings.
    void Create();
    void Destroy();
    // Writes "Enabled" and opens or closes the desklet.
    void SetEnabled(bool enabled);
    DeskletWindow* Window() const { return m_window; }

    // The main window, which comes up on a double click, and the program's actions that the
    // desklet's menu shows after its own items (nullptr: a separator).
    void SetMainWindow(QWidget* mainWindow, const QList<QAction*>& menuActions = {});

    void ToggleLock();
    void ApplyColour(std::uint32_t colour, int translucency);
    // The colour for the severe-weather state: "rgbDesklet" while an alert is active and
    // [Severe] "Desklet" is 1, else "rgbBack".
    void ApplyAlertColour();
    void RefreshContent();

    // The colour the settings and the current alert ask for.
    std::uint32_t StoredColour() const;

private:
    AppContext& m_context;
    QPointer<DeskletWindow> m_window;
    QPointer<QWidget> m_mainWindow;
    QList<QAction*> m_menuActions;
};

} // namespace daybrook
