// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace daybrook {

// Every modal question, file choice and dialog of Daybrook goes through one Prompter, handed out
// with the desktop's other services. The program asks with message boxes and file dialogs
// (MessageBoxPrompter); tests hand it a Prompter with scripted answers so that no test ever
// waits for a click.
class Prompter {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Question, Warning, Error };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompter() = default;

    // A message box; Cancel also when the box was closed without a button.
    virtual Answer Ask(QWidget* parent, const QString& text, const QString& caption,
                       Buttons buttons, Icon icon) = 0;

    // An existing file chosen with an open-file dialog; empty when cancelled. filterIndex
    // starts as the filter to select and receives the filter the user chose (0-based).
    virtual QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                             const QStringList& filters, int& filterIndex) = 0;

    // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected).
    virtual int RunDialog(QDialog& dialog) = 0;
};

} // namespace daybrook
