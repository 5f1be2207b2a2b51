// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace daybrook {

class AppLog;

// "Log": every diagnostic entry of the session, with "Clear" and "Close".
class LogDialog : public QDialog {
    Q_OBJECT

public:
    explicit LogDialog(AppLog& log, QWidget* parent = nullptr);

    QString LogText() const;

private:
    void Clear();

    AppLog& m_log;
    QPlainTextEdit* m_text;
};

} // namespace daybrook
