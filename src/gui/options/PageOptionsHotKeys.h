// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "desktop/HotKeyText.h"
#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

#include <array>

namespace daybrook {

class HotKeyEdit;

// "Hot Keys": the four system-wide key combinations. While the page is open the hot keys are
// released, so pressing one only enters it here; Apply and Cancel register them again.
class PageOptionsHotKeys : public OptionsPage {
    Q_OBJECT

public:
    explicit PageOptionsHotKeys(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;
    void Cancel() override;
    void FirstShown() override;

    HotKeyEdit* Edit(int action) const { return m_edits[static_cast<std::size_t>(action)]; }
    // The name of a hot key's action as its row shows it, without the mnemonic ("Open
    // Interface"), as the desktop's shortcut settings list it too.
    static QString ActionName(int action);

private:
    void Reset(int action);

    OptionsContext m_context;
    std::array<HotKeyEdit*, HotKeyText::kActionCount> m_edits{};
    bool m_released = false;
};

} // namespace daybrook
