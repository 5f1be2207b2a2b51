#include "desktop/TrayTipFormat.h"

#include "base/SettingsStore.h"
#include "platform/Text.h"
#include "weather/CurrentConditions.h"

namespace daybrook {

std::string TrayTipFormat::DefaultFormat()
{
    return DefaultText(setting::kTipFormat);
}

std::string TrayTipFormat::StoredFormat(const SettingsStore& settings)
{
    return settings.Get(setting::kTipFormat);
}

std::string TrayTipFormat::Format(const std::string& format, const CurrentConditions& current)
{
    return current.Expand(format);
}

std::string TrayTipFormat::Build(const TrayTipChoices& choices)
{
    std::string text;
    if (choices.temperature)
        text += "%T\xC2\xB0%t ";
    if (choices.feelsLike)
        text += choices.temperature ? " (%F\xC2\xB0%t)" : "Feels Like: %F\xC2\xB0%t";
    if (!text.empty())
        text += "\\n";
    const struct {
        bool checked;
        const char* line;
    } lines[] = {
        {choices.conditions, "%C\\n"},
        {choices.humidity, "Humidity: %H%%\\n"},
        {choices.barometer, "Barometer: %B%r (%b)\\n"},
        {choices.visibility, "Visibility: %V%d\\n"},
        {choices.uvIndex, "UV: %U (%u)\\n"},
        {choices.dewPoint, "Dew Point: %D\xC2\xB0%t\\n"},
        {choices.wind, "Wind: %Wd %Ws%s\\n"},
        {choices.sunTimes, "Sun: %Sr / %Ss\\n"},
        {choices.location, "%L\\n"},
    };
    for (const auto& line : lines) {
        if (line.checked)
            text += line.line;
    }
    if (text.ends_with("\\n"))
        text.resize(text.size() - 2);
    return text;
}

TrayTipChoices TrayTipFormat::ChoicesFor(const std::string& format)
{
    const auto has = [&format](const char* code) { return format.find(code) != std::string::npos; };
    TrayTipChoices choices;
    choices.temperature = has("%T");
    choices.feelsLike = has("%F");
    choices.conditions = has("%C");
    choices.humidity = has("%H");
    choices.barometer = has("%B");
    choices.visibility = has("%V");
    choices.uvIndex = has("%U");
    choices.dewPoint = has("%D");
    choices.wind = has("%W");
    choices.sunTimes = has("%S");
    choices.location = has("%L");
    return choices;
}

std::string TrayTipFormat::CountText(const std::string& example, int limit)
{
    return daybrook::Format("%zu / %d", Utf8Length(example), limit);
}

} // namespace daybrook
