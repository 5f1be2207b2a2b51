// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/ShortcutsPortal.h"

#include "base/AppLog.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QPointer>
#include <QVariantMap>

namespace daybrook {

// One shortcut as the portal's methods and answers carry it: its id and a dictionary of
// "description", "preferred_trigger" (sent) and "trigger_description" (answered).
struct PortalShortcutEntry {
    // The shortcut's own id, which Activated reports back and OnResponse matches against the sent
    // list.
    QString id;
    QVariantMap properties;
};

// Writes the entry as a structure of the id and its dictionary, the form the portal's shortcut
// lists take.
static QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry)
{
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

// Reads a structure of the same shape; used for the shortcuts list in the BindShortcuts answer.
static const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

} // namespace daybrook

// Lets the entry, and lists of it, travel in a QVariant, which QVariant::fromValue and qdbus_cast
// below need.
Q_DECLARE_METATYPE(daybrook::PortalShortcutEntry)

namespace daybrook {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");
// The name of the private connection used when UseBus gave an address.
const QString kConnectionName = QStringLiteral("daybrook-portal");

// Unset: the session bus is used. Set and empty: there is no bus at all, so the portal stays
// unavailable without logging. Set to an address: a private connection to that bus.
std::optional<QString> g_address;

QDBusConnection PortalBus()
{
    if (!g_address)
        return QDBusConnection::sessionBus();
    QDBusConnection bus(kConnectionName);
    // An existing named connection is reused. A new one is made only for a non-empty address, so
    // an empty address yields a connection that is not connected.
    if (!bus.isConnected() && !g_address->isEmpty())
        bus = QDBusConnection::connectToBus(*g_address, kConnectionName);
    return bus;
}

// Request and session tokens are unique for the connection, whichever object asks.
QString NextToken()
{
    static int counter = 0;
    // The counter is shared by every ShortcutsPortal and gives daybrook1, daybrook2 and so on.
    return QStringLiteral("daybrook%1").arg(++counter);
}

std::string Text(const QString& text)
{
    return text.toStdString();
}

} // namespace

void ShortcutsPortal::UseBus(std::optional<QString> address)
{
    // Only a non-empty address ever opened the private connection. Objects made before this call
    // keep the bus they copied at construction.
    if (g_address && !g_address->isEmpty())
        QDBusConnection::disconnectFromBus(kConnectionName);
    g_address = std::move(address);
}

ShortcutsPortal::ShortcutsPortal(QObject* parent) : QObject(parent), m_bus(PortalBus())
{
    // The D-Bus types are registered once per process, before the first call marshals an entry.
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalShortcutEntry>();
        qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
        return true;
    }();
    Q_UNUSED(registered);
    if (!m_bus.isConnected()) {
        // The portal stays unavailable; the log line appears only for the real session bus.
        if (!g_address)
            Log("ShortcutsPortal::ShortcutsPortal()", "No session bus: no desktop portal to ask");
        return;
    }
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                  SLOT(OnActivated(QDBusMessage)));

    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kInterface << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusMessage reply = call->reply();
            const QVariant version =
                reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                    ? reply.arguments().constFirst().value<QDBusVariant>().variant()
                    : QVariant();
            // A failed call leaves an empty QVariant, whose toUInt() is 0, so an error or a
            // missing interface counts as unavailable.
            m_available = version.toUInt() >= 1;
            if (!m_available)
                Log("ShortcutsPortal::ShortcutsPortal()",
                    "The desktop portal offers no global shortcuts: " + Text(reply.errorMessage()));
            emit availableChanged(m_available);
            // Sends any list that Bind gave before the version was known.
            Advance();
        });
}

ShortcutsPortal::~ShortcutsPortal()
{
    CloseSession();
}

void ShortcutsPortal::Bind(const std::vector<Shortcut>& shortcuts)
{
    m_suspended = false;
    // Only the latest list is kept: lists given while a request is pending replace each other, and
    // Advance sends the last one.
    m_wanted = shortcuts;
    Advance();
}

void ShortcutsPortal::Suspend()
{
    // The shortcuts stay bound, but OnActivated drops their activations until the next Bind.
    m_suspended = true;
}

void ShortcutsPortal::Advance()
{
    // One portal request at a time: nothing happens until the version is known, no request is
    // pending and a list is waiting.
    if (!m_available || m_waiting != Waiting::Nothing || !m_wanted)
        return;
    std::vector<Shortcut> wanted = std::move(*m_wanted);
    m_wanted.reset();
    // With an open session and the same list, the bound shortcuts stand; any other list gets a
    // fresh session after the old one is closed.
    if (!m_session.isEmpty() && wanted == m_sent)
        return; // bound already
    CloseSession();
    m_sent = std::move(wanted);
    const QString token = NextToken();
    // handle_token fixes the request path the answer comes on; session_handle_token names the
    // session.
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("session_handle_token"), NextToken()}};
    CallWithRequest(QStringLiteral("CreateSession"), {options}, token, Waiting::Session);
}

void ShortcutsPortal::BindToSession()
{
    QList<PortalShortcutEntry> entries;
    for (const Shortcut& shortcut : m_sent) {
        PortalShortcutEntry entry{shortcut.id,
                                  {{QStringLiteral("description"), shortcut.description}}};
        // preferred_trigger is sent only when the shortcut has one; the description is always
        // sent.
        if (!shortcut.preferredTrigger.isEmpty())
            entry.properties.insert(QStringLiteral("preferred_trigger"), shortcut.preferredTrigger);
        entries << entry;
    }
    const QString token = NextToken();
    // No parent window: the desktop places its confirmation as it sees fit.
    CallWithRequest(QStringLiteral("BindShortcuts"),
                    {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(entries),
                     QString(), QVariantMap{{QStringLiteral("handle_token"), token}}},
                    token, Waiting::Binding);
}

