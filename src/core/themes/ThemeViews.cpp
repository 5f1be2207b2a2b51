// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "themes/ThemeViews.h"

namespace daybrook {

void ThemeViews::Attach(ThemeView view, Apply apply)
{
    m_views[static_cast<std::size_t>(view)] = std::move(apply);
}

bool ThemeViews::IsAttached(ThemeView view) const
{
    return static_cast<bool>(m_views[static_cast<std::size_t>(view)]);
}

void ThemeViews::ApplyToViews(const Theme& theme) const
{
    // A copy, so a view may detach or attach another while it is being told.
    const auto views = m_views;
    for (const Apply& apply : views) {
        if (apply)
            apply(theme);
    }
}

} // namespace daybrook
