// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/TrayTipFormat.h"

#include "base/SettingsStore.h"
#include "base/TextTranslator.h"
#include "base/Translatable.h"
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

// Each checked value adds its code to the format, and lines are joined with the two-character
// sequence backslash-n rather than a real line feed. For example, temperature plus conditions
// gives "%T°%t ", then backslash-n, then "%C", then backslash-n. The last backslash-n is cut,
// leaving "%T°%t \n%C" with a literal backslash. With nothing checked the result is "".
std::string TrayTipFormat::Build(const TrayTipChoices& choices)
{
    std::string text;
    if (choices.temperature)
        text += "%T\xC2\xB0%t ";
    // Alone, feels-like gets its own translated label; after the temperature it is only added in
    // parentheses on the same line.
    if (choices.feelsLike)
        text += choices.temperature ? std::string(" (%F\xC2\xB0%t)")
                                    : Translate("TrayTipFormat", "Feels Like: %F\xC2\xB0%t");
    // The separator is added only when a temperature part exists, so a format without one does not
    // start with an empty line.
    if (!text.empty())
        text += "\\n";
    // The lines are the user's words in the format, so they are written in the user's language;
    // each is translated whole, the codes in it where the language puts them.
    const struct {
        bool checked;
        const char* line;
        bool words;
    } lines[] = {
        {choices.conditions, "%C", false},
        {choices.humidity, QT_TRANSLATE_NOOP("TrayTipFormat", "Humidity: %H%%"), true},
        {choices.barometer, QT_TRANSLATE_NOOP("TrayTipFormat", "Barometer: %B%r (%b)"), true},
        {choices.visibility, QT_TRANSLATE_NOOP("TrayTipFormat", "Visibility: %V%d"), true},
        {choices.uvIndex, QT_TRANSLATE_NOOP("TrayTipFormat", "UV: %U (%u)"), true},
        {choices.dewPoint, QT_TRANSLATE_NOOP("TrayTipFormat", "Dew Point: %D\xC2\xB0%t"), true},
        {choices.wind, QT_TRANSLATE_NOOP("TrayTipFormat", "Wind: %Wd %Ws%s"), true},
        {choices.sunTimes, QT_TRANSLATE_NOOP("TrayTipFormat", "Sun: %Sr / %Ss"), true},
        {choices.location, "%L", false},
    };
    for (const auto& line : lines) {
        if (line.checked)
            text += (line.words ? Translate("TrayTipFormat", line.line) : std::string(line.line)) +
                    "\\n";
    }
    // Removes the two characters of the final separator, so the last line has none.
    if (text.ends_with("\\n"))
        text.resize(text.size() - 2);
    return text;
}

TrayTipChoices TrayTipFormat::ChoicesFor(const std::string& format)
{
    // Plain substring search, case-sensitive, so "%t" does not check temperature. Because "%W" and
    // "%S" are searched as prefixes, they also find "%Wd", "%Ws", "%Sr" and "%Ss". A stored format
    // edited by hand may therefore not be rebuilt exactly by Build from these choices.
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
    // Counts UTF-8 characters, not bytes, so a two-byte sign counts once against the limit.
    return daybrook::Format("%zu / %d", Utf8Length(example), limit);
}

} // namespace daybrook
