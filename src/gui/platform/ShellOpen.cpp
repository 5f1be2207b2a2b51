// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace daybrook {

namespace {
std::function<bool(const QString&)>& Handler()
{
    // A function-local static, built on first use; it stays empty until a handler is set.
    static std::function<bool(const QString&)> handler;
    return handler;
}
} // namespace

bool ShellOpen(const QString& addressOrPath)
{
    // The empty text is refused before the handler, so a handler never receives one.
    if (addressOrPath.isEmpty())
        return false;
    if (Handler())
        return Handler()(addressOrPath);
    // Only an absolute path counts as a file; a relative path is read as an address.
    const QUrl url = addressOrPath.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(addressOrPath)
                                                                : QUrl(addressOrPath);
    return QDesktopServices::openUrl(url);
}

void SetShellOpenHandler(std::function<bool(const QString&)> handler)
{
    Handler() = std::move(handler);
}

} // namespace daybrook
