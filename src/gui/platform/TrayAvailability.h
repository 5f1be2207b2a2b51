// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <optional>

namespace daybrook {

// Whether a system tray is there to hold Daybrook's icon: the desktop's answer unless it was
// decided beforehand (tests, and desktops whose tray protocol Qt does not see).
class TrayAvailability {
public:
    explicit TrayAvailability(std::optional<bool> decided = std::nullopt) : m_decided(decided) {}

    bool Available() const;
    // Nothing means ask the desktop.
    void Decide(std::optional<bool> available) { m_decided = available; }
    // What was decided beforehand; nothing when the desktop is to be asked.
    std::optional<bool> Decided() const { return m_decided; }

private:
    std::optional<bool> m_decided;
};

} // namespace daybrook
