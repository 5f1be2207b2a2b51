// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The weather feature against the real local weather service on a loopback port.
#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "core/weatherd/WeatherdProcess.h"
#include "gui/GuiFixture.h"
#include "gui/NotificationBus.h"
#include "gui/app/DaybrookApp.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/StoreSignals.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/platform/TrayIcon.h"
#include "gui/weather/LocationDialog.h"
#include "gui/weather/ViewWeather.h"
#include "platform/Paths.h"
#include "weather/WeatherFeeds.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace daybrook {
namespace {

using test::GuiTest;

// What the main window shows and hears of the weather updates, in order: the status bar's
// messages and the weather news.
class UpdateLog : public QObject {
public:
    // Both lists grow in arrival order and are never cleared, so every count below is cumulative
    // over the whole test.
    explicit UpdateLog(MainWindow& frame)
    {
        connect(frame.statusBar(), &QStatusBar::messageChanged, this,
                [this](const QString& text) { messages << text; });
        connect(&frame.Context().storeSignals, &StoreSignals::weatherChanged, this,
                [this](WeatherChange::Kind kind) { changes.push_back(kind); });
    }

    // Counts the weatherChanged signals of one kind; for example, an alert announced once and then
    // repeated still counts 1.
    int Changes(WeatherChange::Kind kind) const
    {
        return static_cast<int>(std::count(changes.begin(), changes.end(), kind));
    }
    int UpdatesStarted() const { return static_cast<int>(messages.count(kUpdating)); }
    // Updates the worker finished: it clears the status text last.
    int UpdatesFinished() const
    {
        int finished = 0;
        // Counts each step from the updating text to any other text, starting at index 1 so each
        // message has a predecessor; for example, ["Updating Weather...", "", "Updating
        // Weather...", "Ready"] gives 2, and a list of zero or one message gives 0.
        for (qsizetype index = 1; index < messages.size(); ++index)
            finished += messages[index - 1] == kUpdating && messages[index] != kUpdating;
        return finished;
    }

    QStringList messages;
    std::vector<WeatherChange::Kind> changes;

private:
    // Both counters match this exact text, so a change in the status bar's wording would leave
    // both at 0.
    inline static const QString kUpdating = QStringLiteral("Updating Weather...");
};

// Polls every 20 ms through qWait, which runs the event loop so that queued signals and network
// replies are delivered; after about the given time (10 s by default) it gives up and returns the
// condition's last value.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 10000)
{
    for (int waited = 0; !done() && waited < milliseconds; waited += 20)
        QTest::qWait(20);
    return done();
}

// Reads the file as bytes so the page text is compared exactly as it was written.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class WeatherServiceTest : public GuiTest {
protected:
    // The service's clock stands five minutes before Daybrook's, as after a fresh download.
    explicit WeatherServiceTest(std::vector<std::string> serviceArgs = {})
    {
        // "--now" goes first so that a derived fixture's own arguments (a delay, an alert) follow
        // it; 13:35 is five minutes before the m_clock time of 13:40.
        serviceArgs.insert(serviceArgs.begin(), {"--now", "2026-12-12 13:35"});
        // The service is started here, before SetUp, and its port is written below as the weather
        // host, so every request the app makes goes to this loopback process.
        m_service = std::make_unique<weatherd::ServiceProcess>(serviceArgs);
        // The three .wmt files beside the program are copied into the sandbox under the same
        // names.
        for (const char* name : {"current.wmt", "forecast.wmt", "hourly.wmt"})
            CopyTestData(std::string(DAYBROOK_PROGRAM_DIR) + "/" + name, name);
        Store("Weather", "Host", "http://127.0.0.1:" + std::to_string(m_service->Port()));
    }
    // Resetting here destroys the main window first; with declaration order alone, m_log would be
    // destroyed before the frame it listens to.
    ~WeatherServiceTest() override { m_frame.reset(); }

