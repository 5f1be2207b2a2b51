#include "gui/platform/DesktopNotification.h"

#include "base/AppLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace daybrook {

namespace {

const QString kBusName = QStringLiteral("daybrook-notifications");
QString g_address;

QDBusConnection Bus()
{
    if (g_address.isEmpty())
        return QDBusConnection::sessionBus();
    QDBusConnection bus(kBusName);
    if (!bus.isConnected())
        bus = QDBusConnection::connectToBus(g_address, kBusName);
    return bus;
}

} // namespace

void DesktopNotification::UseBus(const QString& address)
{
    if (!g_address.isEmpty())
        QDBusConnection::disconnectFromBus(kBusName);
    g_address = address;
}

bool DesktopNotification::Available()
{
    QDBusConnection bus = Bus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString service = QString::fromLatin1(kService);
    if (bus.interface()->isServiceRegistered(service).value())
        return true;
    // Most notification daemons are started by the bus on the first call.
    return bus.interface()->activatableServiceNames().value().contains(service);
}

bool DesktopNotification::Show(const QString& title, const QString& text, int timeoutMs)
{
    QDBusConnection bus = Bus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kService), QStringLiteral("Notify"));
    call << QStringLiteral("Daybrook") << 0u << QStringLiteral("dialog-information") << title
         << text << QStringList() << QVariantMap() << timeoutMs;
    // The answer is only of interest when it is an error, for the log.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* done) {
            const QDBusPendingReply<uint> reply = *done;
            if (reply.isError()) {
                Log("DesktopNotification::Show()", reply.error().message().toStdString());
            }
            done->deleteLater();
        });
    return true;
}

} // namespace daybrook
