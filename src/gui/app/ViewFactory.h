#pragma once

#include <array>

class QWidget;

namespace daybrook {

class AppView;

// The four views of the right pane in their order: calendar, weather, reminders, todo. The
// calendar view is a CalendarViewBase.
std::array<AppView*, 4> CreateViews(QWidget* parent);

} // namespace daybrook
