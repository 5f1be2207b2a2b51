#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace daybrook {

// Keeps one running Daybrook per user: the first copy listens on a local socket; a later copy
// asks it to come forward and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // "WC25x89lPar7-" followed by the user name.
    static QString DefaultName();

    explicit SingleInstance(const QString& name = DefaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Looks for a running copy. When one answers, asks it to show itself, waits waitMs and looks
    // again: true when it is still there (this copy should end), false when there was none or it
    // went away meanwhile (it was closing), so this copy starts normally.
    bool AnotherCopyRuns(int waitMs = 2500);

    // Starts answering later copies; false when the socket cannot be made.
    bool Listen();

signals:
    // A later copy asked this one to come forward.
    void showRequested();

private:
    bool Knock(const QByteArray& request);
    void AcceptConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace daybrook
