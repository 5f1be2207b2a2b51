#include "gui/options/OptionsFeature.h"

#include "base/CommandIds.h"
#include "base/SettingsStore.h"
#include "gui/desktop/TrayIcon.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/options/OptionsSheet.h"
#include "gui/options/OptionsReminder.h"
#include "gui/options/PageOptionsDesklet.h"
#include "gui/options/PageOptionsGeneral.h"
#include "gui/options/PageOptionsHotKeys.h"
#include "gui/options/PageOptionsSevere.h"
#include "gui/options/PageOptionsTrayIcon.h"
#include "gui/options/PageOptionsTrayInfo.h"
#include "gui/options/PageOptionsTrayTips.h"
#include "gui/options/PageOptionsWeather.h"
#include "gui/platform/Prompt.h"

#include <QSystemTrayIcon>

namespace daybrook {

void OptionsFeature::Attach(MainWindow& frame)
{
    m_frame = &frame;
}

void OptionsFeature::Detach()
{
    m_frame = nullptr;
}

std::vector<int> OptionsFeature::Commands() const
{
    return {cmd::kOptions};
}

OptionsContext OptionsFeature::ContextFor(MainWindow& frame)
{
    OptionsContext context;
    context.frame = &frame;
    context.tray = frame.TrayIcon();
    context.balloonsAvailable =
        context.tray && context.tray->IsCreated() && QSystemTrayIcon::supportsMessages();
    context.tipLimit = context.balloonsAvailable ? 128 : 64;
    return context;
}

std::unique_ptr<OptionsSheet> OptionsFeature::MakeSheet(const OptionsContext& context,
                                                          QWidget* parent)
{
    auto sheet = std::make_unique<OptionsSheet>(QStringLiteral("Options"), parent);
    sheet->AddPage(new PageOptionsGeneral);
    sheet->AddPage(new PageOptionsWeather(context));
    sheet->AddPage(new PageOptionsSevere(context));
    sheet->AddPage(new OptionsReminder(context));
    sheet->AddPage(new PageOptionsHotKeys);
    sheet->AddPage(new PageOptionsDesklet);
    sheet->AddPage(new PageOptionsTrayIcon(context));
    sheet->AddPage(new PageOptionsTrayInfo);
    sheet->AddPage(new PageOptionsTrayTips(context));
    return sheet;
}

void OptionsFeature::RunCommand(int command)
{
    if (command != cmd::kOptions || !m_frame)
        return;
    const std::unique_ptr<OptionsSheet> sheet = MakeSheet(ContextFor(*m_frame), m_frame);
    if (Prompts().RunDialog(*sheet) == QDialog::Accepted && !SettingsStore::Instance().Flush()) {
        // The new settings stay in force for this session; the user learns they are not stored.
        Prompts().Ask(m_frame,
                      QStringLiteral("The settings could not be saved.\n\nThe Log (Ctrl+F11) "
                                     "tells why."),
                      QStringLiteral("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
    }
}

} // namespace daybrook
