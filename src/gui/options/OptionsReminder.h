// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

class QCheckBox;

namespace daybrook {

class SoundChooser;

// "Reminder": how a due reminder is announced and the sound new reminders start with.
class OptionsReminder : public OptionsPage {
    Q_OBJECT

public:
    // balloonsAvailable: the default of "Balloon" (and, inverted, of "Popup"), as the alarms
    // take it.
    OptionsReminder(const OptionsContext& context, bool balloonsAvailable,
                    QWidget* parent = nullptr);

    void Apply() override;

private:
    SettingsStore& m_settings;
    QCheckBox* m_balloon;
    QCheckBox* m_popup;
    QCheckBox* m_missed;
    SoundChooser* m_sound;
};

} // namespace daybrook