    // Port 0 means the service gave no port; asserting in SetUp ends the test before any frame is
    // made.
    void SetUp() override { ASSERT_GT(m_service->Port(), 0); }

    // A setting as an earlier run left it, before the main window is made.
    void Store(const char* section, const char* key, const std::string& value)
    {
        // Writes the sandbox's stored settings; this only takes effect at start if it runs before
        // Frame() first builds the main window.
        StoreSettings([&](SettingsStore& settings) { settings.SetString(section, key, value); });
    }

    MainWindow& Frame()
    {
        // The window and its UpdateLog are made on first use, so a test can Store settings
        // beforehand; every accessor below goes through Frame() and may create it.
        if (!m_frame) {
            m_frame = std::make_unique<test::TestFrame>(Services());
            m_log = std::make_unique<UpdateLog>(**m_frame);
        }
        return **m_frame;
    }
    UpdateLog& Log()
    {
        // Called only for its side effect of creating the window and m_log.
        Frame();
        return *m_log;
    }
    SettingsStore& Settings() { return Frame().Context().settings; }
    // The static_cast assumes the view registered for ViewId::Weather is a ViewWeather.
    ViewWeather& Weather() { return *static_cast<ViewWeather*>(Frame().View(ViewId::Weather)); }
    WeatherFeeds& Feeds() { return Frame().Context().weather; }
    std::string LocId() { return Settings().GetString("Weather", "LocId"); }
    std::string PageFile(const char* name) { return CacheFolder(Settings()) + name; }

    // Presses the navigation panel's "Update Weather" and waits for that update to end.
    void UpdateAndWait()
    {
        // The finish count is taken before the click, so only this update's finish ends the wait;
        // the processEvents afterwards runs the slots queued by that finish before the test
        // checks.
        const int finished = Log().UpdatesFinished();
        Frame().Navigation()->findChild<QPushButton*>("updateWeather")->click();
        ASSERT_TRUE(WaitFor([&] { return Log().UpdatesFinished() > finished; }));
        QCoreApplication::processEvents();
    }

    // Runs "Set Location" with script playing the user inside "Find Location".
    void SetLocation(const std::function<void(LocationDialog&)>& script)
    {
        // The prompter runs this hook in place of the modal exec and takes the dialog's result as
        // its answer; script is captured by reference and lives only during this call, so the hook
        // is cleared after the trigger.
        m_prompter.dialogScript = [&](QDialog& dialog) {
            auto& location = dynamic_cast<LocationDialog&>(dialog);
            script(location);
            return location.result();
        };
        test::Trigger(Frame(), "setLocation");
        m_prompter.dialogScript = nullptr;
    }

