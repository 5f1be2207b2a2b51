// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsCalendar.h"

#include "base/SettingsStore.h"
#include "calendar/HolidaySet.h"
#include "gui/platform/LocaleFormats.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace daybrook {

PageOptionsCalendar::PageOptionsCalendar(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Calendar"), parent), m_context(context), m_country(new QComboBox),
      m_region(new QComboBox), m_firstWeekday(new QComboBox)
{
    // The object names let the boxes be found by name; they carry no meaning for the stored
    // values.
    m_country->setObjectName(QStringLiteral("holidayCountry"));
    m_region->setObjectName(QStringLiteral("holidayRegion"));
    m_firstWeekday->setObjectName(QStringLiteral("firstWeekday"));

    // "None" is the first item, so index 0 doubles as the fallback whenever the stored country is
    // not in the list.
    m_country->addItem(tr("None"), QString::fromLatin1(HolidaySet::kNone));
    // Country names are translated in the "HolidaySet" context. Each item's data holds the code
    // that ChosenHolidays later writes back.
    for (const HolidayCountry& country : HolidaySet::Countries()) {
        m_country->addItem(QCoreApplication::translate("HolidaySet", country.name),
                           QString::fromLatin1(country.code));
    }
    const QString chosen =
        QString::fromStdString(HolidaySet(m_context.settings.Get(setting::kHolidays)).Code());
    // The stored code is split at its first dash. "DE-BY" gives dash 2, country "DE" and region
    // "BY". For "DE", dash is -1, left(-1) returns the whole string and the region is empty.
    const int dash = chosen.indexOf(QLatin1Char('-'));
    const int countryIndex = m_country->findData(chosen.left(dash));
    // An unknown country code makes findData return -1, which max turns into 0, the "None" item.
    m_country->setCurrentIndex(std::max(countryIndex, 0));
    FillRegions(dash < 0 ? QString() : chosen.mid(dash + 1));
    // This is connected only after the stored country is selected, so that selection does not
    // refill the regions with an empty code and lose the stored region. A later country change
    // falls back to "Whole country".
    connect(m_country, &QComboBox::currentIndexChanged, this, [this] { FillRegions({}); });

    // Data -1 means following the language. The label names that language's own first day.
    m_firstWeekday->addItem(
        tr("As the language has it (%1)").arg(LocalDayName(LocaleFirstWeekday(), true)), -1);
    // Monday first in the list, as most calendars name the week.
    for (int day = 1; day <= 7; ++day)
        m_firstWeekday->addItem(LocalDayName(day % 7, true), day % 7);
    // A stored value that matches no item falls back to index 0, the language's choice.
    m_firstWeekday->setCurrentIndex(
        std::max(m_firstWeekday->findData(m_context.settings.Get(setting::kFirstWeekday)), 0));

    auto* form = new QFormLayout;
    form->addRow(tr("&Holidays of:"), m_country);
    form->addRow(tr("&Region:"), m_region);
    form->addRow(tr("&Weeks start on:"), m_firstWeekday);
    auto* note = new QLabel(tr("Your own special events are shown whichever holidays you choose."));
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addStretch(1);
}

void PageOptionsCalendar::FillRegions(const QString& regionCode)
{
    // "Whole country" always comes first with empty data, which ChosenHolidays reads as no region.
    m_region->clear();
    m_region->addItem(tr("Whole country"), QString());
    const HolidayCountry* country =
        HolidaySet::Country(m_country->currentData().toString().toStdString());
    // When Country returns null, only "Whole country" remains and the box is disabled below.
    if (country) {
        for (const HolidayRegion& region : country->regions)
            m_region->addItem(QString::fromUtf8(region.name), QString::fromLatin1(region.code));
    }
    // An empty or unknown regionCode selects index 0, "Whole country".
    m_region->setCurrentIndex(std::max(m_region->findData(regionCode), 0));
    m_region->setEnabled(m_region->count() > 1);
}

QString PageOptionsCalendar::ChosenHolidays() const
{
    const QString country = m_country->currentData().toString();
    const QString region = m_region->currentData().toString();
    // Country "DE" with region "BY" gives "DE-BY". An empty region gives the country code alone,
    // which is also how the "None" item's code is returned.
    return region.isEmpty() ? country : country + QLatin1Char('-') + region;
}

void PageOptionsCalendar::Apply()
{
    // Both settings are written on every Apply, whether or not they were changed.
    m_context.settings.Set(setting::kHolidays, ChosenHolidays().toStdString());
    m_context.settings.Set(setting::kFirstWeekday, m_firstWeekday->currentData().toInt());
}

} // namespace daybrook
