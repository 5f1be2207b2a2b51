// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/SoundPicker.h"

#include "base/SettingsStore.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/SoundPlayer.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace daybrook {

SoundPicker::SoundPicker(SettingsStore& settings, DesktopServices& services, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_services(services), m_sound(new QComboBox(this)),
      m_browse(new QPushButton(QStringLiteral("..."), this)),
      m_play(new QPushButton(QStringLiteral(">"), this))
{
    m_sound->setObjectName(QStringLiteral("sound"));
    m_sound->setEditable(true);
    // A typed path is not added to the list; the list comes only from the recent sounds in the
    // settings.
    m_sound->setInsertPolicy(QComboBox::NoInsert);
    // Typed text is capped at kMaxChars, 255; SetSound cuts longer paths to the same length.
    m_sound->lineEdit()->setMaxLength(kMaxChars);
    m_sound->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sound->setMinimumContentsLength(30);
    m_sound->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Listed in the order the setting holds them.
    for (const std::string& path : m_settings.Get(setting::kRecentSounds))
        m_sound->addItem(QString::fromStdString(path));

    m_browse->setObjectName(QStringLiteral("browse"));
    m_browse->setToolTip(tr("Browse for a wav file"));
    m_play->setObjectName(QStringLiteral("play"));
    m_play->setToolTip(tr("Play the selected sound file"));
    for (QPushButton* button : {m_browse, m_play}) {
        // With auto-default off, Enter in the dialog does not press "..." or ">".
        button->setAutoDefault(false);
        // Both buttons get the same narrow width: the width of "..." in the current font plus 16
        // pixels.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sound, 1);
    layout->addWidget(m_browse);
    layout->addWidget(m_play);

    connect(m_browse, &QPushButton::clicked, this, &SoundPicker::Browse);
    // Plays whatever text is in the edit field, typed or chosen, even if it was never stored.
    connect(m_play, &QPushButton::clicked, this, [this] { m_services.sound.Play(Sound()); });
    // The buttons show signs, which a screen reader would not say: they are named by their tips.
    m_browse->setAccessibleName(m_browse->toolTip());
    m_play->setAccessibleName(m_play->toolTip());
}

QString SoundPicker::Sound() const
{
    // For an editable combo this is the edit field's text, which may be empty or half typed.
    return m_sound->currentText();
}

void SoundPicker::SetSound(const QString& path)
{
    // A 300-character path keeps its first 255 characters.
    m_sound->setEditText(path.left(kMaxChars));
}

void SoundPicker::Remember() const
{
    // Stores the text as it stands in the edit field.
    m_settings.Add(setting::kRecentSounds, Sound().toStdString());
}

void SoundPicker::Browse()
{
    // The current sound is the starting file; without one, the shipped sounds.
    const QString current = Sound();
    const QString start =
        current.isEmpty() ? QString::fromStdString(ProgramFolder() + "/Sounds/") : current;
    // Index of the filter shown first; 0 is the wav filter.
    int filter = 0;
    const QString chosen = m_services.prompter.OpenFile(
        this, tr("Find Sound"), start, {tr("Sound files (*.wav)"), tr("All files (*.*)")}, filter);
    // A cancelled dialog gives an empty path and leaves the sound as it was.
    if (!chosen.isEmpty())
        SetSound(chosen);
}

} // namespace daybrook
