// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "gui/frame/Feature.h"

#include <QObject>
#include <cstdint>
#include <string>

namespace daybrook {

struct AppContext;
class FeatureHost;

// The events of the account's shown calendars in the windows: handed by day to the special
// events list, which the month view, the desklet and Find read, whenever the calendars or their
// events change and when the day changes; and the small editor an event opens in.
class AccountCalendarsFeature : public QObject, public Feature {
    Q_OBJECT

public:
    explicit AccountCalendarsFeature(AppContext& context);

    void Start() override;
    void Attach(FeatureHost& frame) override;
    void Detach() override;

    // Opens the event in its editor over the main window; an edit or a deletion is kept to be
    // sent to its calendar. A read-only calendar's event opens read-only.
    void OpenEvent(std::int64_t calendarId, const std::string& uid);

private:
    void ShowDays();
    void OnMinute();

    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
    CalDate m_shownFor;
};

} // namespace daybrook
