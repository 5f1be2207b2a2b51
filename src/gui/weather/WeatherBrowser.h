// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QTextBrowser>

namespace daybrook {

// The browser of the weather view. A condition picture that does not exist (a page built
// without data names no icon) leaves its place empty instead of drawing a broken image.
class WeatherBrowser : public QTextBrowser {
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace daybrook
