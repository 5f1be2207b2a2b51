#include "gui/options/PageOptionsSevere.h"

#include "base/SettingsStore.h"
#include "gui/options/ColourButton.h"
#include "gui/options/SoundChooser.h"
#include "platform/Paths.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace daybrook {

namespace {

const char* const kSevere = "Severe";
constexpr std::uint32_t kAlertColour = 2105599; // red 255, green 32, blue 32

} // namespace

PageOptionsSevere::PageOptionsSevere(const OptionsContext& context, QWidget* parent)
    : OptionsPage(QStringLiteral("Severe Weather"), parent)
{
    const SettingsStore& settings = SettingsStore::Instance();
    m_desklet = MakeCheck(QStringLiteral("Change Desklet's Color:"), "deskletColour",
                          QStringLiteral("Change the desklet color when there is a severe "
                                         "weather alert"),
                          ReadFlag(kSevere, "Desklet", true));
    m_colour = new ColourButton(ReadColour(kSevere, "rgbDesklet", kAlertColour));
    m_colour->setObjectName(QStringLiteral("rgbDesklet"));
    m_colour->setToolTip(QStringLiteral(
        "Set the background color of the desklet when there is a severe weather alert"));
    const bool balloon = ReadFlag(kSevere, "Balloon", context.balloonsAvailable);
    m_balloon = MakeCheck(QStringLiteral("Use desktop notifications (tray balloons)"), "balloon",
                          QStringLiteral("Display severe weather alerts using desktop "
                                         "notifications (tray balloons)"),
                          balloon);
    m_popup = MakeCheck(QStringLiteral("Pop up a Message Box"), "popup",
                        QStringLiteral("Use a Popup window to display severe weather alerts"),
                        ReadFlag(kSevere, "Popup", !balloon));
    m_sound = MakeCheck(QStringLiteral("Play Sound:"), "sound",
                        QStringLiteral("Play a sound when there is a severe weather alert"),
                        ReadFlag(kSevere, "Sound", true));
    m_soundFile =
        new SoundChooser(QStringLiteral("Plays this sound when there is a severe weather alert"));
    m_soundFile->setObjectName(QStringLiteral("soundFile"));
    const QString file = QString::fromStdString(
        settings.GetString(kSevere, "SoundFile", ProgramFolder() + "/Sounds/siren.wav"));
    m_soundFile->SetFiles(SoundChooser::ShippedSounds(), file);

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
        new QLabel(QStringLiteral("When there is severe weather, perform the following actions:")));
    layout->addLayout(grid);
    layout->addStretch(1);
}

void PageOptionsSevere::Apply()
{
    SettingsStore& settings = SettingsStore::Instance();
    WriteFlag(kSevere, "Desklet", m_desklet->isChecked());
    WriteColour(kSevere, "rgbDesklet", m_colour->Colour());
    WriteFlag(kSevere, "Balloon", m_balloon->isChecked());
    WriteFlag(kSevere, "Popup", m_popup->isChecked());
    WriteFlag(kSevere, "Sound", m_sound->isChecked());
    settings.SetString(kSevere, "SoundFile", m_soundFile->File().toStdString());
}

} // namespace daybrook
