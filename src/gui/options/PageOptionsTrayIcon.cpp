// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsTrayIcon.h"

#include "base/SettingsStore.h"
#include "gui/platform/TrayIcon.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace daybrook {

// Each check box starts from its stored flag; nothing is written until Apply.
PageOptionsTrayIcon::PageOptionsTrayIcon(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Tray Icon"), parent), m_context(context)
{
    const SettingsStore& settings = m_context.settings;
    m_enabled = MakeCheck(tr("Enable Tray Icon"), "enabled",
                          tr("Display an icon in the tray to access Daybrook"),
                          settings.Get(setting::kTrayEnabled));
    m_minToTray = MakeCheck(tr("Minimize to tray"), "minToTray",
                            tr("Pressing the minimize button will hide the "
                               "application from the taskbar"),
                            settings.Get(setting::kMinToTray));
    m_closeToTray = MakeCheck(tr("Close button minimizes to tray"), "closeToTray",
                              tr("Pressing the close button will minimize to the "
                                 "tray instead of exiting"),
                              settings.Get(setting::kCloseToTray));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    layout->addWidget(m_minToTray);
    layout->addWidget(m_closeToTray);
    layout->addStretch(1);
}

// The three flags are stored, and the icon is then shown or hidden at once. m_context.tray may be
// null, in which case only the stored setting changes.
void PageOptionsTrayIcon::Apply()
{
    SettingsStore& settings = m_context.settings;
    settings.Set(setting::kTrayEnabled, m_enabled->isChecked());
    settings.Set(setting::kMinToTray, m_minToTray->isChecked());
    settings.Set(setting::kCloseToTray, m_closeToTray->isChecked());
    if (m_context.tray) {
        if (m_enabled->isChecked())
            m_context.tray->Show();
        else
            m_context.tray->Hide();
    }
}

} // namespace daybrook
