// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/WindowSystem.h"

#include <QGuiApplication>

namespace daybrook {

bool WindowSystem::ProgramPlacesWindows()
{
    // "wayland", "wayland-egl", "wayland-brcm": every Wayland platform of Qt's.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace daybrook
