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
    explicit PageOptionsSevere(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;

private:
    QCheckBox* m_desklet;
    ColourButton* m_colour;
    QCheckBox* m_balloon;
    QCheckBox* m_popup;
    QCheckBox* m_sound;
    SoundChooser* m_soundFile;
};

} // namespace daybrook
