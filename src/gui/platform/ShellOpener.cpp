// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/ShellOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace daybrook {

bool ShellOpener::Open(const QString& addressOrPath)
{
    if (addressOrPath.isEmpty())
        return false;
    // A leading slash marks a local file, which becomes a file URL; anything else, relative paths
    // included, is parsed as an address.
    const QUrl url = addressOrPath.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(addressOrPath)
                                                                : QUrl(addressOrPath);
    return QDesktopServices::openUrl(url);
}

} // namespace daybrook
