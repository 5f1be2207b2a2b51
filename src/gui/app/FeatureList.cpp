#include "gui/app/FeatureList.h"

#include "gui/calendar/CalendarFeature.h"
#include "gui/desktop/DesktopFeature.h"
#include "gui/ical/IcalFeature.h"
#include "gui/options/OptionsFeature.h"
#include "gui/reminders/RemindersFeature.h"
#include "gui/todo/TodoFeature.h"
#include "gui/weather/WeatherFeature.h"

namespace daybrook {

std::vector<std::unique_ptr<Feature>> MakeFeatures()
{
    std::vector<std::unique_ptr<Feature>> features;
    features.push_back(std::make_unique<CalendarFeature>());
    features.push_back(std::make_unique<WeatherFeature>());
    features.push_back(std::make_unique<RemindersFeature>());
    features.push_back(std::make_unique<TodoFeature>());
    features.push_back(std::make_unique<DesktopFeature>());
    features.push_back(std::make_unique<OptionsFeature>());
    features.push_back(std::make_unique<IcalFeature>());
    return features;
}

} // namespace daybrook
