// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsSevere.h"

#include "base/SettingsStore.h"
#include "gui/options/ColourButton.h"
#include "gui/options/SoundChooser.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace daybrook {

// Each widget is filled from the stored settings here; nothing is written back until Apply, so
// leaving the sheet without accepting it changes nothing.
PageOptionsSevere::PageOptionsSevere(const OptionsContext& context, bool balloonsAvailable,
                                     QWidget* parent)
    : OptionsPage(tr("Severe Weather"), parent), m_settings(context.settings)
{
    // A const reference, so the constructor can only read the store.
    const SettingsStore& settings = m_settings;
    m_desklet = MakeCheck(tr("Change Desklet's Color:"), "deskletColour",
                          tr("Change the desklet color when there is a severe "
                             "weather alert"),
                          settings.Get(setting::kSevereDesklet));
    m_colour =
        new ColourButton(settings.Get(setting::kSevereDeskletColour), context.services.prompter);
    m_colour->setObjectName(QStringLiteral("rgbDesklet"));
    m_colour->setAccessibleName(tr("Desklet color"));
    m_colour->setToolTip(
        tr("Set the background color of the desklet when there is a severe weather alert"));
    m_balloon = MakeCheck(tr("Use desktop notifications (tray balloons)"), "balloon",
                          tr("Display severe weather alerts using desktop "
                             "notifications (tray balloons)"),
                          settings.Get(setting::kSevereBalloon, balloonsAvailable));
    m_popup = MakeCheck(tr("Pop up a Message Box"), "popup",
                        tr("Use a Popup window to display severe weather alerts"),
                        settings.Get(setting::kSeverePopup, balloonsAvailable));
    m_sound = MakeCheck(tr("Play Sound:"), "sound",
                        tr("Play a sound when there is a severe weather alert"),
                        settings.Get(setting::kSevereSound));
    m_soundFile = new SoundChooser(tr("Plays this sound when there is a severe weather alert"),
                                   context.services);
    m_soundFile->setObjectName(QStringLiteral("soundFile"));
    // The stored file is a std::string, while SoundChooser takes QString; SetFiles gets the
    // shipped sounds together with the stored choice.
    const QString file = QString::fromStdString(settings.Get(setting::kSevereSoundFile));
    m_soundFile->SetFiles(SoundChooser::ShippedSounds(), file);

    // Column 0 holds the check boxes and column 1 holds the control each one governs. The balloon
    // and popup rows span both columns because they have no second control. Column 1 stretches, so
    // the sound chooser takes any spare width.
    auto* grid = new QGridLayout;
    grid->addWidget(m_desklet, 0, 0);
    grid->addWidget(m_colour, 0, 1, Qt::AlignLeft);
    grid->addWidget(m_balloon, 1, 0, 1, 2);
    grid->addWidget(m_popup, 2, 0, 1, 2);
    grid->addWidget(m_sound, 3, 0);
    grid->addWidget(m_soundFile, 3, 1);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("When there is severe weather, perform the following actions:")));
    layout->addLayout(grid);
    layout->addStretch(1);
}

// All six values are written back unconditionally, changed or not, each read straight from its
// widget.
void PageOptionsSevere::Apply()
{
    SettingsStore& settings = m_settings;
    settings.Set(setting::kSevereDesklet, m_desklet->isChecked());
    settings.Set(setting::kSevereDeskletColour, m_colour->Colour());
    settings.Set(setting::kSevereBalloon, m_balloon->isChecked());
    settings.Set(setting::kSeverePopup, m_popup->isChecked());
    settings.Set(setting::kSevereSound, m_sound->isChecked());
    // The chooser's QString goes back to the std::string form that the constructor read.
    settings.Set(setting::kSevereSoundFile, m_soundFile->File().toStdString());
}

} // namespace daybrook
