#include "gui/platform/SingleInstance.h"

#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <pwd.h>
#include <unistd.h>

namespace daybrook {

namespace {
const QByteArray kShowRequest = "show\n";
const QByteArray kPingRequest = "ping\n";
} // namespace

QString SingleInstance::DefaultName()
{
    QString user;
    if (const passwd* entry = ::getpwuid(::getuid()))
        user = QString::fromLocal8Bit(entry->pw_name);
    if (user.isEmpty())
        user = QString::number(::getuid());
    return QStringLiteral("WC25x89lPar7-") + user;
}

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Knock(const QByteArray& request)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(request);
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::AnotherCopyRuns(int waitMs)
{
    if (!Knock(kShowRequest))
        return false;
    // Keep the event loop turning while waiting, so a copy in the same process can answer too.
    QEventLoop loop;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return Knock(kPingRequest);
}

bool SingleInstance::Listen()
{
    if (m_server)
        return true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered, so a socket file left behind by a copy that crashed is stale.
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnection);
    return true;
}

void SingleInstance::AcceptConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto read = [this, socket] {
            if (socket->readAll().startsWith(kShowRequest.trimmed()))
                emit showRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        if (socket->bytesAvailable() > 0)
            read();
    }
}

} // namespace daybrook
