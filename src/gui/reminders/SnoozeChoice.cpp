// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/SnoozeChoice.h"

#include "base/SettingsStore.h"

namespace daybrook {

SnoozeChoice::SnoozeChoice(SettingsStore& settings, QWidget* parent)
    : QComboBox(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("snoozeMinutes"));
    setToolTip(tr("How long to snooze"));
    // When the stored minutes are not among kChoices, no item is chosen here and the box stays on
    // its first item, 5 minutes.
    const int last = m_settings.Get(setting::kSnoozeMinutes);
    for (const int minutes : kChoices) {
        // Each item's data holds its minutes, which Minutes() reads back; %n picks the plural form
        // for the language.
        addItem(tr("%n minutes", nullptr, minutes), minutes);
        if (minutes == last)
            setCurrentIndex(count() - 1);
    }
}

int SnoozeChoice::Minutes() const
{
    return currentData().toInt();
}

void SnoozeChoice::Remember()
{
    m_settings.Set(setting::kSnoozeMinutes, Minutes());
}

} // namespace daybrook