void ShortcutsPortal::CloseSession()
{
    if (m_session.isEmpty())
        return;
    const QDBusMessage close = QDBusMessage::createMethodCall(
        kService, m_session, kSessionInterface, QStringLiteral("Close"));
    // NoBlock means the close is not waited for. Clearing the handle makes OnActivated ignore any
    // late activations of the old session.
    m_bus.call(close, QDBus::NoBlock);
    m_session.clear();
}

void ShortcutsPortal::CallWithRequest(const QString& method, QList<QVariant> arguments,
                                      const QString& token, Waiting what)
{
    // The answer comes as a signal on a request object whose path follows from the token;
    // listening starts before the call, so that a quick answer is not missed.
    QString sender = m_bus.baseService().mid(1);
    // A unique name such as :1.42 becomes 1_42, so the request with token daybrook3 answers on
    // /org/freedesktop/portal/desktop/request/1_42/daybrook3.
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    ListenForResponse(kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);
    // Set before the call, so OnResponse accepts an answer that comes before the method's own
    // reply.
    m_waiting = what;

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method, what](QDBusPendingCallWatcher* pending) {
                pending->deleteLater();
                const QDBusMessage reply = pending->reply();
                // The Response signal was handled first and reset the state, so this reply has
                // nothing left to do.
                if (m_waiting != what)
                    return; // answered already
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                    Log("ShortcutsPortal::CallWithRequest()", "The desktop portal refused " +
                                                                  Text(method) + ": " +
                                                                  Text(reply.errorMessage()));
                    // A refused call ends the request. For a session, m_sent is cleared, since no
                    // session holds that list.
                    ListenForResponse({});
                    m_waiting = Waiting::Nothing;
                    if (what == Waiting::Session)
                        m_sent.clear();
                    // Sends any list that arrived while this call was pending.
                    Advance();
                    return;
                }
                // A portal older than the request tokens answers on a path of its own.
                const QString request =
                    reply.arguments().constFirst().value<QDBusObjectPath>().path();
                if (request != m_requestPath)
                    ListenForResponse(request);
            });
}

void ShortcutsPortal::ListenForResponse(const QString& requestPath)
{
    // Only one request path is listened to at a time: the old one is disconnected first, and an
    // empty path just stops listening.
    if (!m_requestPath.isEmpty())
        m_bus.disconnect(kService, m_requestPath, kRequestInterface, QStringLiteral("Response"),
                         this, SLOT(OnResponse(QDBusMessage)));
    m_requestPath = requestPath;
    if (!m_requestPath.isEmpty())
        m_bus.connect(kService, m_requestPath, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(OnResponse(QDBusMessage)));
}

void ShortcutsPortal::OnResponse(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    // Answers on other paths, answers with no request pending and answers with too few arguments
    // are dropped.
    if (message.path() != m_requestPath || m_waiting == Waiting::Nothing || arguments.size() < 2)
        return;
    const Waiting answered = m_waiting;
    m_waiting = Waiting::Nothing;
    // The state is reset before acting, so BindToSession can start the next request from here.
    ListenForResponse({});
    const uint response = arguments[0].toUInt();
    const QVariantMap results = qdbus_cast<QVariantMap>(arguments[1]);

    if (answered == Waiting::Session) {
        // The handle is a text by the interface's description, an object path by some portals.
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        m_session = handle.canConvert<QDBusObjectPath>() &&
                            handle.userType() == qMetaTypeId<QDBusObjectPath>()
                        ? handle.value<QDBusObjectPath>().path()
                        : handle.toString();
        // Response 0 is success; any other response, or a missing handle, gives up the session and
        // the list.
        if (response != 0 || m_session.isEmpty()) {
            Log("ShortcutsPortal::OnResponse()",
                "The desktop portal did not open a session for the hot keys");
            m_session.clear();
            m_sent.clear();
        } else {
            BindToSession();
            // Returns without Advance: the bind request is now pending, and its answer will call
            // Advance.
            return;
        }
    } else if (response != 0) {
        // Cancelled by the user, or refused: the session stays, without shortcuts.
        Log("ShortcutsPortal::OnResponse()",
            "The hot keys were not bound by the desktop (answer " + std::to_string(response) + ")");
    } else {
        // What the desktop made of them, for the Log dialog: the key of each, or none.
        const auto given =
            qdbus_cast<QList<PortalShortcutEntry>>(results.value(QStringLiteral("shortcuts")));
        for (const PortalShortcutEntry& entry : given) {
            QString name = entry.id;
            // The name falls back to the id when the desktop reports a shortcut that is not in the
            // sent list.
            for (const Shortcut& sent : m_sent) {
                if (sent.id == entry.id)
                    name = sent.description;
            }
            const QString key =
                entry.properties.value(QStringLiteral("trigger_description")).toString();
            Log("ShortcutsPortal::OnResponse()",
                "The desktop's key for " + Text(name) + ": " +
                    (key.isEmpty() ? std::string("none") : Text(key)));
        }
        emit bound();
    }
    // Picks up any list given by Bind while this request was pending.
    Advance();
}

void ShortcutsPortal::OnActivated(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    // The first argument is the session, the second the shortcut id. Activations of other sessions
    // are dropped, and so are all activations while suspended or without a session.
    if (arguments.size() < 2 || m_suspended || m_session.isEmpty() ||
        arguments[0].value<QDBusObjectPath>().path() != m_session)
        return;
    emit activated(arguments[1].toString());
}

} // namespace daybrook
