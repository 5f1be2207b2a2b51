// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The global hot keys through the desktop portal, as a Wayland desktop offers them: a stand-in
// portal on a private session bus takes the session and the bound shortcuts and reports a
// shortcut as pressed. Under X11 (the gui_x11 run) the keys are grabbed instead, so it skips.

#include "gui/platform/ShortcutsPortal.h"

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/NotificationBus.h"
#include "gui/desktop/DesktopFeature.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/GlobalHotKeys.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace daybrook::test {

// A shortcut in the portal's answer: its id and properties.
struct AnsweredShortcut {
    QString id;
    QVariantMap properties;
};

// Writes a shortcut as a D-Bus structure of id and property map, the element type of the shortcuts
// list that the BindShortcuts answer carries; qDBusRegisterMetaType in StartPortal needs this
// operator and its counterpart below before QVariant::fromValue(given) can be sent.
QDBusArgument& operator<<(QDBusArgument& argument, const AnsweredShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AnsweredShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace daybrook::test

// Declared at global scope so that QVariant::fromValue and qDBusRegisterMetaType accept
// AnsweredShortcut and its QList.
Q_DECLARE_METATYPE(daybrook::test::AnsweredShortcut)

namespace daybrook {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kStandInConnection = QStringLiteral("portal-stand-in");

// The portal's side of GlobalShortcuts: a session per CreateSession, answered through the
// request's Response signal as the real portal does, and the shortcuts of each BindShortcuts.
class PortalStandIn : public QDBusVirtualObject {
public:
    struct Shortcut {
        QString id;
        QString description;
        QString preferredTrigger;
        // The defaulted comparison lets EXPECT_EQ compare whole vectors of shortcuts field by
        // field.
        bool operator==(const Shortcut&) const = default;
    };
    struct Binding {
        QString session;
        std::vector<Shortcut> shortcuts;
    };

    // Each CreateSession adds a path here, each BindShortcuts adds a Binding, and each Close adds
    // the path of the object it was sent to.
    std::vector<QString> sessions; // in the order they were made
    std::vector<Binding> bindings;
    std::vector<QString> closed;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> args = message.arguments();
        // The caller's unique name without its leading colon and with dots as underscores: ":1.42"
        // becomes "1_42". It forms part of the session and request paths.
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        // Only the interface argument is checked, so any property of GlobalShortcuts reads as
        // version 1. A Get for another interface is left unhandled.
        if (message.member() == QLatin1String("Get") && args.size() == 2) {
            if (args[0].toString() != kShortcutsInterface)
                return false;
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
            return true;
        }
        // Registered with SubPath, so a Close sent to a session path below the portal path lands
        // here too.
        if (message.member() == QLatin1String("Close")) {
            closed.push_back(message.path());
            connection.send(message.createReply());
            return true;
        }
        if (message.member() == QLatin1String("CreateSession") && args.size() == 1) {
            const QVariantMap options = qdbus_cast<QVariantMap>(args[0]);
            // With sender "1_42" and token "s1" the session is
            // /org/freedesktop/portal/desktop/session/1_42/s1. The session is recorded before the
            // answer is sent.
            const QString session =
                kPortalPath + QStringLiteral("/session/") + sender + '/' +
                options.value(QStringLiteral("session_handle_token")).toString();
            sessions.push_back(session);
            Answer(message, connection, sender, options,
                   {{QStringLiteral("session_handle"), session}});
            return true;
        }
        if (message.member() == QLatin1String("BindShortcuts") && args.size() == 4) {
            // Arguments are the session path, the a(sa{sv}) list, a parent window and options. The
            // list arrives as a QDBusArgument and is walked by hand.
            Binding binding{args[0].value<QDBusObjectPath>().path(), {}};
            const QDBusArgument list = args[1].value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                binding.shortcuts.push_back(
                    {id, properties.value(QStringLiteral("description")).toString(),
                     properties.value(QStringLiteral("preferred_trigger")).toString()});
            }
            list.endArray();
            bindings.push_back(binding);
            // The desktop gives the first shortcut a key of its own choosing and none to the
            // others.
            QList<test::AnsweredShortcut> given;
            for (const Shortcut& shortcut : binding.shortcuts) {
                given.push_back({shortcut.id, {}});
                if (given.size() == 1)
                    given.back().properties.insert(QStringLiteral("trigger_description"),
                                                   QStringLiteral("Meta+Shift+D"));
            }
            // The options in the fourth argument carry the handle_token that names the request
            // path of the answer.
            Answer(message, connection, sender, qdbus_cast<QVariantMap>(args[3]),
                   {{QStringLiteral("shortcuts"), QVariant::fromValue(given)}});
            return true;
        }
        return false;
    }

    // The user presses the shortcut id of session.
    static void Activate(const QString& session, const QString& id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPortalPath, kShortcutsInterface,
                                                         QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << quint64(1000)
               << QVariantMap();
        QDBusConnection(kStandInConnection).send(signal);
    }

private:
    static void Answer(const QDBusMessage& message, const QDBusConnection& connection,
                       const QString& sender, const QVariantMap& options,
                       const QVariantMap& results)
    {
        // The request path is built like the session path, from the sender and the caller's
        // handle_token. The method reply carries it, then Response with code 0 and the results is
        // emitted on that same path.
        const QString request = kPortalPath + QStringLiteral("/request/") + sender + '/' +
                                options.value(QStringLiteral("handle_token")).toString();
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << 0u << results;
        connection.send(response);
    }
};

