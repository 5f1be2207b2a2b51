// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

class QComboBox;

namespace daybrook {

class ColourButton;

// "Tray Icon::Tray Info": the two weather values drawn into the tray icon and their colours.
class PageOptionsTrayInfo : public OptionsPage {
    Q_OBJECT

public:
    explicit PageOptionsTrayInfo(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;

    // "None", "Temperature", ... "Wind Speed": the values 0 to 9.
    static QStringList ValueNames();

private:
    OptionsContext m_context;
    QComboBox* m_info1;
    QComboBox* m_info2;
    ColourButton* m_colour1;
    ColourButton* m_colour2;
};

} // namespace daybrook
