// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/OptionsFeature.h"

#include "base/SettingsStore.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/options/OptionsReminder.h"
#include "gui/options/OptionsSheet.h"
#include "gui/options/PageOptionsCalendar.h"
#include "gui/options/PageOptionsDesklet.h"
#include "gui/options/PageOptionsGeneral.h"
#include "gui/options/PageOptionsHotKeys.h"
#include "gui/options/PageOptionsSevere.h"
#include "gui/options/PageOptionsSync.h"
#include "gui/options/PageOptionsTrayIcon.h"
#include "gui/options/PageOptionsTrayInfo.h"
#include "gui/options/PageOptionsTrayTips.h"
#include "gui/options/PageOptionsWeather.h"
#include "gui/platform/BalloonsAvailable.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/TrayIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

namespace daybrook {

// desktop is kept as given, including null, and is passed on into every context ContextFor builds.
OptionsFeature::OptionsFeature(AppContext& context, DesktopLink* desktop)
    : m_context(context), m_desktop(desktop)
{
}

void OptionsFeature::Attach(FeatureHost& frame)
{
    // OpenOptions needs this frame; it does nothing while none is attached.
    m_frame = &frame;
}

void OptionsFeature::Detach()
{
    m_frame = nullptr;
}

void OptionsFeature::CreateActions(QWidget& owner)
{
    QAction* options = NamedAction(&owner, "options", tr("&Options..."), tr("Set the options"),
                                   {QKeySequence(QStringLiteral("F9"))});
    // The connection is tied to owner, so the action stops opening the sheet once owner is
    // destroyed.
    QObject::connect(options, &QAction::triggered, &owner, [this] { OpenOptions(); });
    owner.addAction(options);
}

OptionsContext OptionsFeature::ContextFor(FeatureHost& frame) const
{
    // The lambdas keep the frame's address, not a copy, so they may run only while that frame
    // exists.
    FeatureHost* host = &frame;
    QWidget* window = frame.Window();
    return OptionsContext{
        .settings = m_context.settings,
        .database = m_context.database,
        .weather = m_context.weather,
        .services = m_context.services,
        .tray = frame.Tray(),
        .desktop = m_desktop,
        // The location dialog opens once the button's click is over, on top of the sheet.
        .chooseLocation =
            [window, host] {
                // A zero-delay timer runs the action after the click handler has returned; with
                // window as context the call is dropped if the window is destroyed first.
                QTimer::singleShot(0, window, [host] {
                    // If the frame has no action of that name, nothing happens.
                    if (QAction* setLocation = host->Action("setLocation"))
                        setLocation->trigger();
                });
            },
        .syncNow =
            [host] {
                // Unlike chooseLocation, this triggers the action at once, during the click.
                if (QAction* syncNow = host->Action("syncNow"))
                    syncNow->trigger();
            },
        .calendars = &m_context.accountCalendars,
    };
}

std::unique_ptr<OptionsSheet> OptionsFeature::MakeSheet(const OptionsContext& context,
                                                        QWidget* parent)
{
    // Balloon availability is asked once per sheet and handed to the two pages whose defaults
    // depend on it.
    const bool balloons = BalloonsAvailable(context.tray, context.services.notifications);
    auto sheet = std::make_unique<OptionsSheet>(
        QCoreApplication::translate("OptionsFeature", "Options"), parent);
    // The order of the AddPage calls is the order of the pages in the sheet.
    sheet->AddPage(new PageOptionsGeneral(context));
    sheet->AddPage(new PageOptionsCalendar(context));
    sheet->AddPage(new PageOptionsWeather(context));
    sheet->AddPage(new PageOptionsSevere(context, balloons));
    sheet->AddPage(new OptionsReminder(context, balloons));
    sheet->AddPage(new PageOptionsHotKeys(context));
    sheet->AddPage(new PageOptionsDesklet(context));
    sheet->AddPage(new PageOptionsTrayIcon(context));
    sheet->AddPage(new PageOptionsTrayInfo(context));
    sheet->AddPage(new PageOptionsTrayTips(context));
    sheet->AddPage(new PageOptionsSync(context));
    return sheet;
}

void OptionsFeature::OpenOptions()
{
    if (!m_frame)
        return;
    // The sheet and its pages live only for this call and are destroyed when OpenOptions returns,
    // whether accepted or not.
    const std::unique_ptr<OptionsSheet> sheet = MakeSheet(ContextFor(*m_frame), m_frame->Window());
    // Flush runs only after the sheet is accepted, so a cancelled sheet never writes; the error is
    // shown only when Flush returns false.
    if (m_context.services.prompter.RunDialog(*sheet) == QDialog::Accepted &&
        !m_context.settings.Flush()) {
        // The new settings stay in force for this session; the user learns they are not stored.
        m_context.services.prompter.Ask(
            m_frame->Window(),
            QCoreApplication::translate("OptionsFeature",
                                        "The settings could not be saved.\n\nThe Log (Ctrl+F11) "
                                        "tells why."),
            QCoreApplication::translate("OptionsFeature", "Error"), Prompter::Buttons::Ok,
            Prompter::Icon::Error);
    }
}

} // namespace daybrook
