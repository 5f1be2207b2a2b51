// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/CalendarFeature.h"

#include "base/SettingsStore.h"
#include "calendar/HolidayChoice.h"
#include "calendar/SpecialEventList.h"
#include "gui/calendar/EventEditorDialog.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/frame/StoreSignals.h"
#include "gui/platform/Prompt.h"
#include "platform/LocalZone.h"

#include <QAction>
#include <QLocale>

namespace daybrook {

CalendarFeature::CalendarFeature(AppContext& context) : m_context(context) {}

AppView* CalendarFeature::CreateView(QWidget* parent)
{
    return new ViewCalendar(m_context, parent);
}

void CalendarFeature::Attach(FeatureHost& frame)
{
    m_frame = &frame;
    // Another holiday set chosen in the options: the views repaint on the list's announcement.
    QObject::connect(&m_context.storeSignals, &StoreSignals::settingChanged, frame.Window(),
                     [this](const QString& section, const QString& key) {
                         if (section == QLatin1String(setting::kHolidays.section) &&
                             key == QLatin1String(setting::kHolidays.key))
                             ApplyHolidays(m_context.specialEvents, m_context.settings,
                                           QLocale().name().toStdString(), LocalZoneName());
                     });
}

void CalendarFeature::Detach()
{
    m_frame = nullptr;
}

void CalendarFeature::CreateActions(QWidget& owner)
{
    QAction* editEvents = NamedAction(&owner, "editEvents", tr("&Edit Events..."));
    QObject::connect(editEvents, &QAction::triggered, &owner, [this] { EditEvents(); });
}

void CalendarFeature::EditEvents()
{
    EventEditorDialog dialog(m_context.services.prompter, m_frame->Window());
    if (m_context.services.prompter.RunDialog(dialog) != QDialog::Accepted)
        return;
    // The editor wrote the file; reading it again announces the new events to every view.
    m_context.specialEvents.Reload();
}

} // namespace daybrook
