// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QString>

namespace daybrook {

// Opens a web address or a local file with the desktop's default application. Tests hand the
// program one that records the addresses instead.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;

    // Failures give no message of Daybrook's own; the result tells whether the desktop accepted
    // the request. An empty address is refused.
    virtual bool Open(const QString& addressOrPath);
};

} // namespace daybrook
