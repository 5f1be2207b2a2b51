/*
 * Builds the right pane's four views, each parented to the given widget, which owns them from then
 * on; the three titled views get object names by which they can be found.
 */
#include "gui/app/ViewFactory.h"

#include "gui/app/PlaceholderViews.h"

namespace daybrook {

std::array<AppView*, 4> CreateViews(QWidget* parent)
{
    auto* weather = new TitledView(
        QStringLiteral("Weather"),
        QStringLiteral("Current conditions, the ten-day forecast and the next hours."), parent);
    weather->setObjectName(QStringLiteral("weatherView"));
    auto* reminders =
        new TitledView(QStringLiteral("Reminders"),
                       QStringLiteral("Your reminders with their next alarm times."), parent);
    reminders->setObjectName(QStringLiteral("remindersView"));
    auto* todo = new TitledView(QStringLiteral("Todo"),
                                QStringLiteral("Your todo list in your own order."), parent);
    todo->setObjectName(QStringLiteral("todoView"));
    // The month grid is element 0, matching the calendar-first order the array promises.
    return {new MonthGridView(parent), weather, reminders, todo};
}

} // namespace daybrook
