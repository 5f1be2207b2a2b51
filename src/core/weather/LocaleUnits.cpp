// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/LocaleUnits.h"

#include "base/SettingsStore.h"

#include <array>
#include <clocale>

namespace daybrook {

// Traced: "de_DE.UTF-8" gives territory "DE", so metric. "en_US" gives "US", so not metric. "C"
// has no underscore, so not metric. A territory that is not two characters long, such as the empty
// one in "en_", is also not metric.
bool LocaleMeasuresMetric(std::string_view localeName)
{
    // "language_TERRITORY.codeset@modifier": the territory decides.
    const std::size_t underscore = localeName.find('_');
    if (underscore == std::string_view::npos)
        return false;
    std::string_view territory = localeName.substr(underscore + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
    // The territories whose locales measure in the US customary units.
    static constexpr std::array<std::string_view, 3> kCustomary = {"US", "LR", "MM"};
    for (std::string_view customary : kCustomary) {
        if (territory == customary)
            return false;
    }
    return territory.size() == 2;
}

std::string MeasurementLocaleName()
{
    // A null name asks for the current locale without changing it. A null result becomes "", which
    // LocaleMeasuresMetric reads as not metric.
    const char* name = std::setlocale(LC_MEASUREMENT, nullptr);
    return name ? name : "";
}

bool TakeLocaleUnitsIfUnset(SettingsStore& settings, std::string_view localeName)
{
    // Any stored text counts as set, even one that does not read as a boolean.
    if (!settings.GetString(setting::kMetric.section, setting::kMetric.key).empty())
        return false;
    settings.Set(setting::kMetric, LocaleMeasuresMetric(localeName));
    return true;
}

} // namespace daybrook
