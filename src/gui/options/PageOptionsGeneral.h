// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/options/OptionsContext.h"
#include "gui/options/OptionsPage.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace daybrook {

// "General": start at login, database compaction and the online status.
class PageOptionsGeneral : public OptionsPage {
    Q_OBJECT

public:
    static constexpr int kStatusInterval = 5000; // ms between looks at the connection

    explicit PageOptionsGeneral(const OptionsContext& context, QWidget* parent = nullptr);

    void Apply() override;

    // Re-reads the connection state; the label changes only when its text does.
    void RefreshStatus();

private:
    void CompactDatabase();

    OptionsContext m_context;
    QCheckBox* m_runAtLogin;
    QPushButton* m_compact;
    QLabel* m_status;
    QTimer* m_timer;
};

} // namespace daybrook