class ShortcutsPortalTest : public test::GuiTest {
protected:
    ShortcutsPortalTest() : m_clock(2007, 10, 5, 22, 0) {}

    void SetUp() override
    {
        test::GuiTest::SetUp();
        // Skipped before any bus check, so X11 runs need no private bus.
        if (GlobalHotKeys::Available())
            GTEST_SKIP() << "under X11 the hot keys are grabbed, not bound through the portal";
        ASSERT_FALSE(m_bus.Address().isEmpty()) << "dbus-run-session did not start a bus";
        // Points the program's portal client at the private bus instead of the real session bus.
        ShortcutsPortal::UseBus(m_bus.Address());
    }

    void TearDown() override
    {
        m_frame.reset();
        ShortcutsPortal::UseBus(QString());
        QDBusConnection::disconnectFromBus(kStandInConnection);
        test::GuiTest::TearDown();
    }

    void StartPortal()
    {
        // Registered before the first BindShortcuts answer has to marshal a list of
        // AnsweredShortcut.
        qDBusRegisterMetaType<test::AnsweredShortcut>();
        qDBusRegisterMetaType<QList<test::AnsweredShortcut>>();
        QDBusConnection portal = QDBusConnection::connectToBus(m_bus.Address(), kStandInConnection);
        ASSERT_TRUE(portal.isConnected());
        ASSERT_TRUE(portal.registerVirtualObject(kPortalPath, &m_portal, QDBusConnection::SubPath));
        // The service name is taken only after the object is registered, so a client that finds
        // the service also finds the portal path answering.
        ASSERT_TRUE(portal.registerService(kPortalService));
    }

    DesktopFeature& Start()
    {
        m_frame = std::make_unique<test::TestFrame>(Services());
        return *m_frame->FeatureOf<DesktopFeature>();
    }

    test::FixedClock m_clock;
    test::NotificationBus m_bus{m_services.notifications};
    PortalStandIn m_portal;
    std::unique_ptr<test::TestFrame> m_frame;
};

