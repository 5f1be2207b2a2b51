// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDialog>

class QLineEdit;

namespace daybrook {

// "Subscribe to Calendar": asks for the address of a published calendar file.
class SubscribeDialog : public QDialog {
    Q_OBJECT

public:
    explicit SubscribeDialog(QWidget* parent = nullptr);

    QString Address() const;
    void SetAddress(const QString& address);

private:
    QLineEdit* m_address = nullptr;
};

} // namespace daybrook
