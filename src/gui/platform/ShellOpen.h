// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QString>
#include <functional>

namespace daybrook {

// Opens a web address or a local file with the desktop's default application. Failures give no
// message of Daybrook's own; the result tells whether the desktop accepted the request.
bool ShellOpen(const QString& addressOrPath);

// Replaces the desktop call (tests record the addresses instead); an empty function restores it.
void SetShellOpenHandler(std::function<bool(const QString&)> handler);

} // namespace daybrook
