// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/theme/ThemeFeature.h"

#include "calendar/CalDate.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/AppView.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/platform/Prompt.h"
#include "platform/Paths.h"
#include "themes/ThemePack.h"

#include <QAction>
#include <QWidget>

namespace daybrook {

ThemeFeature::ThemeFeature(AppContext& context) : m_context(context) {}

// The action is added to owner; triggering it calls OpenTheme, which does nothing until Attach has
// given a frame.
void ThemeFeature::CreateActions(QWidget& owner)
{
    QAction* load = NamedAction(&owner, "loadTheme", tr("Load Theme..."),
                                tr("Change the current Calendar Theme"),
                                {QKeySequence(QStringLiteral("Ctrl+T"))});
    QObject::connect(load, &QAction::triggered, &owner, [this] { OpenTheme(); });
    owner.addAction(load);
}

void ThemeFeature::OpenTheme()
{
    if (!m_frame)
        return;
    // The dialog opens in the Themes folder beside the program, with the combined filter first.
    const QString folder = QString::fromStdString(ProgramFolder()) + QStringLiteral("/Themes/");
    const QStringList filters = {tr("Themes and Packs (*.wct; *.wtp)"), tr("Theme Packs (*.wtp)"),
                                 tr("Themes (*.wct)")};
    int filter = 0;
    // filter comes back as the index of the filter left chosen, counted from 0 in the order of
    // filters.
    const QString chosen = m_context.services.prompter.OpenFile(m_frame->Window(), tr("Open Theme"),
                                                                folder, filters, filter);
    if (chosen.isEmpty())
        return;
    // A pack starts at the month the calendar shows; without the calendar, at this month.
    const auto* calendar = qobject_cast<CalendarViewBase*>(m_frame->View(ViewId::Calendar));
    const CalDate today = CalDate::Today();
    // Without a calendar view the month is given by its first day in the current month.
    const CalDate month =
        calendar ? calendar->ShownMonth() : CalDate(today.Year(), today.Month(), 1);
    // A failure keeps the theme in force and says nothing.
    m_context.themePack.OpenChosen(chosen.toStdString(), static_cast<ThemeFileFilter>(filter + 1),
                                   month);
}

} // namespace daybrook
