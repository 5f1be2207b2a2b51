// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/OptionsReminder.h"

#include "base/SettingsStore.h"
#include "gui/options/SoundChooser.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace daybrook {

OptionsReminder::OptionsReminder(const OptionsContext& context, bool balloonsAvailable,
                                 QWidget* parent)
    : OptionsPage(tr("Reminder"), parent), m_settings(context.settings)
{
    // balloonsAvailable is passed to Get as the value to fall back on while the balloon setting
    // has never been stored.
    m_balloon = MakeCheck(tr("Use desktop notifications (tray balloons)"), "balloon",
                          tr("Use desktop notifications (tray balloons) to display "
                             "reminders; not available on all systems"),
                          m_settings.Get(setting::kReminderBalloon, balloonsAvailable));
    m_popup = MakeCheck(tr("Pop up a Message Box"), "popup",
                        tr("Use a Popup window to display reminders"),
                        m_settings.Get(setting::kReminderPopup, balloonsAvailable));
    // No fallback is passed here, so this box starts from whatever default the missed-notice
    // setting itself carries.
    m_missed = MakeCheck(tr("Tell me about reminders I missed while Daybrook was not "
                            "running or the computer was asleep"),
                         "missedNotice",
                         tr("List the reminders that went by unannounced, once, when "
                            "Daybrook starts or the computer wakes"),
                         m_settings.Get(setting::kMissedNotice));
    m_sound =
        new SoundChooser(tr("Specify a default sound to use, which can be overriden per reminder"),
                         context.services);
    m_sound->setObjectName(QStringLiteral("defaultSound"));

    // The sounds used lately, then the shipped ones.
    QStringList files;
    // The recent sounds come first, in their stored order, with the shipped sounds after them. The
    // stored default is handed over separately as the entry to select.
    for (const std::string& file : m_settings.Get(setting::kRecentSounds))
        files << QString::fromStdString(file);
    files << SoundChooser::ShippedSounds();
    m_sound->SetFiles(files, QString::fromStdString(m_settings.Get(setting::kDefaultSound)));

    // The layout is installed on the page, which reparents the check boxes made by MakeCheck and
    // the chooser to it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("When a reminder activates:")));
    layout->addWidget(m_balloon);
    layout->addWidget(m_popup);
    layout->addWidget(m_missed);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(tr("Use the following sound by default:")));
    layout->addWidget(m_sound);
    layout->addStretch(1);
}

void OptionsReminder::Apply()
{
    // The three check boxes are written on every Apply, even when the sound part below returns
    // early.
    SettingsStore& settings = m_settings;
    settings.Set(setting::kReminderBalloon, m_balloon->isChecked());
    settings.Set(setting::kReminderPopup, m_popup->isChecked());
    settings.Set(setting::kMissedNotice, m_missed->isChecked());
    // When File() is empty, neither the default sound nor the recent list is touched.
    const std::string sound = m_sound->File().toStdString();
    if (sound.empty()) // nothing to choose from: the stored default stays
        return;
    // The default is stored before it is added to the recent list. An early return above therefore
    // skips both writes together.
    settings.Set(setting::kDefaultSound, sound);
    // The reminder editors offer the sounds used lately; the new default is one of them.
    settings.Add(setting::kRecentSounds, sound);
}

} // namespace daybrook