TEST_F(ShortcutsPortalTest, EachHotKeyIsBoundAndItsActivationRunsTheAction)
{
    StartPortal();
    StoreSettings([](SettingsStore& settings) {
        // The expected list below pairs each stored key with its suggested trigger, "cs 79" with
        // CTRL+SHIFT+o. An empty key gives an empty preferred trigger.
        settings.SetString("System_HotKeys", "Open", "cs 79");
        settings.SetString("System_HotKeys", "Reminder", "");
        settings.SetString("System_HotKeys", "LockDesklet", "ca 76");
        settings.SetString("System_HotKeys", "UpdateWeather", "w 116");
    });
    DesktopFeature& desktop = Start();
    SettingsStore& settings = m_frame->Context().settings;
    // Session creation and binding both go over the bus asynchronously, so the test waits for the
    // binding to arrive.
    QTRY_COMPARE(m_portal.bindings.size(), 1u);
    ASSERT_EQ(m_portal.sessions.size(), 1u);
    EXPECT_EQ(m_portal.bindings[0].session, m_portal.sessions[0]);
    // Every action, with its name on the Hot Keys page; the stored keys are suggested.
    const std::vector<PortalStandIn::Shortcut> expected = {
        {"showHideWindow", "Open Interface", "CTRL+SHIFT+o"},
        {"quickReminder", "Add Reminder", ""},
        {"lockDesklet", "Lock Desklet", "CTRL+ALT+l"},
        {"updateWeather", "Update Weather", "LOGO+F5"},
    };
    EXPECT_EQ(m_portal.bindings[0].shortcuts, expected);
    EXPECT_TRUE(desktop.HotKeysSetByDesktop());
    EXPECT_TRUE(desktop.GlobalHotKeysAvailable());
    // The keys the desktop gave are in the program's log.
    const auto logged = [](const std::string& text) {
        for (const AppLog::Entry& entry : CurrentLog()->Entries()) {
            if (entry.text == text)
                return true;
        }
        return false;
    };
    QTRY_VERIFY(logged("The desktop's key for Open Interface: Meta+Shift+D"));
    EXPECT_TRUE(logged("The desktop's key for Add Reminder: none"));

    // The desktop reports a press of the shortcut by its id: Open Interface shows the hidden
    // window, Add Reminder opens its dialog. Another session's press is not Daybrook's.
    QStringList dialogs;
    // Each dialog is recorded by object name and rejected at once, so no dialog stays open.
    m_prompter.dialogScript = [&dialogs](QDialog& dialog) {
        dialogs << dialog.objectName();
        return static_cast<int>(QDialog::Rejected);
    };
    ASSERT_FALSE((*m_frame)->isVisible());
    // Signals from one sender arrive in order, so once the reminder's dialog appears, this earlier
    // press for the foreign session has been handled. The window still being hidden shows it was
    // ignored.
    PortalStandIn::Activate(QStringLiteral("/org/freedesktop/portal/desktop/session/x/other"),
                            QStringLiteral("showHideWindow"));
    PortalStandIn::Activate(m_portal.sessions[0], QStringLiteral("quickReminder"));
    QTRY_COMPARE(dialogs.size(), 1);
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("quickSetDialog")});
    EXPECT_FALSE((*m_frame)->isVisible());
    PortalStandIn::Activate(m_portal.sessions[0], QStringLiteral("showHideWindow"));
    QTRY_VERIFY((*m_frame)->isVisible());

    // Applying the same keys keeps the session; another key binds anew in a new session, as
    // a session binds only once, and the old one is closed.
    desktop.RegisterHotKeys();
    settings.SetString("System_HotKeys", "Reminder", "a 81");
    desktop.RegisterHotKeys();
    QTRY_COMPARE(m_portal.bindings.size(), 2u);
    ASSERT_EQ(m_portal.sessions.size(), 2u);
    // Only the first session is closed, and the second binding belongs to the new session.
    EXPECT_EQ(m_portal.closed, std::vector<QString>{m_portal.sessions[0]});
    EXPECT_EQ(m_portal.bindings[1].session, m_portal.sessions[1]);
    // Index 1 is quickReminder, whose new stored key "a 81" is suggested as ALT+q.
    EXPECT_EQ(m_portal.bindings[1].shortcuts[1].preferredTrigger, QStringLiteral("ALT+q"));
}

TEST_F(ShortcutsPortalTest, WithoutThePortalThereAreNoHotKeys)
{
    // StartPortal is not called, so no service answers on the private bus.
    DesktopFeature& desktop = Start();
    ShortcutsPortal* portal = desktop.Portal();
    ASSERT_NE(portal, nullptr);
    QSignalSpy answered(portal, &ShortcutsPortal::availableChanged);
    // The client reports its availability asynchronously. With no portal, the first report within
    // five seconds must be false.
    ASSERT_TRUE(answered.wait(5000));
    EXPECT_FALSE(answered.takeFirst().at(0).toBool());
    EXPECT_FALSE(desktop.GlobalHotKeysAvailable());
    EXPECT_FALSE(desktop.HotKeysSetByDesktop());
}

} // namespace
} // namespace daybrook
