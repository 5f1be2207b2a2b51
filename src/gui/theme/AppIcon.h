// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QIcon>

namespace daybrook {

// Daybrook's own icon in every size a desktop asks for.
QIcon AppIcon();
// The 16 x 16 picture for the tray.
QIcon TrayPicture();

} // namespace daybrook
