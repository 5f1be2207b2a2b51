// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The tray icon where the desktop's tray is a StatusNotifierItem host (KDE Plasma, GNOME with
// its AppIndicator extension, on X11 and Wayland alike): a stand-in watcher on the session bus
// takes the icon's registration, and the test reads the icon over D-Bus as the tray would. The
// gui_statusnotifier runs give the tests a private session bus; elsewhere they skip. Where no
// tray exists at all, the window never hides where nothing could bring it back.

#include "base/SettingsStore.h"
#include "gui/GuiFixture.h"
#include "gui/desktop/DesktopFeature.h"
#include "gui/desktop/TrayWeatherIcon.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/platform/TrayIcon.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// The desktop's side: the watcher that items register with, with a host registered. It runs
// in a thread of its own, since the tray asks it while the gui thread waits for the answer.
class WatcherStandIn : public QDBusVirtualObject {
public:
    QStringList Items() const
    {
        QMutexLocker lock(&m_mutex);
        return m_items;
    }

    QString introspect(const QString&) const override
    {
        return QStringLiteral(
            "<interface name=\"org.kde.StatusNotifierWatcher\">"
            "<method name=\"RegisterStatusNotifierItem\"><arg type=\"s\" "
            "direction=\"in\"/></method>"
            "<method name=\"RegisterStatusNotifierHost\"><arg type=\"s\" "
            "direction=\"in\"/></method>"
            "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
            "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
            "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
            "<signal name=\"StatusNotifierItemRegistered\"><arg type=\"s\"/></signal>"
            "</interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> args = message.arguments();
        if (message.interface() == kProperties && message.member() == QLatin1String("Get") &&
            args.size() == 2) {
            const QVariant value = Property(args[1].toString());
            if (!value.isValid())
                return false;
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
            return true;
        }
        if (message.interface() == kProperties && message.member() == QLatin1String("GetAll")) {
            QVariantMap all;
            for (const char* name : {"RegisteredStatusNotifierItems",
                                     "IsStatusNotifierHostRegistered", "ProtocolVersion"})
                all.insert(QLatin1String(name), Property(QLatin1String(name)));
            connection.send(message.createReply(all));
            return true;
        }
        if (message.member() == QLatin1String("RegisterStatusNotifierItem") && args.size() == 1) {
            // An item names its service, or only its path on the caller's connection.
            QString item = args[0].toString();
            if (item.startsWith(QLatin1Char('/')))
                item = message.service() + item;
            {
                QMutexLocker lock(&m_mutex);
                m_items << item;
            }
            connection.send(message.createReply());
            QDBusMessage signal = QDBusMessage::createSignal(
                kWatcherPath, kWatcherService, QStringLiteral("StatusNotifierItemRegistered"));
            signal << item;
            connection.send(signal);
            return true;
        }
        if (message.member() == QLatin1String("RegisterStatusNotifierHost")) {
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

private:
    QVariant Property(const QString& name) const
    {
        if (name == QLatin1String("IsStatusNotifierHostRegistered"))
            return true;
        if (name == QLatin1String("ProtocolVersion"))
            return 0;
        if (name == QLatin1String("RegisteredStatusNotifierItems"))
            return Items();
        return {};
    }

    mutable QMutex m_mutex;
    QStringList m_items;
};

// One picture of IconPixmap: width, height and ARGB bytes.
struct Pixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};

std::vector<Pixmap> ReadPixmaps(const QDBusArgument& argument)
{
    std::vector<Pixmap> pixmaps;
    argument.beginArray();
    while (!argument.atEnd()) {
        Pixmap pixmap;
        argument.beginStructure();
        argument >> pixmap.width >> pixmap.height >> pixmap.argb;
        argument.endStructure();
        pixmaps.push_back(pixmap);
    }
    argument.endArray();
    return pixmaps;
}

// A dbusmenu layout, (ia{sv}av), flattened: each item's id and label, mnemonics removed.
void ReadLayout(const QDBusArgument& argument, std::vector<std::pair<int, QString>>& items)
{
    int id = 0;
    QVariantMap properties;
    QVariantList children;
    argument.beginStructure();
    argument >> id >> properties >> children;
    argument.endStructure();
    if (properties.value(QStringLiteral("type")).toString() != QLatin1String("separator") &&
        properties.contains(QStringLiteral("label")))
        items.emplace_back(id, properties.value(QStringLiteral("label")).toString().remove('_'));
    for (QVariant child : children) {
        if (child.userType() == qMetaTypeId<QDBusVariant>())
            child = child.value<QDBusVariant>().variant();
        ReadLayout(child.value<QDBusArgument>(), items);
    }
}

class StatusNotifierTest : public test::GuiTest {
protected:
    void SetUp() override
    {
        test::GuiTest::SetUp();
        if (qEnvironmentVariableIsEmpty("DAYBROOK_PRIVATE_SESSION_BUS"))
            GTEST_SKIP() << "puts a tray host on the session bus: run by gui_statusnotifier_*, "
                            "which give it a private one";
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "the offscreen platform has no tray of any kind";
        m_thread.start();
        m_watcher.moveToThread(&m_thread);
        m_services.tray.Decide(std::nullopt); // ask the desktop
    }

    // The desktop's tray starts.
    void StartWatcher()
    {
        QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                                QStringLiteral("sni-desktop"));
        ASSERT_TRUE(desktop.isConnected());
        ASSERT_TRUE(desktop.registerVirtualObject(kWatcherPath, &m_watcher));
        ASSERT_TRUE(desktop.registerService(kWatcherService));
    }

    // Waits for the icon's registration and reads its service.
    void WaitForItem()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.Items().isEmpty(), 5000);
        m_item = m_watcher.Items().constFirst().section(QLatin1Char('/'), 0, 0);
    }

    void TearDown() override
    {
        m_frame.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("sni-desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("sni-reader"));
        m_thread.quit();
        m_thread.wait();
        test::GuiTest::TearDown();
    }

    // Calls the tray icon as its host would and waits for the answer, keeping the gui thread
    // (where the icon answers) running meanwhile.
    QDBusMessage Call(const QString& path, const QString& interface, const QString& member,
                      const QList<QVariant>& arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(m_item, path, interface, member);
        call.setArguments(arguments);
        QDBusPendingCall pending =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("sni-reader"))
                .asyncCall(call);
        const QDeadlineTimer deadline(5000);
        while (!pending.isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return pending.reply();
    }

    QVariant ItemProperty(const QString& name)
    {
        const QDBusMessage reply = Call(QStringLiteral("/StatusNotifierItem"), kProperties,
                                        QStringLiteral("Get"), {kItemInterface, name});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << name.toStdString() << " " << reply.errorMessage().toStdString();
        return reply.arguments().isEmpty()
                   ? QVariant()
                   : reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    std::vector<Pixmap> IconPixmaps()
    {
        return ReadPixmaps(ItemProperty(QStringLiteral("IconPixmap")).value<QDBusArgument>());
    }

    QThread m_thread;
    WatcherStandIn m_watcher;
    std::unique_ptr<test::TestFrame> m_frame;
    QString m_item; // the registered item's service
};

// First in the run: Qt decides once per process whether there is such a tray.
TEST_F(StatusNotifierTest, OnWaylandTheIconWaitsForATrayThatStartsLater)
{
    if (WindowSystem::ProgramPlacesWindows())
        GTEST_SKIP() << "under X11 Qt decides when the icon is made, and an X11 tray may take it";
    InstallCurrentConditions();
    m_frame = std::make_unique<test::TestFrame>(Services());
    TrayIcon* tray = (*m_frame)->Tray();
    EXPECT_FALSE(tray->IsShown());
    StartWatcher();
    WaitForItem();
    EXPECT_TRUE(tray->IsShown());
    const QDBusArgument tip = ItemProperty(QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString tipIcon, tipTitle, tipText;
    tip.beginStructure();
    tip >> tipIcon;
    ReadPixmaps(tip);
    tip >> tipTitle >> tipText;
    tip.endStructure();
    EXPECT_FALSE(tipTitle.isEmpty());
    EXPECT_EQ(tipTitle, tray->Tooltip());
}

TEST_F(StatusNotifierTest, TheIconRegistersAndShowsTheWeatherTooltipAndMenu)
{
    StartWatcher();
    InstallCurrentConditions();
    StoreSettings([](SettingsStore& settings) { settings.SetString("TrayIcon", "Info2", "3"); });
    m_frame = std::make_unique<test::TestFrame>(Services());
    MainWindow& frame = **m_frame;
    DesktopFeature& desktop = *m_frame->FeatureOf<DesktopFeature>();
    desktop.RefreshTray();

    WaitForItem();
    EXPECT_TRUE(frame.Tray()->IsShown());

    // The weather picture, as pixels, and the weather text as the tooltip's title.
    const std::vector<Pixmap> pixmaps = IconPixmaps();
    ASSERT_FALSE(pixmaps.empty());
    for (const Pixmap& pixmap : pixmaps) {
        EXPECT_GT(pixmap.width, 0);
        EXPECT_EQ(pixmap.argb.size(), pixmap.width * pixmap.height * 4);
    }
    EXPECT_EQ(ItemProperty(QStringLiteral("Title")).toString(),
              QCoreApplication::applicationName());
    EXPECT_EQ(ItemProperty(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
    const QDBusArgument tip = ItemProperty(QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString tipIcon, tipTitle, tipText;
    tip.beginStructure();
    tip >> tipIcon;
    ReadPixmaps(tip);
    tip >> tipTitle >> tipText;
    tip.endStructure();
    const QString weather =
        TrayWeatherIcon::Tooltip(m_frame->Context().settings, m_frame->Context().weather);
    EXPECT_FALSE(weather.isEmpty());
    EXPECT_EQ(tipTitle, weather);

    // Another weather line is another picture.
    m_frame->Context().settings.SetString("TrayIcon", "Info2", "0");
    desktop.RefreshTray();
    const std::vector<Pixmap> changed = IconPixmaps();
    ASSERT_FALSE(changed.empty());
    EXPECT_NE(changed.front().argb, pixmaps.front().argb);

    // The menu: the tray's items by their labels; a click on Open shows the hidden window.
    const QString menuPath = ItemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    ASSERT_FALSE(menuPath.isEmpty());
    const QDBusMessage layout =
        Call(menuPath, kMenuInterface, QStringLiteral("GetLayout"), {0, -1, QStringList()});
    ASSERT_EQ(layout.type(), QDBusMessage::ReplyMessage) << layout.errorMessage().toStdString();
    ASSERT_EQ(layout.arguments().size(), 2);
    std::vector<std::pair<int, QString>> items;
    ReadLayout(layout.arguments()[1].value<QDBusArgument>(), items);
    QStringList labels;
    for (const auto& [id, label] : items)
        labels << QString(label).remove(QLatin1Char('&'));
    EXPECT_EQ(labels, (QStringList{"Open", "Update Weather", "Show Desklet", "Lock Desklet",
                                   "Exit Daybrook"}));

    ASSERT_FALSE(frame.isVisible());
    const QDBusMessage clicked = Call(menuPath, kMenuInterface, QStringLiteral("Event"),
                                      {items.front().first, QStringLiteral("clicked"),
                                       QVariant::fromValue(QDBusVariant(QString())), 0u});
    EXPECT_EQ(clicked.type(), QDBusMessage::ReplyMessage) << clicked.errorMessage().toStdString();
    QTRY_VERIFY(frame.isVisible());

    // Such a tray sends a click on the icon as its activation: it hides the window, and shows
    // it again.
    for (const bool shown : {false, true}) {
        const QDBusMessage activated = Call(QStringLiteral("/StatusNotifierItem"), kItemInterface,
                                            QStringLiteral("Activate"), {0, 0});
        EXPECT_EQ(activated.type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(frame.isVisible(), shown);
    }
}

// Where no tray holds the icon, closing the window ends the program and minimising leaves the
// window in the task bar: hidden, it could not be brought back. With a tray it hides.
using TrayAbsentTest = test::GuiTest;

TEST_F(TrayAbsentTest, TheWindowOnlyHidesWhereATrayCanBringItBack)
{
    m_services.tray.Decide(std::nullopt);
    test::TestFrame frame(Services());
    if (frame->Tray()->IsCreated())
        GTEST_SKIP() << "this desktop has a tray";
    for (const bool tray : {false, true}) {
        SCOPED_TRACE(tray ? "with a tray" : "without a tray");
        if (tray)
            m_services.tray.Decide(true);
        SettingsStore& settings = frame.Context().settings;
        settings.Set(setting::kCloseToTray, true);
        settings.Set(setting::kMinToTray, true);
        frame->show();
        QSignalSpy closed(&*frame, &MainWindow::closedForGood);
        frame->close();
        EXPECT_EQ(closed.size(), tray ? 0 : 1);
        EXPECT_FALSE(frame->isVisible()); // hidden to the tray, or closed as the program ends

        frame->show();
        frame->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->isVisible(), !tray);
        frame->setWindowState(Qt::WindowNoState);
    }
}

} // namespace
} // namespace daybrook
