#include "gui/options/OptionsReminder.h"

#include "base/SettingsStore.h"
#include "gui/options/SoundChooser.h"
#include "reminders/ReminderSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace daybrook {

namespace {

const char* const kReminder = "Reminder";

} // namespace

OptionsReminder::OptionsReminder(const OptionsContext& context, QWidget* parent)
    : OptionsPage(QStringLiteral("Reminder"), parent)
{
    m_balloon = MakeCheck(QStringLiteral("Use desktop notifications (tray balloons)"), "balloon",
                          QStringLiteral("Use desktop notifications (tray balloons) to display "
                                         "reminders; not available on all systems"),
                          ReminderBalloonOn(context.balloonsAvailable));
    m_popup = MakeCheck(QStringLiteral("Pop up a Message Box"), "popup",
                        QStringLiteral("Use a Popup window to display reminders"),
                        ReminderPopupOn(context.balloonsAvailable));
    m_sound = new SoundChooser(
        QStringLiteral("Specify a default sound to use, which can be overriden per reminder"));
    m_sound->setObjectName(QStringLiteral("defaultSound"));

    // The sounds used lately, then the shipped ones.
    std::vector<std::string> recent;
    SettingsStore::Instance().GetMRU(kReminder, "Sound", recent);
    QStringList files;
    for (const std::string& file : recent)
        files << QString::fromStdString(file);
    files << SoundChooser::ShippedSounds();
    m_sound->SetFiles(files, QString::fromStdString(DefaultReminderSound()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("When a reminder activates:")));
    layout->addWidget(m_balloon);
    layout->addWidget(m_popup);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("Use the following sound by default:")));
    layout->addWidget(m_sound);
    layout->addStretch(1);
}

void OptionsReminder::Apply()
{
    WriteFlag(kReminder, "Balloon", m_balloon->isChecked());
    WriteFlag(kReminder, "Popup", m_popup->isChecked());
    const std::string sound = m_sound->File().toStdString();
    SettingsStore& settings = SettingsStore::Instance();
    if (sound.empty()) // nothing to choose from: the stored default stays
        return;
    settings.SetString(kReminder, "DefaultSound", sound);
    // The reminder editors offer the sounds used lately; the new default is one of them.
    settings.AddMRU(kReminder, "Sound", sound);
}

} // namespace daybrook
