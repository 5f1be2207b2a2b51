// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <array>
#include <functional>

namespace daybrook {

class Theme;

// The views that take a new theme, in the order they are told.
enum class ThemeView { Calendar, Navigation, Weather, Reminders, Todo };

// The views register here while they exist; Apply tells each registered one, in ThemeView
// order, to take the theme. A view that does not exist yet is skipped.
class ThemeViews {
public:
    using Apply = std::function<void(const Theme&)>;

    // No view registered. Outlives the theme pack, which holds on to it.
    ThemeViews() = default;
    ThemeViews(const ThemeViews&) = delete;
    ThemeViews& operator=(const ThemeViews&) = delete;

    // Replaces the view's callback; an empty callback removes it.
    void Attach(ThemeView view, Apply apply);
    void Detach(ThemeView view) { Attach(view, nullptr); }
    bool IsAttached(ThemeView view) const;

    void ApplyToViews(const Theme& theme) const;

private:
    static constexpr std::size_t kViewCount = 5;
    std::array<Apply, kViewCount> m_views;
};

} // namespace daybrook
