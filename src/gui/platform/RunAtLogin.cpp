// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/RunAtLogin.h"

#include "desktop/AutostartEntry.h"

#include <QCoreApplication>

namespace daybrook {

namespace {
std::string Program()
{
    // The path of the running executable, so the entry is checked and written for this very
    // binary, wherever it was started from.
    return QCoreApplication::applicationFilePath().toStdString();
}
} // namespace

bool RunAtLogin::IsOn()
{
    return AutostartEntry::IsRunAtStartup(AutostartEntry::DefaultPath(), Program());
}

bool RunAtLogin::Set(bool on)
{
    return AutostartEntry::SetRunAtStartup(AutostartEntry::DefaultPath(), Program(), on);
}

} // namespace daybrook
