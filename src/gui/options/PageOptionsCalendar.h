// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

class QComboBox;

namespace daybrook {

// "Calendar": the public holidays shown (a country, and one of its regions where it has them,
// or none) and the day the month views start their weeks on.
class PageOptionsCalendar : public OptionsPage {
    Q_OBJECT

public:
    explicit PageOptionsCalendar(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;

    // The holiday set's code the boxes choose ("DE-BY", "none").
    QString ChosenHolidays() const;

private:
    // Fills the region box with the chosen country's regions and selects regionCode.
    void FillRegions(const QString& regionCode);

    OptionsContext m_context;
    QComboBox* m_country;
    QComboBox* m_region;
    QComboBox* m_firstWeekday;
};

} // namespace daybrook
