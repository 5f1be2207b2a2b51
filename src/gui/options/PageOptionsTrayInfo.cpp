// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsTrayInfo.h"

#include "base/SettingsStore.h"
#include "gui/options/ColourButton.h"
#include "gui/options/DesktopLink.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace daybrook {

namespace {

// index is in range: a stored value out of range reads as "None", as the tray draws it.
QComboBox* MakeList(const char* name, int index)
{
    // The items are added before setCurrentIndex, so the index counts positions in ValueNames.
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    list->setToolTip(QCoreApplication::translate("PageOptionsTrayInfo",
                                                 "The information to display in the tray icon"));
    list->addItems(PageOptionsTrayInfo::ValueNames());
    list->setCurrentIndex(index);
    return list;
}

} // namespace

// The position of each name is the number stored in the setting; for example "Humidity" is 3.
// Reordering this list would change the meaning of stored values.
QStringList PageOptionsTrayInfo::ValueNames()
{
    return {tr("None"),           tr("Temperature"), tr("Feels Like"), tr("Humidity"),
            tr("Barometer"),      tr("Visibility"),  tr("UV Index"),   tr("Dew Point"),
            tr("Wind Direction"), tr("Wind Speed")};
}

// The colour buttons are made in the initializer list and the lists in the body. Each line of
// information is one list plus one colour.
PageOptionsTrayInfo::PageOptionsTrayInfo(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Tray Icon::Tray Info"), parent), m_context(context),
      m_colour1(new ColourButton(context.settings.Get(setting::kTrayInfo1Colour),
                                 context.services.prompter)),
      m_colour2(new ColourButton(context.settings.Get(setting::kTrayInfo2Colour),
                                 context.services.prompter))
{
    const SettingsStore& settings = m_context.settings;
    m_info1 = MakeList("info1", settings.Get(setting::kTrayInfo1));
    m_info2 = MakeList("info2", settings.Get(setting::kTrayInfo2));
    m_colour1->setObjectName(QStringLiteral("rgbInfo1"));
    m_colour1->setAccessibleName(tr("Line 1 color"));
    m_colour1->setToolTip(tr("The color of the first line of information"));
    m_colour2->setObjectName(QStringLiteral("rgbInfo2"));
    m_colour2->setAccessibleName(tr("Line 2 color"));
    m_colour2->setToolTip(tr("The color of the second line of information"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Line 1:")), 0, 0);
    grid->addWidget(m_info1, 0, 1);
    grid->addWidget(m_colour1, 0, 2);
    grid->addWidget(new QLabel(tr("Line 2:")), 1, 0);
    grid->addWidget(m_info2, 1, 1);
    grid->addWidget(m_colour2, 1, 2);
    // The empty column 3 absorbs spare width, so the label, list and colour keep their natural
    // sizes at the left.
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
}

// The list's index is stored as the value itself, matching ValueNames. The tray is then redrawn if
// there is a desktop link to do it.
void PageOptionsTrayInfo::Apply()
{
    SettingsStore& settings = m_context.settings;
    settings.Set(setting::kTrayInfo1, m_info1->currentIndex());
    settings.Set(setting::kTrayInfo1Colour, m_colour1->Colour());
    settings.Set(setting::kTrayInfo2, m_info2->currentIndex());
    settings.Set(setting::kTrayInfo2Colour, m_colour2->Colour());
    if (DesktopLink* link = m_context.desktop)
        link->RefreshTray();
}

} // namespace daybrook
