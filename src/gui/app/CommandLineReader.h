// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "app/CommandLine.h"

#include <QString>
#include <QStringList>

namespace daybrook {

// Reads the command line with Qt's parser. Besides "--name" it takes "-name" and "/name" in any
// case, "-i NAME" and a bare settings name before any option. --help and --version are answered
// and a mistyped option or a missing value is refused: either way nothing is to be started.
class CommandLineReader {
public:
    enum Outcome { kRun, kAnswered, kRefused };

    // The arguments without the program's name.
    explicit CommandLineReader(const QStringList& arguments);

    [[nodiscard]] Outcome Result() const { return m_outcome; }
    [[nodiscard]] const CommandLine& Line() const { return m_line; }
    // The answer (standard output) or the reason with the hint to --help (standard error).
    [[nodiscard]] const QString& Message() const { return m_message; }
    // 0 for an answer, 2 for a refusal.
    [[nodiscard]] int ExitStatus() const { return m_outcome == kRefused ? 2 : 0; }

    static QString HelpText();

private:
    Outcome m_outcome = kRun;
    CommandLine m_line;
    QString m_message;
};

} // namespace daybrook
