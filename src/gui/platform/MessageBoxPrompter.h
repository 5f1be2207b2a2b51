// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/platform/Prompt.h"

namespace daybrook {

// The program's Prompter: message boxes and file dialogs that wait for the user.
class MessageBoxPrompter final : public Prompter {
public:
    Answer Ask(QWidget* parent, const QString& text, const QString& caption, Buttons buttons,
               Icon icon) override;
    QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                     const QStringList& filters, int& filterIndex) override;
    int RunDialog(QDialog& dialog) override;
};

} // namespace daybrook
