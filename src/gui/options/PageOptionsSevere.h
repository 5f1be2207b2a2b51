// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

class QCheckBox;

namespace daybrook {

class ColourButton;
class SoundChooser;

// "Severe Weather": how a severe-weather alert is announced.
class PageOptionsSevere : public OptionsPage {
    Q_OBJECT

public:
    // balloonsAvailable: the default of "Balloon"; "Popup" defaults to the opposite of what
    // "Balloon" reads.
    PageOptionsSevere(const OptionsContext& context, bool balloonsAvailable,
                      QWidget* parent = nullptr);

    void Apply() override;

private:
    SettingsStore& m_settings;
    QCheckBox* m_desklet;
    ColourButton* m_colour;
    QCheckBox* m_balloon;
    QCheckBox* m_popup;
    QCheckBox* m_sound;
    SoundChooser* m_soundFile;
};

} // namespace daybrook
