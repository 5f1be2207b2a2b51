// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/SoundChooser.h"

#include "gui/platform/DesktopServices.h"
#include "gui/platform/Prompt.h"
#include "gui/platform/SoundPlayer.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QToolButton>

namespace daybrook {

SoundChooser::SoundChooser(const QString& listTip, DesktopServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_list(new QComboBox), m_browse(new QToolButton),
      m_play(new QToolButton)
{
    m_list->setObjectName(QStringLiteral("soundList"));
    m_list->setToolTip(listTip);
    // The width follows the 18-character minimum instead of the longest file name, and the stretch
    // factor below gives the list whatever room the row has left.
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_list->setMinimumContentsLength(18);
    m_browse->setObjectName(QStringLiteral("findSound"));
    m_browse->setText(QStringLiteral("..."));
    m_browse->setToolTip(tr("Browse for a wav file"));
    m_play->setObjectName(QStringLiteral("playSound"));
    m_play->setText(QStringLiteral(">"));
    m_play->setToolTip(tr("Play the selected sound file"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_browse);
    layout->addWidget(m_play);

    connect(m_browse, &QToolButton::clicked, this, &SoundChooser::Browse);
    // This plays whatever path is selected now; with an empty list File() is an empty string.
    connect(m_play, &QToolButton::clicked, this, [this] { m_services.sound.Play(File()); });
    // The buttons show signs, which a screen reader would not say: they are named by their tips.
    m_browse->setAccessibleName(m_browse->toolTip());
    m_play->setAccessibleName(m_play->toolTip());
}

void SoundChooser::SetFiles(const QStringList& files, const QString& current)
{
    // Items show the file name and carry the full path as data, so two files with the same name in
    // different folders both appear, and a path listed twice is kept once.
    m_list->clear();
    for (const QString& file : files) {
        if (!file.isEmpty() && m_list->findData(file) < 0)
            m_list->addItem(QFileInfo(file).fileName(), file);
    }
    // With current empty, the selection stays where filling left it: the first item, if there is
    // any.
    Select(current);
}

QString SoundChooser::File() const
{
    return m_list->currentData().toString();
}

void SoundChooser::Select(const QString& file)
{
    if (file.isEmpty())
        return;
    int index = m_list->findData(file);
    // A file not in the list, such as a browsed one, is put at the top rather than the end.
    if (index < 0) {
        m_list->insertItem(0, QFileInfo(file).fileName(), file);
        index = 0;
    }
    m_list->setCurrentIndex(index);
    // The chosen item's tool tip shows its full path, since the list shows only the name.
    m_list->setItemData(index, file, Qt::ToolTipRole);
}

void SoundChooser::Browse()
{
    // OpenFile fills in filter, and it is not read here.
    int filter = 0;
    const QString chosen = m_services.prompter.OpenFile(
        this, tr("Find Sound"), QString::fromStdString(ProgramFolder()) + "/Sounds/",
        {tr("Sound files (*.wav)")}, filter);
    // An empty answer, as from a cancelled dialog, leaves the selection alone.
    if (!chosen.isEmpty())
        Select(chosen);
}

} // namespace daybrook

namespace daybrook {

QStringList SoundChooser::ShippedSounds()
{
    const QDir folder(QString::fromStdString(ProgramFolder()) + QStringLiteral("/Sounds"));
    QStringList files;
    // Only regular files matching *.wav are taken, sorted by name and returned as full paths.
    for (const QString& name : folder.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

} // namespace daybrook
