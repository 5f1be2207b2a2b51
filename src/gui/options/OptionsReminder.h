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
    explicit OptionsReminder(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;

private:
    QCheckBox* m_balloon;
    QCheckBox* m_popup;
    SoundChooser* m_sound;
};

} // namespace daybrook
