// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

class CurrentConditions;
class SettingsStore;

// Which values the "Tray Tips" check boxes ask for.
struct TrayTipChoices {
    bool temperature = false;
    bool feelsLike = false;
    bool conditions = false;
    bool humidity = false;
    bool barometer = false;
    bool location = false;
    bool visibility = false;
    bool uvIndex = false;
    bool dewPoint = false;
    bool wind = false;
    bool sunTimes = false;

    bool operator==(const TrayTipChoices&) const = default;
};

// The tray tooltip's format language: text with codes for the current conditions' values.
class TrayTipFormat {
public:
    // "%T°%t  (%F°%t)", a line feed, "%C".
    static std::string DefaultFormat();
    // [TrayIcon] "TipFormat", the default when the key is missing.
    static std::string StoredFormat(const SettingsStore& settings);

    // The format expanded against the current conditions; empty before any weather data.
    static std::string Format(const std::string& format, const CurrentConditions& current);

    // The format the check boxes stand for, lines separated by backslash-n.
    static std::string Build(const TrayTipChoices& choices);
    // The boxes checked for a stored format: each box whose code occurs anywhere in it.
    static TrayTipChoices ChoicesFor(const std::string& format);
    // "80 / 64": the example's length in characters and the tooltip's limit.
    static std::string CountText(const std::string& example, int limit);
};

} // namespace daybrook
