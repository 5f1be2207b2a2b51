// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

class QCheckBox;
class QLabel;

namespace daybrook {

class ColourButton;
class TickSlider;

// "Desklet": whether it is shown and locked, its colour and translucency. Colour and
// translucency show on the running desklet at once; Apply stores them and makes it anew.
class PageOptionsDesklet : public OptionsPage {
    Q_OBJECT

public:
    explicit PageOptionsDesklet(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;
    void Cancel() override;

private:
    void Preview();

    OptionsContext m_context;
    QCheckBox* m_enabled;
    QCheckBox* m_lock;
    ColourButton* m_colour;
    TickSlider* m_translucency;
    QLabel* m_percent;
    bool m_previewed = false;
};

} // namespace daybrook
