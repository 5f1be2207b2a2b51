#include "themes/ThemeViews.h"

#include "base/ProcessSlot.h"

namespace daybrook {

namespace {
ProcessSlot<ThemeViews>& Slot()
{
    static ProcessSlot<ThemeViews> slot("ThemeViews");
    return slot;
}
} // namespace

ThemeViews& ThemeViews::Instance()
{
    const auto make = [] { return std::make_unique<ThemeViews>(); };
    return Slot().Get(make, make);
}

void ThemeViews::Destroy()
{
    Slot().Reset();
}

bool ThemeViews::Exists()
{
    return Slot().Exists();
}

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
