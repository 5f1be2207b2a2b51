// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/FeatureList.h"

#include "gui/backup/BackupFeature.h"
#include "gui/calendar/CalendarFeature.h"
#include "gui/calendars/AccountCalendarsFeature.h"
#include "gui/desktop/DesktopFeature.h"
#include "gui/find/FindFeature.h"
#include "gui/help/HelpFeature.h"
#include "gui/ical/IcalFeature.h"
#include "gui/ical/SubscriptionsFeature.h"
#include "gui/notes/NotesFeature.h"
#include "gui/options/OptionsFeature.h"
#include "gui/reminders/RemindersFeature.h"
#include "gui/sync/SyncFeature.h"
#include "gui/theme/ThemeFeature.h"
#include "gui/todo/TodoFeature.h"
#include "gui/undo/UndoFeature.h"
#include "gui/weather/WeatherFeature.h"

namespace daybrook {

// Makes one instance of each feature, all over the same context, and hands ownership of every one
// to the caller in a single vector.
std::vector<std::unique_ptr<Feature>> MakeFeatures(AppContext& context)
{
    std::vector<std::unique_ptr<Feature>> features;
    // Each push_back appends, so the vector's order is exactly the order of these lines; moving a
    // line changes when that feature is asked for commands and started.
    features.push_back(std::make_unique<CalendarFeature>(context));
    features.push_back(std::make_unique<WeatherFeature>(context));
    features.push_back(std::make_unique<RemindersFeature>(context));
    features.push_back(std::make_unique<TodoFeature>(context));
    // The desktop feature is held in a local pointer first, so that its DesktopLink address can be
    // taken before ownership moves into the vector.
    auto desktop = std::make_unique<DesktopFeature>(context);
    // The Options pages reach the tray, the desklet and the hot keys through the desktop.
    DesktopLink* desktopLink = desktop.get();
    // Moving the unique_ptr moves only the pointer, not the object, so desktopLink still points at
    // the live DesktopFeature, now owned by the vector.
    features.push_back(std::move(desktop));
    // The options feature keeps no ownership of the desktop; the link stays usable only while the
    // returned vector still holds the desktop feature.
    features.push_back(std::make_unique<OptionsFeature>(context, desktopLink));
    features.push_back(std::make_unique<IcalFeature>(context));
    features.push_back(std::make_unique<FindFeature>(context));
    features.push_back(std::make_unique<SubscriptionsFeature>(context));
    features.push_back(std::make_unique<AccountCalendarsFeature>(context));
    features.push_back(std::make_unique<SyncFeature>(context));
    features.push_back(std::make_unique<BackupFeature>(context));
    features.push_back(std::make_unique<NotesFeature>(context));
    features.push_back(std::make_unique<ThemeFeature>(context));
    features.push_back(std::make_unique<HelpFeature>(context));
    features.push_back(std::make_unique<UndoFeature>(context));
    return features;
}

} // namespace daybrook
