// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "platform/ClockSetWatch.h"
#include "platform/ZoneChangeWatch.h"

#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace daybrook {

// The wall clock as the windows show it: one timer for the whole program that goes off when a
// minute begins, and news of every jump of the time (the clock set, a resume from suspend, a
// new time zone, the tests' clock moved). Between minutes nothing wakes the program.
class WallClock : public QObject {
    Q_OBJECT

public:
    explicit WallClock(QObject* parent = nullptr);
    ~WallClock() override;

    // Milliseconds from the given second and millisecond of a minute to just past its end.
    static int MillisecondsToNextMinute(int second, int milliseconds);

    // Treats the time as having jumped: as the system's own news does.
    void OnTimeJumped();

signals:
    // A new minute began, or the time jumped.
    void minuteChanged();
    // The time jumped: timers armed for a moment of the wall clock are armed again.
    void timeJumped();

private:
    void OnMinute();
    void ArmMinute();

    QTimer m_minute;
    ClockSetWatch m_clockSet;
    ZoneChangeWatch m_zone;
    QSocketNotifier* m_clockSetNotifier = nullptr;
    QSocketNotifier* m_zoneNotifier = nullptr;
    int m_clockWatch = 0;
};

} // namespace daybrook
