// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/SingleInstance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace daybrook {

namespace {
const QByteArray kShowRequest = "show\n";
const QByteArray kPingRequest = "ping\n";
// "restore PATH": the path to the end of the line.
const QByteArray kRestoreRequest = "restore ";
const QByteArray kRestoredAnswer = "restored ";
const QByteArray kDeclinedAnswer = "declined ";
// A request is one line of at most a path's length; anything longer is not from Daybrook.
constexpr qsizetype kLongestRequest = 4096 + 16;
constexpr int kKnockWaitMs = 1000;

// The address of a socket file; false when the path does not fit one.
bool Address(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

void CloseKeepingErrno(int fd)
{
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

// Bounds a blocking send or connect, so a copy that hangs cannot keep a new start waiting.
void LimitWaits(int fd, int ms)
{
    const timeval limit{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}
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

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent),
      m_path(QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).absoluteFilePath(name))
{
}

SingleInstance::~SingleInstance()
{
    StopListening();
}

bool SingleInstance::Knock(const QByteArray& request) const
{
    sockaddr_un address;
    if (!Address(QFile::encodeName(m_path), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    LimitWaits(fd, kKnockWaitMs);
    // A file nobody listens on (left by a copy that crashed) refuses the connection.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    ::send(fd, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL);
    ::close(fd);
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
    if (m_listener >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    sockaddr_un address;
    if (!Address(path, address))
        return false;

    // The socket is made in a folder of its own that only this user may enter, given the user's
    // permissions alone and then moved into place, so nobody else can connect in between.
    QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath()) + "/.daybrook-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return false;
    const QByteArray building = folder + "/socket";
    sockaddr_un buildingAddress;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool made = fd >= 0 && Address(building, buildingAddress) &&
                ::bind(fd, reinterpret_cast<const sockaddr*>(&buildingAddress),
                       sizeof buildingAddress) == 0 &&
                ::chmod(building.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 16) == 0;
    // Nobody answered, so a socket file left behind by a copy that crashed is stale: replaced.
    made = made && ::rename(building.constData(), path.constData()) == 0;
    struct stat made_file = {};
    made = made && ::stat(path.constData(), &made_file) == 0;
    ::unlink(building.constData());
    ::rmdir(folder.constData());
    if (!made) {
        if (fd >= 0)
            CloseKeepingErrno(fd);
        return false;
    }
    m_listener = fd;
    m_device = made_file.st_dev;
    m_inode = made_file.st_ino;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::AcceptConnections);
    return true;
}

void SingleInstance::AcceptConnections()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return; // no more waiting (EAGAIN), or one that gave up meanwhile
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        auto line = std::make_shared<QByteArray>();
        connect(notifier, &QSocketNotifier::activated, this,
                [this, fd, notifier, line] { ReadRequest(fd, notifier, line); });
        // The request usually came with the connection.
        ReadRequest(fd, notifier, line);
    }
}

void SingleInstance::ReadRequest(int fd, QSocketNotifier* notifier,
                                 const std::shared_ptr<QByteArray>& line)
{
    char buffer[kLongestRequest];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later
        if (got < 0 && errno == EINTR)
            continue;
        if (got > 0)
            line->append(buffer, got);
        const qsizetype end = line->indexOf('\n');
        if (got > 0 && end < 0 && line->size() < kLongestRequest)
            continue;
        // A whole line, the end of the connection, an error or too much: this one is done.
        const bool show = line->startsWith(kShowRequest.trimmed());
        const bool restore = end > 0 && line->startsWith(kRestoreRequest);
        notifier->setEnabled(false);
        notifier->deleteLater();
        if (restore) {
            // The connection stays open for the answer.
            const int request = ++m_lastRequest;
            m_waiting[request] = fd;
            emit restoreRequested(
                request,
                QFile::decodeName(line->mid(kRestoreRequest.size(), end - kRestoreRequest.size())));
            return;
        }
        ::close(fd);
        if (show)
            emit showRequested();
        return;
    }
}

SingleInstance::RestoreAnswer SingleInstance::AskRestore(const QString& file, QString& message,
                                                         int waitMs) const
{
    message.clear();
    sockaddr_un address;
    if (!Address(QFile::encodeName(m_path), address))
        return RestoreAnswer::NoCopy;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return RestoreAnswer::NoCopy;
    LimitWaits(fd, kKnockWaitMs);
    const QByteArray request = kRestoreRequest + QFile::encodeName(file) + '\n';
    if (request.size() > kLongestRequest ||
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::send(fd, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL) !=
            request.size()) {
        ::close(fd);
        return RestoreAnswer::NoCopy;
    }
    // The running copy asks its user first: the answer may take a while.
    const timeval limit{waitMs / 1000, (waitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    QByteArray answer;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        answer.append(buffer, got);
        if (answer.contains('\n') || answer.size() > kLongestRequest)
            break;
    }
    ::close(fd);
    const qsizetype end = answer.indexOf('\n');
    if (end < 0)
        return RestoreAnswer::NoCopy;
    const bool restored = answer.startsWith(kRestoredAnswer);
    if (!restored && !answer.startsWith(kDeclinedAnswer))
        return RestoreAnswer::NoCopy;
    const qsizetype start = restored ? kRestoredAnswer.size() : kDeclinedAnswer.size();
    message = QString::fromUtf8(answer.mid(start, end - start))
                  .replace(QLatin1Char('\x1f'), QLatin1Char('\n'));
    return restored ? RestoreAnswer::Restored : RestoreAnswer::Declined;
}

void SingleInstance::AnswerRestore(int request, bool restored, const QString& message)
{
    const auto waiting = m_waiting.find(request);
    if (waiting == m_waiting.end())
        return;
    const int fd = waiting->second;
    m_waiting.erase(waiting);
    // One line: the message's own line breaks travel as unit separators.
    QString text = message;
    text.replace(QLatin1Char('\n'), QLatin1Char('\x1f'));
    const QByteArray answer = (restored ? kRestoredAnswer : kDeclinedAnswer) + text.toUtf8() + '\n';
    // The asking copy may have given up meanwhile; the answer then goes nowhere.
    LimitWaits(fd, kKnockWaitMs);
    ::send(fd, answer.constData(), static_cast<std::size_t>(answer.size()), MSG_NOSIGNAL);
    ::close(fd);
}

void SingleInstance::StopListening()
{
    for (const auto& [request, fd] : m_waiting)
        ::close(fd);
    m_waiting.clear();
    // Connections still being read.
    for (QSocketNotifier* notifier : findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly)) {
        if (notifier == m_notifier || !notifier->isEnabled())
            continue;
        notifier->setEnabled(false);
        ::close(static_cast<int>(notifier->socket()));
    }
    if (m_listener < 0)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_listener);
    m_listener = -1;
    // A later copy may have replaced the file meanwhile: only this copy's own is removed.
    struct stat file = {};
    const QByteArray path = QFile::encodeName(m_path);
    if (::lstat(path.constData(), &file) == 0 && file.st_dev == m_device && file.st_ino == m_inode)
        ::unlink(path.constData());
}

} // namespace daybrook
