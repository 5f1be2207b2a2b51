// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <sys/types.h>

class QSocketNotifier;

namespace daybrook {

// Keeps one running Daybrook per user: the first copy listens on a local socket; a later copy
// asks it to come forward and ends. Plain Unix sockets watched by the event loop, so the start
// does not load a network library for it.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // "WC25x89lPar7-" followed by the user name.
    static QString DefaultName();

    // name: a socket file name in the temporary folder, or an absolute path.
    explicit SingleInstance(const QString& name = DefaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Looks for a running copy. When one answers, asks it to show itself, waits waitMs and looks
    // again: true when it is still there (this copy should end), false when there was none or it
    // went away meanwhile (it was closing), so this copy starts normally.
    bool AnotherCopyRuns(int waitMs = 2500);

    // Starts answering later copies; false when the socket cannot be made.
    bool Listen();

    // What the running copy answered to a request to restore a backup.
    enum class RestoreAnswer { NoCopy, Restored, Declined };
    // Asks the running copy to restore the backup file and waits for its answer (the user is
    // asked there first), at most waitMs. NoCopy when none runs, or it went before answering;
    // message receives the copy's own words.
    RestoreAnswer AskRestore(const QString& file, QString& message, int waitMs = 600000) const;
    // Answers the restore request numbered request (see restoreRequested) and ends it.
    void AnswerRestore(int request, bool restored, const QString& message);

signals:
    // A later copy asked this one to come forward.
    void showRequested();
    // A later copy asks this one to restore the backup file; answer with AnswerRestore.
    void restoreRequested(int request, const QString& file);

private:
    bool Knock(const QByteArray& request) const;
    void AcceptConnections();
    void ReadRequest(int fd, QSocketNotifier* notifier, const std::shared_ptr<QByteArray>& line);
    void StopListening();

    // The connections of restore requests waiting for their answer, by request number.
    std::map<int, int> m_waiting;
    int m_lastRequest = 0;

    QString m_path;
    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
    // The socket file this copy made, so that it removes only its own when it ends.
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

} // namespace daybrook
