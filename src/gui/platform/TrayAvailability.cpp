// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/TrayAvailability.h"

#include <QSystemTrayIcon>

namespace daybrook {

bool TrayAvailability::Available() const
{
    return m_decided.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

} // namespace daybrook
