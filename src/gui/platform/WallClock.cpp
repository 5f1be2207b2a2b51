// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/WallClock.h"

#include "base/AppLog.h"
#include "platform/Clock.h"

#include <QSocketNotifier>

namespace daybrook {

namespace {
// A timer may go off a little before the moment asked for; the tick lands safely in the minute.
constexpr int kPastMinuteMs = 20;
} // namespace

WallClock::WallClock(QObject* parent) : QObject(parent)
{
    m_minute.setSingleShot(true);
    // A coarse timer may be a few seconds late over a minute.
    m_minute.setTimerType(Qt::PreciseTimer);
    connect(&m_minute, &QTimer::timeout, this, &WallClock::OnMinute);

    if (m_clockSet.Open()) {
        m_clockSetNotifier = new QSocketNotifier(m_clockSet.Fd(), QSocketNotifier::Read, this);
        connect(m_clockSetNotifier, &QSocketNotifier::activated, this, [this] {
            if (m_clockSet.TakeJump())
                OnTimeJumped();
        });
    } else {
        Log("WallClock", "the kernel tells nothing of clock changes; a resume or a new clock "
                         "time shows at the next minute");
    }
    if (m_zone.Open()) {
        m_zoneNotifier = new QSocketNotifier(m_zone.Fd(), QSocketNotifier::Read, this);
        connect(m_zoneNotifier, &QSocketNotifier::activated, this, [this] {
            if (m_zone.TakeZoneChange())
                OnTimeJumped();
        });
    }
    // The tests' clock moves only when told to; each move is a jump.
    m_clockWatch = Clock::Watch(
        [this] { QMetaObject::invokeMethod(this, &WallClock::OnTimeJumped, Qt::AutoConnection); });
    ArmMinute();
}

WallClock::~WallClock()
{
    Clock::Unwatch(m_clockWatch);
}

int WallClock::MillisecondsToNextMinute(int second, int milliseconds)
{
    return (60 - second) * 1000 - milliseconds + kPastMinuteMs;
}

void WallClock::ArmMinute()
{
    // A fixed clock stands still: only a move, which is a jump, changes its minute.
    if (Clock::IsFixed()) {
        m_minute.stop();
        return;
    }
    const SystemTime now = Clock::Now();
    m_minute.start(MillisecondsToNextMinute(now.second, now.milliseconds));
}

void WallClock::OnMinute()
{
    ArmMinute();
    emit minuteChanged();
}

void WallClock::OnTimeJumped()
{
    ArmMinute();
    emit timeJumped();
    emit minuteChanged();
}

} // namespace daybrook
