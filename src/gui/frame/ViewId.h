// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

namespace daybrook {

// The four views of the main window's right pane, in the order of the navigation buttons.
enum class ViewId { Calendar, Weather, Reminders, Todo };

inline constexpr int kViewCount = 4;

constexpr int ViewIndex(ViewId view)
{
    return static_cast<int>(view);
}

} // namespace daybrook
