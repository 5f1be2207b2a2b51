#include "gui/options/PageOptionsTrayIcon.h"

#include "gui/desktop/TrayIcon.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace daybrook {

namespace {

const char* const kTrayIcon = "TrayIcon";

} // namespace

PageOptionsTrayIcon::PageOptionsTrayIcon(const OptionsContext& context, QWidget* parent)
    : OptionsPage(QStringLiteral("Tray Icon"), parent), m_context(context)
{
    m_enabled = MakeCheck(QStringLiteral("Enable Tray Icon"), "enabled",
                          QStringLiteral("Display an icon in the tray to access Daybrook"),
                          ReadFlag(kTrayIcon, "Enabled", true));
    m_minToTray = MakeCheck(QStringLiteral("Minimize to tray"), "minToTray",
                            QStringLiteral("Pressing the minimize button will hide the "
                                           "application from the taskbar"),
                            ReadFlag(kTrayIcon, "MinToTray", false));
    m_closeToTray = MakeCheck(QStringLiteral("Close button minimizes to tray"), "closeToTray",
                              QStringLiteral("Pressing the close button will minimize to the "
                                             "tray instead of exiting"),
                              ReadFlag(kTrayIcon, "CloseToTray", true));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    layout->addWidget(m_minToTray);
    layout->addWidget(m_closeToTray);
    layout->addStretch(1);
}

void PageOptionsTrayIcon::Apply()
{
    WriteFlag(kTrayIcon, "Enabled", m_enabled->isChecked());
    WriteFlag(kTrayIcon, "MinToTray", m_minToTray->isChecked());
    WriteFlag(kTrayIcon, "CloseToTray", m_closeToTray->isChecked());
    if (m_context.tray) {
        if (m_enabled->isChecked())
            m_context.tray->Show();
        else
            m_context.tray->Hide();
    }
}

} // namespace daybrook
