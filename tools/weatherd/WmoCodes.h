// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "WeatherModel.h"

namespace daybrook::weatherd {

// The service's kind of weather for a WMO weather code (WMO 4677, as Open-Meteo sends it);
// false for a code the table does not hold. The kind gives the condition texts and the icon
// numbers by day and by night (TextOf).
bool SkyOfWmoCode(int code, Sky& sky);

// What falls from the sky with this kind of weather, for a narrative ("Chance of snow 40%").
const char* PrecipitationWordOf(Sky sky);

} // namespace daybrook::weatherd
