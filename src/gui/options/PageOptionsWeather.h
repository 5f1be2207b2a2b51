// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

class QCheckBox;
class QComboBox;

namespace daybrook {

// "Weather": the location, the update period and what an update fetches.
class PageOptionsWeather : public OptionsPage {
    Q_OBJECT

public:
    explicit PageOptionsWeather(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;

private:
    OptionsContext m_context;
    QComboBox* m_period;
    QCheckBox* m_metric;
    QCheckBox* m_startUpdate;
    QCheckBox* m_forecast;
    QCheckBox* m_detailed;
    QCheckBox* m_hourly;
};

} // namespace daybrook