    // Types the text and clicks Search; the query goes to the loopback service, and failures come
    // back as prompter messages.
    static void Search(LocationDialog& dialog, const QString& text)
    {
        dialog.findChild<QLineEdit*>("searchText")->setText(text);
        dialog.findChild<QPushButton*>("search")->click();
    }
    static QStringList Entries(LocationDialog& dialog)
    {
        QStringList names;
        auto* list = dialog.findChild<QListWidget*>("matches");
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    // Daybrook's fixed time, five minutes after the service's --now, as the fixture's comment
    // describes.
    test::FixedClock m_clock{2026, 12, 12, 13, 40};
    std::unique_ptr<weatherd::ServiceProcess> m_service;
    std::unique_ptr<test::TestFrame> m_frame;
    std::unique_ptr<UpdateLog> m_log;
    // Another name for the base fixture's record of the sound files played.
    QStringList& m_sounds = m_played;
};

TEST_F(WeatherServiceTest, FirstStartWithoutALocationOpensFindLocation)
{
    QStringList opened;
    m_prompter.dialogScript = [&](QDialog& dialog) {
        opened << dialog.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    };
    // A full application start rather than a TestFrame, because the first-start check for a
    // missing location happens in Start.
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    QCoreApplication::processEvents();
    // Exactly one dialog opens, since this fixture stores no LocId at all.
    EXPECT_EQ(opened, QStringList{QStringLiteral("Find Location")});
    // Cancelled: still none, and no update asked for.
    EXPECT_EQ(app.Frame()->Context().settings.GetString("Weather", "LocId"), "");
    EXPECT_NE(app.Frame()->statusBar()->currentMessage(), QStringLiteral("Updating Weather..."));
}

TEST_F(WeatherServiceTest, OnlyAManualUpdateWithoutALocationAsksForOne)
{
    // "0" counts as having no location, so a manual update asks for one.
    Store("Weather", "LocId", "0");
    int asked = 0;
    m_prompter.dialogScript = [&](QDialog& dialog) {
        asked += dialog.windowTitle() == QStringLiteral("Find Location");
        return static_cast<int>(QDialog::Rejected);
    };
    // Emitting the timeout by hand runs the scheduled update at once; the empty braces build the
    // private-signal argument that QTimer::timeout takes.
    emit Frame().findChild<QTimer*>("weatherUpdateTimer")->timeout({});
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 0);
    Frame().Action("updateWeather")->trigger();
    QCoreApplication::processEvents();
    // The one dialog was rejected, so no update starts and LocId stays "0".
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Log().UpdatesStarted(), 0);
    EXPECT_EQ(LocId(), "0");
}

// New data of an update the user asked for (Ctrl+W, the menus, the desklet, the hot key) brings
// the weather view forward; the update timer's data leaves the view the user looks at.
TEST_F(WeatherServiceTest, OnlyAnUpdateTheUserAskedForBringsTheWeatherViewForward)
{
    Store("Weather", "LocId", "US0013");
    auto* timer = Frame().findChild<QTimer*>("weatherUpdateTimer");
    ASSERT_EQ(Frame().ShownView(), ViewId::Calendar);
    // Waits until the cumulative finished count reaches the given number, then runs queued slots
    // so that any view switch has happened.
    const auto finish = [&](int updates) {
        ASSERT_TRUE(WaitFor([&] { return Log().UpdatesFinished() == updates; }));
        QCoreApplication::processEvents();
    };

    emit timer->timeout({});
    finish(1);
    EXPECT_TRUE(Feeds().Current().HasData());
    EXPECT_EQ(Frame().ShownView(), ViewId::Calendar);

    Frame().Action("updateWeather")->trigger();
    // The view changes only when the update's data arrives, not when the update is asked for.
    EXPECT_EQ(Frame().ShownView(), ViewId::Calendar); // not before the data is there
    finish(2);
    EXPECT_EQ(Frame().ShownView(), ViewId::Weather);

    Frame().ShowView(ViewId::Todo);
    emit timer->timeout({});
    finish(3);
    EXPECT_EQ(Frame().ShownView(), ViewId::Todo);
    test::Trigger(Frame(), "updateWeather"); // as the tray's and the desklet's menus do
    finish(4);
    EXPECT_EQ(Frame().ShownView(), ViewId::Weather);
}

