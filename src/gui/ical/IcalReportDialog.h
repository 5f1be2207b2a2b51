// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace daybrook {

// The report of one iCalendar import or export: what was taken and what was not, with a
// "Copy" button that puts the whole text on the clipboard (to keep or to send on).
class IcalReportDialog : public QDialog {
    Q_OBJECT

public:
    IcalReportDialog(const QString& title, const QString& text, QWidget* parent = nullptr);

    QString Text() const;
    void Copy();

private:
    QPlainTextEdit* m_text = nullptr;
};

} // namespace daybrook
