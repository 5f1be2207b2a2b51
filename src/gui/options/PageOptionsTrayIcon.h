// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

class QCheckBox;

namespace daybrook {

// "Tray Icon": the icon itself and hiding the window to the tray.
class PageOptionsTrayIcon : public OptionsPage {
    Q_OBJECT

public:
    explicit PageOptionsTrayIcon(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;

private:
    OptionsContext m_context;
    QCheckBox* m_enabled;
    QCheckBox* m_minToTray;
    QCheckBox* m_closeToTray;
};

} // namespace daybrook