TEST_F(WeatherServiceTest, SearchListsMatchesAndSelectStoresTheIdAndFetchesAtOnce)
{
    ASSERT_TRUE(Frame().Action("setLocation")->isEnabled());
    SetLocation([](LocationDialog& dialog) {
        EXPECT_TRUE(Entries(dialog).isEmpty());
        Search(dialog, QStringLiteral("Portland"));
        // The service marks its matches with "(demo)", and the first row is current after a
        // search.
        EXPECT_EQ(Entries(dialog), (QStringList{QStringLiteral("Portland, OR (demo)"),
                                                QStringLiteral("Portland, ME (demo)")}));
        EXPECT_EQ(dialog.findChild<QListWidget*>("matches")->currentRow(), 0);
        dialog.findChild<QListWidget*>("matches")->setCurrentRow(1);
        dialog.findChild<QPushButton*>("select")->click();
    });
    // No message box was needed, because the search found matches.
    EXPECT_TRUE(m_prompter.asked.empty());
    // Row 1 is Portland, ME, with id US0039; Select stores it and starts an update with no further
    // press, which the wait below counts.
    EXPECT_EQ(LocId(), "US0039");
    ASSERT_TRUE(WaitFor([&] { return Log().UpdatesFinished() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Feeds().Current().HasData());
    EXPECT_TRUE(Feeds().Daily().HasData());
    // The location pane shows the name the current feed reports, and that name is not empty.
    EXPECT_EQ(Frame().findChild<QLabel*>("locationPane")->text().toStdString(),
              Feeds().Current().LocationName());
    EXPECT_NE(Frame().findChild<QLabel*>("locationPane")->text(), QString());

    // The next opening lists the last search with the location in use selected; a double
    // click chooses and closes.
    SetLocation([](LocationDialog& dialog) {
        EXPECT_EQ(Entries(dialog).size(), 2);
        auto* list = dialog.findChild<QListWidget*>("matches");
        // Row 1 is current again because US0039 is the stored id.
        EXPECT_EQ(list->currentRow(), 1);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QRect first = list->visualItemRect(list->item(0));
        // The first click of a double click comes as a click of its own.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    });
    // The double click chose row 0, Portland, OR, whose id is US0024, and closed the dialog.
    EXPECT_EQ(LocId(), "US0024");
}

TEST_F(WeatherServiceTest, FailedSearchesTellWhy)
{
    SetLocation([](LocationDialog& dialog) {
        Search(dialog, QStringLiteral("Atlantis"));
        EXPECT_TRUE(Entries(dialog).isEmpty());
        // Only spaces: the service rejects the query instead of finding nothing.
        Search(dialog, QStringLiteral("   ")); // the service answers with its error
        EXPECT_FALSE(dialog.findChild<QPushButton*>("select")->isEnabled());
        dialog.findChild<QPushButton*>("cancel")->click();
    });
    // One message box for each failed search, in the order they ran.
    ASSERT_EQ(m_prompter.asked.size(), 2u);
    EXPECT_EQ(m_prompter.asked[0].text,
              QStringLiteral("No locations were found for your search request."));
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(m_prompter.asked[1].text,
              QStringLiteral("The following error was returned by the server:\n\n"
                             "- Enter a city name or postal code to search for.\n\n"
                             "Enter a valid search string (zip code or city with optional "
                             "state) and try again."));
    EXPECT_EQ(m_prompter.asked[1].caption, QStringLiteral("Error"));
    // Cancel keeps the empty id, and no update was started.
    EXPECT_EQ(LocId(), "");
    EXPECT_EQ(Log().UpdatesStarted(), 0);
}

TEST_F(WeatherServiceTest, SwitchingWeatherOffEmptiesEveryDisplayWithoutARequest)
{
    Store("Weather", "LocId", "US0001");
    Frame().ShowView(ViewId::Weather);
    UpdateAndWait();
    ASSERT_TRUE(Feeds().Current().HasData());
    const std::string name = Feeds().Current().LocationName();
    ASSERT_FALSE(name.empty());
    // Checking the name is on the page first makes the later check that it is gone meaningful.
    ASSERT_NE(ReadFile(PageFile("current.html")).find(name), std::string::npos);
    ASSERT_FALSE(Frame().findChild<QLabel*>("locationPane")->text().isEmpty());

    SetLocation([](LocationDialog& dialog) {
        Search(dialog, QStringLiteral("Boston"));
        ASSERT_EQ(Entries(dialog).size(), 1);
        dialog.findChild<QCheckBox*>("enableWeather")->setChecked(false);
        // Off: the search controls rest, and Select takes "0" whatever is selected.
        EXPECT_FALSE(dialog.findChild<QLineEdit*>("searchText")->isEnabled());
        EXPECT_FALSE(dialog.findChild<QPushButton*>("search")->isEnabled());
        dialog.findChild<QPushButton*>("select")->click();
    });
    EXPECT_EQ(LocId(), "0");
    // The 300 ms wait gives an update started by switching weather off the time to show its status
    // message.
    QTest::qWait(300);
    EXPECT_EQ(Log().UpdatesStarted(), 1); // only the one before
    // All four feeds are checked, each named in the failure message.
    for (const WeatherFeed* feed : std::initializer_list<const WeatherFeed*>{
             &Feeds().Current(), &Feeds().Daily(), &Feeds().Detailed(), &Feeds().Hourly()})
        EXPECT_FALSE(feed->HasData()) << feed->FeedName();
    EXPECT_TRUE(Frame().findChild<QLabel*>("locationPane")->text().isEmpty());
    EXPECT_TRUE(Frame().findChild<QLabel*>("dataAgePane")->text().isEmpty());
    // The current page is rebuilt without the name even though it is not the page on screen.
    EXPECT_EQ(ReadFile(PageFile("current.html")).find(name), std::string::npos);
    EXPECT_FALSE(Weather().Browser()->toPlainText().contains(QString::fromStdString(name)));
    // The page names no icon; its place stays empty rather than showing a broken picture.
    const QUrl noIcon = QUrl::fromLocalFile(QString::fromStdString(ProgramFolder()) +
                                            QStringLiteral("/Images/Icons64/.gif"));
    // The empty icon name makes a path ending in "/.gif"; the browser still gets a valid resource
    // for it.
    EXPECT_TRUE(Weather().Browser()->loadResource(QTextDocument::ImageResource, noIcon).isValid());
    // The four weather lines of the navigation panel are emptied too.
    for (int line = 1; line <= 4; ++line)
        EXPECT_TRUE(Frame().Navigation()->LineText(line).isEmpty()) << line;
}

TEST_F(WeatherServiceTest, ShownPageIsBuiltAgainOnlyWhenNewDataArrives)
{
    Store("Weather", "LocId", "US0013");
    Frame().ShowView(ViewId::Weather);
    auto* forecast = Weather().findChild<QPushButton*>("forecastPage");
    forecast->click();
    EXPECT_TRUE(forecast->isChecked());
    EXPECT_FALSE(Weather().findChild<QPushButton*>("currentPage")->isChecked());
    EXPECT_EQ(Weather().Browser()->source(),
              QUrl::fromLocalFile(QString::fromStdString(PageFile("forecast.html"))));
    // Before any update the page is built from empty feeds, and the file still has content, which
    // the later inequality compares against.
    const std::string empty = ReadFile(PageFile("forecast.html"));
    ASSERT_FALSE(empty.empty());

    // Pressed again without new data: the file on screen is not built again.
    std::filesystem::remove(PageFile("forecast.html"));
    // current.html is removed too, so the update below can show that only the page on screen is
    // rebuilt.
    std::filesystem::remove(PageFile("current.html"));
    forecast->click();
    EXPECT_TRUE(forecast->isChecked());
    EXPECT_FALSE(std::filesystem::exists(PageFile("forecast.html")));

    // New data rebuilds the page on screen without a click.
    const QString before = Weather().Browser()->toPlainText();
    // The update brings data, and the forecast page, still on screen, is written again.
    UpdateAndWait();
    const std::string filled = ReadFile(PageFile("forecast.html"));
    EXPECT_NE(filled, empty);
    EXPECT_NE(Weather().Browser()->toPlainText(), before);
    EXPECT_FALSE(std::filesystem::exists(PageFile("current.html"))); // only the page shown

    // A link in a page goes to the desktop's browser, not into the view.
    const QUrl link(QStringLiteral("http://127.0.0.1:9/forecast/US0013"));
    // Emitting anchorClicked directly acts like a user's click; m_opened records each URL handed
    // to the desktop.
    emit Weather().Browser()->anchorClicked(link);
    EXPECT_EQ(m_opened, QStringList{link.toString()});
    EXPECT_EQ(Weather().Browser()->source(),
              QUrl::fromLocalFile(QString::fromStdString(PageFile("forecast.html"))));
}

TEST_F(WeatherServiceTest, UpdateTimerFollowsTheUpdatePeriod)
{
    // Stored before the frame exists, so the timer starts inactive.
    Store("Weather", "UpdateTime", "0"); // "Manual"
    auto* timer = Frame().findChild<QTimer*>("weatherUpdateTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    // Storing the period (as the Options page does) re-arms the timer.
    Settings().SetInt("Weather", "UpdateTime", 45);
    EXPECT_TRUE(timer->isActive());
    // The period is in minutes: 45 × 60000 ms = 2,700,000 ms.
    EXPECT_EQ(timer->interval(), 45 * 60000);
    Settings().SetInt("Weather", "UpdateTime", 0);
    EXPECT_FALSE(timer->isActive());
}

class SlowServiceTest : public WeatherServiceTest {
protected:
    // "--delay 300" keeps the service's answer pending so that an update is still running when the
    // test presses again.
    SlowServiceTest() : WeatherServiceTest({"--delay", "300"}) {}
};

TEST_F(SlowServiceTest, UpdateWeatherDuringAnUpdateDoesNothing)
{
    Store("Weather", "LocId", "US0003");
    auto* button = Frame().Navigation()->findChild<QPushButton*>("updateWeather");
    button->click();
    ASSERT_TRUE(WaitFor([&] { return Log().UpdatesStarted() == 1; }));
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Updating Weather..."));
    // Both the button and the action are tried while the first update is running.
    button->click();
    Frame().Action("updateWeather")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Log().UpdatesFinished() == 1; }));
    // 400 ms, longer than the service's 300 delay, gives a wrongly started second update time to
    // show.
    QTest::qWait(400);
    EXPECT_EQ(Log().UpdatesStarted(), 1);
    // One forecast change means only one update reached the feeds.
    EXPECT_EQ(Log().Changes(WeatherChange::Kind::Forecasts), 1);
    // The status bar returns to "Ready" once the update has ended.
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Ready"));

    // Once it has ended the next one runs normally.
    UpdateAndWait();
    EXPECT_EQ(Log().UpdatesStarted(), 2);
}

class AlertServiceTest : public WeatherServiceTest {
protected:
    // The service reports a Tornado Warning for US0001, the location stored here.
    AlertServiceTest() : WeatherServiceTest({"--alert", "US0001=Tornado Warning"})
    {
        Store("Weather", "LocId", "US0001");
    }

    // Balloons Daybrook asked the tray for: "title|text".
    QStringList Balloons()
    {
        // Connected once, on first use; the lambda keeps the list's raw pointer, which stays valid
        // because the unique_ptr never reallocates it, and the caller gets a copy.
        if (!m_balloons) {
            m_balloons = std::make_unique<QStringList>();
            QObject::connect(Frame().Tray(), &TrayIcon::balloonRequested,
                             [list = m_balloons.get()](const QString& title, const QString& text) {
                                 *list << title + QLatin1Char('|') + text;
                             });
        }
        return *m_balloons;
    }

    std::unique_ptr<QStringList> m_balloons;
};

TEST_F(AlertServiceTest, NewAlertIsAnnouncedOnceAsTheSettingsSay)
{
    // Without balloons the message box is on by default, as is the siren.
    Store("Severe", "Balloon", "0");
    // Called before the update so the connection exists before any balloon could be requested.
    Balloons();
    UpdateAndWait();
    EXPECT_EQ(Log().Changes(WeatherChange::Kind::Alert), 1);
    // With no sound file set, the default siren is played from the program folder.
    EXPECT_EQ(m_sounds, QStringList{QString::fromStdString(ProgramFolder()) +
                                    QStringLiteral("/Sounds/siren.wav")});
    EXPECT_TRUE(Balloons().isEmpty());
    ASSERT_EQ(m_prompter.asked.size(), 1u);
    EXPECT_EQ(m_prompter.asked[0].text, QStringLiteral("Tornado Warning"));
    EXPECT_EQ(m_prompter.asked[0].caption, QStringLiteral("Severe Weather Alert"));

    // The same alert on the next update is no news.
    UpdateAndWait();
    EXPECT_EQ(Log().Changes(WeatherChange::Kind::Alert), 1);
    EXPECT_EQ(m_sounds.size(), 1);
    EXPECT_EQ(m_prompter.asked.size(), 1u);
}

TEST_F(AlertServiceTest, SettingsChooseSoundBalloonAndMessageBox)
{
    // Written before the window is made, so the first update already follows them.
    StoreSettings([](SettingsStore& settings) {
        settings.SetInt("Severe", "Sound", 1);
        settings.SetString("Severe", "SoundFile", "/sounds/horn.wav");
        settings.SetInt("Severe", "Balloon", 1);
        settings.SetInt("Severe", "Popup", 0);
    });
    Balloons();
    UpdateAndWait();
    EXPECT_EQ(m_sounds, QStringList{QStringLiteral("/sounds/horn.wav")});
    EXPECT_EQ(Balloons(), QStringList{QStringLiteral("Severe Weather Alert|Tornado Warning")});
    EXPECT_TRUE(m_prompter.asked.empty());

    // The alert ends and comes back: announced again, now with sound off.
    Feeds().Current().Clear();
    Settings().SetInt("Severe", "Sound", 0);
    Settings().SetInt("Severe", "Popup", 1);
    UpdateAndWait();
    // Sound is now off, so the count stays at one; with Popup on, a message box would be expected.
    EXPECT_EQ(m_sounds.size(), 1);
    EXPECT_EQ(Balloons().size(), 2);
    EXPECT_EQ(m_prompter.asked.size(), 1u);
}

TEST_F(AlertServiceTest, WithoutATrayTheBalloonIsADesktopNotification)
{
    // A notification service on the session bus, which needs the session bus that dbus-run-session
    // provides.
    test::NotificationBus bus(m_services.notifications);
    ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-run-session gave no bus";
    ASSERT_TRUE(bus.StartService());
    // Deciding that there is no tray sends the balloon to desktop notifications.
    m_services.tray.Decide(false);
    // The defaults where the desktop shows notifications: a balloon, and no message box.
    UpdateAndWait();
    ASSERT_TRUE(WaitFor([&bus] { return !bus.Notes().empty(); }, 5000));
    ASSERT_EQ(bus.Notes().size(), 1u);
    EXPECT_EQ(bus.Notes()[0].app, QStringLiteral("Daybrook"));
    EXPECT_EQ(bus.Notes()[0].summary, QStringLiteral("Severe Weather Alert"));
    EXPECT_EQ(bus.Notes()[0].body, QStringLiteral("Tornado Warning"));
    EXPECT_EQ(bus.Notes()[0].actions, (QStringList{"default", "Open"}));
    // In the desktop notification spec, urgency 2 is critical.
    EXPECT_EQ(bus.Notes()[0].hints.value("urgency").toInt(), 2);
    EXPECT_EQ(bus.Notes()[0].hints.value("desktop-entry").toString(), QStringLiteral("daybrook"));
    EXPECT_TRUE(m_prompter.asked.empty());
    // The siren still plays by default.
    EXPECT_EQ(m_sounds.size(), 1);
    // A click on it opens the weather view.
    Frame().ShowView(ViewId::Calendar);
    // Invoking the "default" action acts like a click on the notification.
    bus.InvokeAction(bus.Notes()[0].id, QStringLiteral("default"));
    EXPECT_TRUE(WaitFor([this] { return Frame().ShownView() == ViewId::Weather; }, 5000));
}

} // namespace
} // namespace daybrook
