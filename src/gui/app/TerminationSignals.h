// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QObject>

class QSocketNotifier;

namespace daybrook {

// Turns SIGTERM and SIGINT into a Qt signal delivered on the event loop, so that logging out or
// pressing Ctrl+C closes Daybrook the same orderly way as its Exit command.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void ReadSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace daybrook
