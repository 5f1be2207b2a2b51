// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/SubscribedDays.h"

namespace daybrook {

void SubscribedDays::Add(const CalDate& day, SubscribedEvent event)
{
    // The first event of a day creates that day's list, and later events go on its end, so a day
    // keeps the order in which they were added.
    m_days[Key(day)].push_back(std::move(event));
}

const std::vector<SubscribedEvent>& SubscribedDays::On(const CalDate& day) const
{
    // A day with no events still needs a reference to return, and a static empty list stays valid
    // after the call ends.
    static const std::vector<SubscribedEvent> none;
    const auto found = m_days.find(Key(day));
    return found == m_days.end() ? none : found->second;
}

} // namespace daybrook
