#include "calendar/HolidayChoice.h"

#include "base/SettingsStore.h"
#include "calendar/SpecialEventList.h"

#include <clocale>

namespace daybrook {

std::string ChosenHolidayCode(SettingsStore& settings, std::string_view localeName)
{
    std::string code = settings.Get(setting::kHolidays);
    if (code.empty()) {
        code = HolidaySet::CodeForLocale(localeName);
        settings.Set(setting::kHolidays, code);
    }
    return HolidaySet(code).Code();
}

void ApplyHolidays(SpecialEventList& events, SettingsStore& settings, std::string_view localeName,
                   const std::string& zoneName)
{
    events.SetHolidays(std::make_shared<const HolidaySet>(ChosenHolidayCode(settings, localeName)),
                       std::make_shared<const ClockChanges>(zoneName));
}

std::string DateLocaleName()
{
    const char* name = std::setlocale(LC_TIME, nullptr);
    return name ? name : "";
}

} // namespace daybrook
