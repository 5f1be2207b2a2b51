// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "desktop/TrayTipFormat.h"
#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace daybrook {

// "Tray Icon::Tray Tips": the tray tooltip's format, built from check boxes or edited by hand,
// with an example from the current weather and its length against the tooltip's limit.
class PageOptionsTrayTips : public OptionsPage {
    Q_OBJECT

public:
    explicit PageOptionsTrayTips(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;

    QLineEdit* FormatEdit() const { return m_format; }

private:
    static constexpr int kBoxCount = 11;

    TrayTipChoices Choices() const;
    void OnBoxToggled();
    void UpdateExample();

    OptionsContext m_context;
    std::array<QCheckBox*, kBoxCount> m_boxes{};
    QLineEdit* m_format;
    QLabel* m_example;
    QLabel* m_count;
    int m_tipLimit; // characters the tray tooltip can hold
};

} // namespace daybrook
