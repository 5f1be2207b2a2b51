// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/theme/AppIcon.h"

// The pictures are built into the gui library; a static library's resources are registered
// explicitly, or the linker drops them.
static void InitIconResources()
{
    Q_INIT_RESOURCE(daybrook);
}

namespace daybrook {

QIcon AppIcon()
{
    // Adding a file decodes it: the eight pictures are decoded once per process, not for
    // every window that takes the icon. Never deleted, so no picture outlives the application
    // object in a destructor at exit.
    static const QIcon* const icon = [] {
        InitIconResources();
        auto* made = new QIcon;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            made->addFile(QStringLiteral(":/icons/daybrook-%1.png").arg(size), QSize(size, size));
        return made;
    }();
    return *icon;
}

QIcon TrayPicture()
{
    InitIconResources();
    return QIcon(QStringLiteral(":/icons/daybrook-16.png"));
}

} // namespace daybrook
