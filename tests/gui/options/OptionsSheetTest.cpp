// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/OptionsSheet.h"

#include "base/SettingsStore.h"
#include "db/ReminderRecord.h"
#include "gui/GuiFixture.h"
#include "gui/NotificationBus.h"
#include "gui/frame/AppContext.h"
#include "gui/options/DesktopLink.h"
#include "gui/options/HotKeyEdit.h"
#include "gui/options/OptionsFeature.h"
#include "gui/options/OptionsPage.h"
#include "gui/options/PageOptionsHotKeys.h"
#include "gui/options/PageOptionsTrayTips.h"
#include "gui/platform/SoundPlayer.h"
#include "gui/platform/TrayIcon.h"
#include "gui/platform/WallClock.h"
#include "gui/reminders/GuiReminderAnnouncer.h"
#include "platform/FileSystem.h"
#include "reminders/AlarmScheduler.h"
#include "reminders/ReminderSettings.h"
#include "reminders/ReminderStore.h"
#include "weather/WeatherUpdater.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The desktop integration as the pages see it, recording what they ask for.
class RecordingLink : public DesktopLink {
public:
    const SettingsStore* settings = nullptr; // what RegisterHotKeys reads, as the real one does
    // Answers the link gives the pages. Tests set these before making a sheet, because pages read
    // them when they are built.
    bool runsAtLogin = false;
    bool layered = true;
    bool hotKeys = true;
    bool byDesktop = false;
    // Every request the pages made, in order, as short strings that the tests compare whole.
    std::vector<std::string> calls;

    bool RunsAtLogin() const override { return runsAtLogin; }
    void SetRunAtLogin(bool on) override
    {
        runsAtLogin = on;
        calls.push_back(on ? "login on" : "login off");
    }
    void UnregisterHotKeys() override { calls.push_back("unregister"); }
    // Reads the stored Open and Reminder keys at the time of the call, so the entry shows what was
    // applied, e.g. "register a 81|cs 81". Context must have set settings first.
    void RegisterHotKeys() override
    {
        calls.push_back("register " + settings->GetString("System_HotKeys", "Open") + "|" +
                        settings->GetString("System_HotKeys", "Reminder"));
    }
    bool GlobalHotKeysAvailable() const override { return hotKeys; }
    bool HotKeysSetByDesktop() const override { return byDesktop; }
    bool LayeredWindowsAvailable() const override { return layered; }
    // Records the colour as a plain integer and the percentage, e.g. "preview 197121 10".
    void PreviewDesklet(std::uint32_t colour, int translucency) override
    {
        calls.push_back("preview " + std::to_string(colour) + " " + std::to_string(translucency));
    }
    void RecreateDesklet() override { calls.push_back("recreate"); }
    void RefreshTray() override { calls.push_back("tray"); }
};

class OptionsSheetTest : public test::GuiTest {
protected:
    // What the pages use: objects (the test's own unless a frame's are given), the recording
    // link and the tray given, if any.
    OptionsContext Context(AppContext* objects = nullptr, TrayIcon* tray = nullptr)
    {
        // The link is pointed at the same settings the pages write, so RegisterHotKeys reports the
        // values just applied.
        AppContext& app = objects ? *objects : Objects();
        m_link.settings = &app.settings;
        return OptionsContext{.settings = app.settings,
                              .database = app.database,
                              .weather = app.weather,
                              .services = app.services,
                              .tray = tray,
                              .desktop = &m_link,
                              .chooseLocation = {},
                              .syncNow = {}};
    }

    // A sheet as the Options command makes it, without running it.
    std::unique_ptr<OptionsSheet> Sheet(AppContext* objects = nullptr, TrayIcon* tray = nullptr)
    {
        return OptionsFeature::MakeSheet(Context(objects, tray), nullptr);
    }

    // The page captioned caption, made the active one.
    static OptionsPage& Show(OptionsSheet& sheet, const QString& caption)
    {
        // Captions are full tree paths, such as "Tray Icon::Tray Tips", so they are compared
        // whole.
        for (int i = 0; i < sheet.PageCount(); ++i) {
            if (sheet.Page(i)->Caption() == caption) {
                sheet.SetActivePage(i);
                return *sheet.Page(i);
            }
        }
        // A missing caption fails the test, but the first page is returned so the test can go on
        // without a crash.
        ADD_FAILURE() << caption.toStdString();
        return *sheet.Page(0);
    }

    template <typename T>
    static T* Find(QWidget& page, const char* name)
    {
        T* widget = page.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    SettingsStore& Settings() { return Objects().settings; }

    // The stored text, as the file will hold it.
    std::string Setting(const char* section, const char* key)
    {
        // "(none)" tells a key that was never written apart from one stored empty.
        return Settings().GetString(section, key, "(none)");
    }

    RecordingLink m_link;
};

TEST_F(OptionsSheetTest, TheTreeHoldsTheElevenPagesInOrderAndCtrlTabWraps)
{
    const auto sheet = Sheet();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Options"));
    const QStringList captions = {
        "General",        "Calendar", "Weather",   "Severe Weather",       "Reminder",
        "Hot Keys",       "Desklet",  "Tray Icon", "Tray Icon::Tray Info", "Tray Icon::Tray Tips",
        "Synchronization"};
    // 11 pages, but only 9 top-level items, because Tray Info and Tray Tips sit under Tray Icon.
    ASSERT_EQ(sheet->PageCount(), captions.size());
    for (int i = 0; i < sheet->PageCount(); ++i)
        EXPECT_EQ(sheet->Page(i)->Caption(), captions[i]);

    QTreeWidget* tree = sheet->Tree();
    EXPECT_EQ(tree->objectName(), QStringLiteral("PageTree"));
    EXPECT_EQ(tree->width(), 150);
    // Top level: General, Calendar, Weather, Severe Weather, Reminder, Hot Keys, Desklet, Tray
    // Icon, Synchronization.
    ASSERT_EQ(tree->topLevelItemCount(), 9);
    QTreeWidgetItem* trayIcon = tree->topLevelItem(7);
    EXPECT_EQ(trayIcon->text(0), QStringLiteral("Tray Icon"));
    ASSERT_EQ(trayIcon->childCount(), 2);
    EXPECT_EQ(trayIcon->child(0)->text(0), QStringLiteral("Tray Info"));
    EXPECT_EQ(trayIcon->child(1)->text(0), QStringLiteral("Tray Tips"));

    // the first page is active; choosing an item shows its page
    EXPECT_EQ(sheet->ActiveIndex(), 0);
    tree->setCurrentItem(trayIcon->child(1));
    // Tray Tips is page 9 in the flat page order, although it is a child item in the tree.
    EXPECT_EQ(sheet->ActiveIndex(), 9);

    sheet->show();
    // Ctrl+Tab from page 9 goes to 10, Synchronization. The next one wraps from the last page back
    // to page 0.
    QTest::keyClick(sheet->Tree(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet->ActivePage()->Caption(), QStringLiteral("Synchronization"));
    QTest::keyClick(sheet->Tree(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet->ActivePage()->Caption(), QStringLiteral("General"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("General"));
    // Ctrl+Shift+Tab from page 0 wraps backwards to the last page, 10.
    QTest::keyClick(sheet->Tree(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sheet->ActivePage()->Caption(), QStringLiteral("Synchronization"));
    // From page 10, two steps forward go 10 → 0 → 1, Calendar.
    QTest::keyClick(sheet->Tree(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(sheet->Tree(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet->ActivePage()->Caption(), QStringLiteral("Calendar"));
}

TEST_F(OptionsSheetTest, OkAppliesOnlyThePagesShownAndCancelTakesNothing)
{
    // Stored beforehand so the test can see Cancel leave it untouched.
    Settings().SetString("Weather", "UpdateTime", "45");
    std::vector<std::string> announced;
    // Collects each change announced while the subscription lives. Cancel must announce none; OK
    // must announce UpdateTime once.
    const Subscription listening =
        Settings().Changes().Listen([&announced](const SettingChange& change) {
            announced.push_back(change.section + "/" + change.key);
        });
    {
        const auto sheet = Sheet();
        OptionsPage& weather = Show(*sheet, "Weather");
        Find<QComboBox>(weather, "updateTime")->setCurrentText("Manual");
        // Cancel writes nothing, though the Weather page was shown and edited.
        sheet->reject();
    }
    EXPECT_EQ(Setting("Weather", "UpdateTime"), "45");
    EXPECT_EQ(Setting("Desklet", "Enabled"), "(none)");
    EXPECT_TRUE(announced.empty());

    const auto sheet = Sheet();
    OptionsPage& weather = Show(*sheet, "Weather");
    Find<QComboBox>(weather, "updateTime")->setCurrentText("Manual");
    sheet->accept();
    // "Manual" is stored as 0.
    EXPECT_EQ(Setting("Weather", "UpdateTime"), "0");
    // Metric was never touched, yet it is written: the Weather page was shown, so it stores all
    // its values.
    EXPECT_EQ(Setting("Weather", "Metric"), "0");
    // pages never shown write nothing
    EXPECT_EQ(Setting("Desklet", "Enabled"), "(none)");
    EXPECT_EQ(Setting("TrayIcon", "TipFormat"), "(none)");
    // the new period is announced: the weather feature re-arms its timer on it
    EXPECT_EQ(std::count(announced.begin(), announced.end(), "Weather/UpdateTime"), 1);

    // A fresh sheet reads the stored 0 back and shows it as Manual.
    const auto again = Sheet();
    EXPECT_EQ(Find<QComboBox>(Show(*again, "Weather"), "updateTime")->currentText(),
              QStringLiteral("Manual"));
}

TEST_F(OptionsSheetTest, TheOptionsCommandRunsTheSheetAndSavesTheSettingsOnOk)
{
    test::TestFrame frame(Services());
    ASSERT_TRUE(frame->Action("options")->isEnabled());
    auto* weatherTimer = frame->findChild<QTimer*>(QStringLiteral("weatherUpdateTimer"));
    ASSERT_NE(weatherTimer, nullptr);
    // Cancel first, then OK, on the same frame, so the second round starts from whatever the first
    // round left.
    for (const bool ok : {false, true}) {
        m_prompter.dialogScript = [ok](QDialog& dialog) {
            auto& sheet = dynamic_cast<OptionsSheet&>(dialog);
            EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Options"));
            // Pages are chosen by index in the flat page order before their widgets are used.
            sheet.SetActivePage(2); // Weather
            sheet.findChild<QComboBox*>("updateTime")->setCurrentText("90");
            sheet.SetActivePage(7); // Tray Icon
            sheet.findChild<QCheckBox*>("minToTray")->setChecked(true);
            if (ok)
                sheet.accept();
            else
                sheet.reject();
            return sheet.result();
        };
        test::Trigger(*frame, "options");
        std::string text;
        const bool saved = ReadFile(m_sandbox.DataFolderPath() + "settings.ini", text);
        // After Cancel the file may be missing or lack the line. After OK it must contain
        // "MinToTray = 1".
        EXPECT_EQ(saved && text.find("MinToTray = 1") != std::string::npos, ok) << text;
        // the automatic updates follow the new period at once
        EXPECT_EQ(weatherTimer->interval(), (ok ? 90 : 30) * 60000) << ok;
        // After OK the timer interval is 90 × 60000 = 5,400,000 ms. After Cancel it stays at 30
        // minutes. Either way the timer keeps running.
        EXPECT_TRUE(weatherTimer->isActive());
    }
    // the main window reads it at the next minimise
    EXPECT_EQ(frame.Context().settings.GetInt("TrayIcon", "MinToTray", 0), 1);
}

TEST_F(OptionsSheetTest, SetLocationOpensTheLocationDialogOnceTheClickIsOver)
{
    test::TestFrame frame(Services());
    std::vector<std::string> dialogs;
    m_prompter.dialogScript = [&dialogs](QDialog& dialog) {
        dialogs.push_back(dialog.metaObject()->className());
        if (auto* sheet = qobject_cast<OptionsSheet*>(&dialog)) {
            sheet->SetActivePage(1); // Weather
            QTest::mouseClick(sheet->findChild<QPushButton*>("setLocation"), Qt::LeftButton);
            // The click alone opens nothing more: the location dialog only appears once control
            // returns to the sheet's event loop.
            EXPECT_EQ(dialogs.size(), 1u);
            QTest::qWait(50); // the sheet's own event loop goes on
        }
        dialog.reject();
        return dialog.result();
    };
    test::Trigger(*frame, "options");
    // Only the class names are recorded, so the order shows the location dialog opened from inside
    // the running sheet.
    EXPECT_EQ(dialogs,
              (std::vector<std::string>{"daybrook::OptionsSheet", "daybrook::LocationDialog"}));
}

TEST_F(OptionsSheetTest, BalloonDefaultsFollowWhetherBalloonsCanBeShown)
{
    // No tray here: whether the desktop's notification service runs decides.
    test::NotificationBus bus(m_services.notifications);
    ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-run-session gave no bus";
    // First without the notification service on the bus, then with it started, each time with a
    // fresh sheet reading the defaults.
    for (const bool balloons : {false, true}) {
        if (balloons) {
            ASSERT_TRUE(bus.StartService());
        }
        const auto sheet = Sheet();
        for (const char* caption : {"Severe Weather", "Reminder"}) {
            OptionsPage& page = Show(*sheet, caption);
            // A balloon is the default only where one can be shown; otherwise the popup box is.
            EXPECT_EQ(Find<QCheckBox>(page, "balloon")->isChecked(), balloons) << caption;
            EXPECT_EQ(Find<QCheckBox>(page, "popup")->isChecked(), !balloons) << caption;
        }
    }
    // what the Reminder and Severe pages store is what the alarms and alerts read
    const auto sheet = Sheet();
    OptionsPage& severe = Show(*sheet, "Severe Weather");
    // These edits change the Severe Weather page away from its defaults, so the plan read below
    // can only come from what OK stores.
    Find<QCheckBox>(severe, "sound")->setChecked(false);
    Find<QCheckBox>(severe, "popup")->setChecked(true);
    OptionsPage& reminder = Show(*sheet, "Reminder");
    Find<QCheckBox>(reminder, "balloon")->setChecked(false);
    Find<QCheckBox>(reminder, "popup")->setChecked(true);
    QCheckBox* missed = Find<QCheckBox>(reminder, "missedNotice");
    EXPECT_EQ(missed->text(), QStringLiteral("Tell me about reminders I missed while Daybrook was "
                                             "not running or the computer was asleep"));
    EXPECT_FALSE(missed->isChecked());
    missed->setChecked(true);
    m_prompter.chosenFile = "/sounds/bell.wav";
    QTest::mouseClick(Find<QWidget>(reminder, "findSound"), Qt::LeftButton);
    EXPECT_EQ(m_prompter.fileTitle, QStringLiteral("Find Sound"));
    EXPECT_EQ(m_prompter.fileFilters, QStringList{"Sound files (*.wav)"});
    sheet->accept();
    const SettingsStore& settings = Settings();
    EXPECT_FALSE(ReminderBalloonOn(settings, true));
    EXPECT_TRUE(ReminderPopupOn(settings, true));
    EXPECT_EQ(DefaultReminderSound(settings), "/sounds/bell.wav");
    EXPECT_TRUE(MissedNoticeOn(settings));
    std::vector<std::string> recent;
    settings.GetMRU("Reminder", "Sound", recent);
    EXPECT_EQ(recent, std::vector<std::string>{"/sounds/bell.wav"});
    // The sound was unchecked, so there is no file. The balloon stays on by default because the
    // service now runs. The popup was checked by hand.
    const SevereAlertPlan plan = PlanSevereAlert(settings, "Flood Watch", false);
    EXPECT_EQ(plan.soundFile, "");
    EXPECT_TRUE(plan.balloon);
    EXPECT_TRUE(plan.popup);
}

// Runs the event loop until done() holds or timeoutMs passed; whether it holds.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 10 ms while running events, so timers and D-Bus replies can arrive.
    while (!done() && clock.elapsed() < timeoutMs)
        QTest::qWait(10);
    // Evaluated again, so a condition that becomes true just at the timeout still counts.
    return done();
}

// With nothing stored, the Reminder page shows the defaults an alarm goes by: a balloon where
// one can be shown (the tray's, or the desktop notification standing in for it), else the
// message box.
TEST_F(OptionsSheetTest, TheReminderPageDefaultsAreWhatTheAlarmsDo)
{
    test::NotificationBus bus(m_services.notifications);
    ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-run-session gave no bus";
    // 30 seconds before the first test reminder, due at 9:00.
    test::FixedClock clock(2025, 3, 15, 8, 59, 30);
    const QStringList& sounds = m_played;
    test::TestFrame frame(Services());
    QCoreApplication::processEvents(); // the window's own alarm clock starts before 9:00
    AppContext& objects = frame.Context();
    TrayIcon* tray = frame->Tray();
    ASSERT_NE(tray, nullptr);
    int trayBalloons = 0;
    // Counts the balloons the tray itself shows, to tell them from desktop notifications.
    QObject::connect(tray, &TrayIcon::balloonShown, [&trayBalloons] { ++trayBalloons; });

    // The alarms as the reminders view runs them.
    GuiReminderAnnouncer announcer(&*frame, objects.reminders, objects.settings, Services());
    QStringList boxes; // the "Reminder" boxes shown
    // Each dialog here is a reminder box. Its text is recorded and it is accepted at once, so
    // announcing can go on without blocking.
    m_prompter.dialogScript = [&boxes](QDialog& dialog) {
        boxes << dialog.findChild<QLabel*>(QStringLiteral("text"))->text();
        return int(QDialog::Accepted);
    };
    announcer.SetTrayIcon(tray);
    AlarmScheduler alarms(objects.reminders, announcer);
    // A first tick before any reminder is due, so that later ticks find only the reminders added
    // below.
    alarms.Tick();
    // The window's own alarms would take each alarm as the clock is moved; here the alarms run
    // through the scheduler above alone.
    QObject::disconnect(&objects.wallClock, &WallClock::timeJumped, nullptr, nullptr);

    const struct {
        const char* condition;
        bool trayShown;
        bool notifications;
        bool balloon; // else the message box
    } cases[] = {
        {"a shown tray", true, false, true},
        {"neither a tray nor notifications", false, false, false},
        {"notifications without a tray", false, true, true},
    };
    // Gives each case its own reminder minute, so one case's alarm is never taken by another.
    int minute = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        if (c.trayShown)
            tray->Show();
        else
            tray->Hide();
        if (c.notifications) {
            ASSERT_TRUE(bus.StartService());
        }
        const auto sheet = Sheet(&objects, tray);
        OptionsPage& page = Show(*sheet, "Reminder");
        EXPECT_EQ(Find<QCheckBox>(page, "balloon")->isChecked(), c.balloon);
        EXPECT_EQ(Find<QCheckBox>(page, "popup")->isChecked(), !c.balloon);

        ReminderRecord reminder;
        reminder.date = "03152025";
        // Gives 0900, 0901 and 0902 for the three cases in turn.
        reminder.time = "090" + std::to_string(minute++);
        reminder.text = c.condition;
        reminder.flags = 1;
        ASSERT_EQ(objects.reminders.Add(reminder), 1);
        // From 8:59:30, 31 seconds reaches 9:00:01. Each later case moves on a minute, to 9:01:01
        // and 9:02:01, just past its reminder.
        clock.Advance(minute == 1 ? 31 : 60);
        const int trayBefore = trayBalloons;
        const std::size_t notesBefore = bus.Notes().size();
        const qsizetype boxesBefore = boxes.size();
        // The tick must find the new reminder due. AnnounceNext is then called until it returns a
        // negative value.
        ASSERT_TRUE(alarms.Tick().startAnnouncing);
        while (alarms.AnnounceNext() >= 0) {
        }

        // A box counts only if one was added in this case and it carries this case's text.
        const bool popup =
            boxes.size() > boxesBefore && boxes.back() == QString::fromLatin1(c.condition);
        EXPECT_EQ(popup, !c.balloon);
        if (c.balloon && c.trayShown) {
            EXPECT_EQ(trayBalloons, trayBefore + 1);
        } else if (c.balloon) {
            EXPECT_TRUE(WaitFor([&] { return bus.Notes().size() > notesBefore; }));
            EXPECT_EQ(bus.Notes().back().body, QString::fromLatin1(c.condition));
        } else {
            // Gives a stray notification time to arrive, so that seeing none means none was sent.
            QTest::qWait(100);
            EXPECT_EQ(trayBalloons, trayBefore);
            EXPECT_EQ(bus.Notes().size(), notesBefore);
        }
    }
    // The sheets were never applied: the defaults are all the alarms had.
    EXPECT_EQ(objects.settings.GetString("Reminder", "Balloon", "(none)"), "(none)");
    // One sound per alarm, however it was shown.
    EXPECT_EQ(sounds.size(), 3);
}

TEST_F(OptionsSheetTest, TheDeskletSliderPreviewsAndApplyRecreatesTheDesklet)
{
    const auto sheet = Sheet();
    OptionsPage& page = Show(*sheet, "Desklet");
    auto* slider = Find<QSlider>(page, "translucency");
    // 90% is the value with nothing stored. The slider's minimum shows 10%.
    EXPECT_EQ(slider->value(), 90);
    EXPECT_EQ(Find<QLabel>(page, "percent")->text(), QStringLiteral("90%"));
    slider->setValue(slider->minimum());
    EXPECT_EQ(Find<QLabel>(page, "percent")->text(), QStringLiteral("10%"));
    // 16769728 is the stored colour 192, 226, 255 with red in the low byte: 192 + 226×256 +
    // 255×65536.
    EXPECT_EQ(m_link.calls, std::vector<std::string>{"preview 16769728 10"});
    // a colour chosen in the chooser previews too; red is the low byte
    m_prompter.dialogScript = [](QDialog& dialog) {
        auto& chooser = dynamic_cast<QColorDialog&>(dialog);
        EXPECT_EQ(chooser.currentColor(), QColor(192, 226, 255)); // the stored colour
        chooser.setCurrentColor(QColor(1, 2, 3));
        chooser.accept();
        return chooser.result();
    };
    QTest::mouseClick(Find<QWidget>(page, "rgbBack"), Qt::LeftButton);
    // The colour 1, 2, 3 packs as 1 + 2×256 + 3×65536 = 197121 and is previewed at once with the
    // current 10%.
    EXPECT_EQ(m_link.calls.back(), "preview 197121 10");
    sheet->accept();
    EXPECT_EQ(Setting("Desklet", "Translucency"), "10");
    EXPECT_EQ(Setting("Desklet", "rgbBack"), "197121");
    // Applying the Desklet page also stores it as enabled, then asks the link to build the desklet
    // again.
    EXPECT_EQ(Setting("Desklet", "Enabled"), "1");
    EXPECT_EQ(m_link.calls.back(), "recreate");

    // Cancel takes a preview back: the desklet is made again from the stored settings
    m_link.calls.clear();
    const auto cancelled = Sheet();
    Find<QSlider>(Show(*cancelled, "Desklet"), "translucency")->setValue(60);
    cancelled->reject();
    // The slider move previews at once. Cancel then rebuilds the desklet, while the stored 10
    // stays.
    EXPECT_EQ(m_link.calls, (std::vector<std::string>{"preview 197121 60", "recreate"}));
    EXPECT_EQ(Setting("Desklet", "Translucency"), "10");
}

TEST_F(OptionsSheetTest, TrayTipBoxesBuildTheFormatAndTheCountUsesTheLimit)
{
    {
        const auto sheet = Sheet();
        auto& page = static_cast<PageOptionsTrayTips&>(Show(*sheet, "Tray Icon::Tray Tips"));
        // the default format checks Temperature, Feels Like and Conditions
        for (const char* name : {"temperature", "feelsLike", "conditions"})
            EXPECT_TRUE(Find<QCheckBox>(page, name)->isChecked()) << name;
        EXPECT_EQ(Find<QLabel>(page, "tipExample")->text(), QString());
        // There is no weather yet, so the example is empty. Without a tray the limit is 64
        // characters.
        EXPECT_EQ(Find<QLabel>(page, "tipCount")->text(), QStringLiteral("0 / 64"));
        for (const char* name : {"temperature", "feelsLike", "conditions"})
            Find<QCheckBox>(page, name)->setChecked(false);
        Find<QCheckBox>(page, "location")->setChecked(true);
        // With only Location checked, the format is rebuilt as "%L".
        EXPECT_EQ(page.FormatEdit()->text(), QStringLiteral("%L"));
        // a hand edit with only "%W" is kept and checks Wind next time
        page.FormatEdit()->setText(QStringLiteral("%W"));
        sheet->accept();
        EXPECT_EQ(Setting("TrayIcon", "TipFormat"), "%W");
        // Applying the tips asks the link to refresh the tray.
        EXPECT_EQ(m_link.calls.back(), "tray");
    }
    const auto sheet = Sheet();
    OptionsPage& page = Show(*sheet, "Tray Icon::Tray Tips");
    // The stored "%W" is read back into the boxes: Wind is checked, and Location is unchecked
    // because the format no longer holds it.
    EXPECT_TRUE(Find<QCheckBox>(page, "wind")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(page, "location")->isChecked());
}

TEST_F(OptionsSheetTest, TheTrayTipExampleUsesTheCurrentWeather)
{
    InstallCurrentConditions(); // before the feeds are made, which read it
    // The stored text holds a backslash and n, shown in the example as a line break, and %% for a
    // literal percent sign.
    Settings().SetString("TrayIcon", "TipFormat", "%T\\n%%");
    const auto sheet = Sheet();
    auto& page = static_cast<PageOptionsTrayTips&>(Show(*sheet, "Tray Icon::Tray Tips"));
    const QString example = Find<QLabel>(page, "tipExample")->text();
    ASSERT_FALSE(example.isEmpty());
    EXPECT_TRUE(example.endsWith(QStringLiteral("\n%"))) << example.toStdString();
    // the count is of the tooltip itself, whose line break is CR LF
    EXPECT_EQ(Find<QLabel>(page, "tipCount")->text(),
              QString::number(example.size() + 1) + QStringLiteral(" / 64"));
}

TEST_F(OptionsSheetTest, HotKeysAreEnteredWithAModifierAndDuplicatesDropped)
{
    // Stored as Ctrl+Shift+F5 for Update Weather, the fourth edit, so the page must show it in
    // text form.
    Settings().SetString("System_HotKeys", "UpdateWeather", "cs 116");
    const auto sheet = Sheet();
    auto& page = static_cast<PageOptionsHotKeys&>(Show(*sheet, "Hot Keys"));
    // Showing the Hot Keys page on its own asks the link to unregister the keys.
    EXPECT_EQ(m_link.calls, std::vector<std::string>{"unregister"});
    EXPECT_EQ(page.Edit(3)->text(), QStringLiteral("Ctrl + Shift + F5"));

    QTest::keyClick(page.Edit(0), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(page.Edit(0)->text(), QStringLiteral("Alt + Q"));
    // A key typed without a modifier is given Ctrl + Shift.
    QTest::keyClick(page.Edit(1), Qt::Key_Q);
    EXPECT_EQ(page.Edit(1)->text(), QStringLiteral("Ctrl + Shift + Q"));
    // the same combination for a later action
    QTest::keyClick(page.Edit(2), Qt::Key_Q, Qt::AltModifier);
    QTest::mouseClick(Find<QPushButton>(page, "clearUpdateWeather"), Qt::LeftButton);
    EXPECT_EQ(page.Edit(3)->text(), QStringLiteral("None"));
    // On apply, the later duplicate is dropped: Lock Desklet, typed as Alt + Q like Open, is
    // stored empty and its edit then shows None.
    sheet->ApplyPages();

    EXPECT_EQ(Setting("System_HotKeys", "Open"), "a 81");
    EXPECT_EQ(Setting("System_HotKeys", "Reminder"), "cs 81");
    EXPECT_EQ(Setting("System_HotKeys", "LockDesklet"), "");
    EXPECT_EQ(Setting("System_HotKeys", "UpdateWeather"), "");
    EXPECT_EQ(page.Edit(2)->text(), QStringLiteral("None"));
    // The keys are registered again only after storing, so the link reads the new values.
    EXPECT_EQ(m_link.calls.back(), "register a 81|cs 81");

    // Reset goes back to the stored value; Cancel registers the stored keys again
    QTest::keyClick(page.Edit(0), Qt::Key_F2, Qt::ControlModifier);
    // Reset restores the value ApplyPages stored, not the Ctrl + F2 typed just before.
    QTest::mouseClick(Find<QPushButton>(page, "resetOpen"), Qt::LeftButton);
    EXPECT_EQ(page.Edit(0)->text(), QStringLiteral("Alt + Q"));
    QTest::keyClick(page.Edit(1), Qt::Key_F2, Qt::ControlModifier);
    m_link.calls.clear();
    // Cancel registers the stored keys again and ignores the Ctrl + F2 left in the Reminder edit.
    sheet->reject();
    EXPECT_EQ(m_link.calls, std::vector<std::string>{"register a 81|cs 81"});
}

TEST_F(OptionsSheetTest, WhereTheDesktopAllowsNoHotKeysThePageSaysSoAndStillStoresThem)
{
    const auto sheet = Sheet();
    EXPECT_FALSE(
        Find<QLabel>(Show(*sheet, "Hot Keys"), "hotKeysUnavailable")->isVisibleTo(sheet.get()));
    // Without global hot keys the page shows its notice, yet a typed key is still stored on OK.
    m_link.hotKeys = false;
    const auto without = Sheet();
    auto& page = static_cast<PageOptionsHotKeys&>(Show(*without, "Hot Keys"));
    EXPECT_TRUE(Find<QLabel>(page, "hotKeysUnavailable")->isVisibleTo(without.get()));
    EXPECT_FALSE(Find<QLabel>(page, "hotKeysByDesktop")->isVisibleTo(without.get()));
    QTest::keyClick(page.Edit(0), Qt::Key_O, Qt::ControlModifier);
    without->accept();
    EXPECT_EQ(Setting("System_HotKeys", "Open"), "c 79");

    // Where the desktop holds them, the page says where they are set.
    m_link.hotKeys = m_link.byDesktop = true;
    const auto portal = Sheet();
    OptionsPage& byDesktop = Show(*portal, "Hot Keys");
    EXPECT_TRUE(Find<QLabel>(byDesktop, "hotKeysByDesktop")->isVisibleTo(portal.get()));
    EXPECT_FALSE(Find<QLabel>(byDesktop, "hotKeysUnavailable")->isVisibleTo(portal.get()));
}

TEST_F(OptionsSheetTest, WithoutTranslucentWindowsTheDeskletHotKeyIsDisabled)
{
    // Only the Lock Desklet row is disabled; the other hot keys stay usable.
    m_link.layered = false;
    const auto sheet = Sheet();
    OptionsPage& page = Show(*sheet, "Hot Keys");
    EXPECT_FALSE(Find<QWidget>(page, "LockDesklet")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(page, "resetLockDesklet")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(page, "clearLockDesklet")->isEnabled());
    EXPECT_TRUE(Find<QWidget>(page, "Open")->isEnabled());
}

TEST_F(OptionsSheetTest, GeneralPageSetsTheLoginEntryAndShowsTheOnlineStatus)
{
    // The box starts from what the link reports, not from a stored setting.
    m_link.runsAtLogin = true;
    const auto sheet = Sheet();
    OptionsPage& page = Show(*sheet, "General");
    auto* login = Find<QCheckBox>(page, "runAtLogin");
    EXPECT_TRUE(login->isChecked());
    EXPECT_EQ(login->toolTip(), QStringLiteral("Run Daybrook minimized when you log in"));
    EXPECT_TRUE(Find<QLabel>(page, "onlineStatus")->text().startsWith("Online Status: O"));
    login->setChecked(false);
    sheet->accept();
    // Only the changed login entry reaches the link. No other page shown here calls it on OK.
    EXPECT_EQ(m_link.calls, std::vector<std::string>{"login off"});
}

TEST_F(OptionsSheetTest, CalendarPageChoosesTheHolidaysAndTheFirstDayOfTheWeek)
{
    // Stored as country and region joined by a hyphen.
    Settings().SetString("Calendar", "Holidays", "DE-BY");
    const auto sheet = Sheet();
    OptionsPage& page = Show(*sheet, "Calendar");
    auto* country = Find<QComboBox>(page, "holidayCountry");
    auto* region = Find<QComboBox>(page, "holidayRegion");
    auto* weekday = Find<QComboBox>(page, "firstWeekday");
    EXPECT_EQ(country->currentText(), QStringLiteral("Germany"));
    EXPECT_EQ(region->currentText(), QStringLiteral("Bayern"));
    EXPECT_EQ(region->count(), 17);        // the whole country and the sixteen states
    EXPECT_EQ(weekday->currentIndex(), 0); // the locale's day

    // Another country offers its own regions, starting from the whole country.
    country->setCurrentIndex(country->findData(QStringLiteral("FR")));
    // Changing the country refills the region list and starts it at the whole country.
    EXPECT_EQ(region->currentText(), QStringLiteral("Whole country"));
    EXPECT_EQ(region->itemText(1), QStringLiteral("Alsace-Moselle"));
    region->setCurrentIndex(1);
    weekday->setCurrentIndex(weekday->findText(QStringLiteral("Monday")));
    sheet->accept();
    // The stored form is the FR country with the AM region. Monday is stored as 1.
    EXPECT_EQ(Setting("Calendar", "Holidays"), "FR-AM");
    EXPECT_EQ(Setting("Calendar", "FirstDay"), "1");

    const auto again = Sheet();
    OptionsPage& none = Show(*again, "Calendar");
    // Index 0 means no country: the region list is disabled and "none" is stored.
    Find<QComboBox>(none, "holidayCountry")->setCurrentIndex(0);
    EXPECT_FALSE(Find<QComboBox>(none, "holidayRegion")->isEnabled());
    again->accept();
    EXPECT_EQ(Setting("Calendar", "Holidays"), "none");
}

TEST_F(OptionsSheetTest, WithoutTheDesktopLinkThePagesStillStoreTheirSettings)
{
    OptionsContext context = Context();
    // Without a link, the login box is disabled, but the Desklet and Hot Keys pages still store
    // what was set.
    context.desktop = nullptr;
    const auto sheet = OptionsFeature::MakeSheet(context, nullptr);
    EXPECT_FALSE(Find<QCheckBox>(Show(*sheet, "General"), "runAtLogin")->isEnabled());
    Find<QSlider>(Show(*sheet, "Desklet"), "translucency")->setValue(55);
    QTest::keyClick(static_cast<PageOptionsHotKeys&>(Show(*sheet, "Hot Keys")).Edit(0), Qt::Key_O,
                    Qt::ControlModifier);
    sheet->accept();
    EXPECT_EQ(Setting("Desklet", "Translucency"), "55");
    EXPECT_EQ(Setting("System_HotKeys", "Open"), "c 79");
}

TEST_F(OptionsSheetTest, TrayPagesShowOrHideTheIconAndStoreTheLines)
{
    test::TestFrame frame(Services());
    TrayIcon* tray = frame->Tray();
    ASSERT_TRUE(tray->IsShown());
    const auto sheet = Sheet(&frame.Context(), tray);
    // the tray's own limit on its tooltip: this one shows balloons
    EXPECT_EQ(Find<QLabel>(Show(*sheet, "Tray Icon::Tray Tips"), "tipCount")->text(),
              QStringLiteral("0 / 128"));
    OptionsPage& icon = Show(*sheet, "Tray Icon");
    // Unchecking this hides the frame's own tray as soon as the sheet is accepted.
    Find<QCheckBox>(icon, "enabled")->setChecked(false);
    OptionsPage& info = Show(*sheet, "Tray Icon::Tray Info");
    EXPECT_EQ(Find<QComboBox>(info, "info1")->currentText(), QStringLiteral("Temperature"));
    EXPECT_EQ(Find<QComboBox>(info, "info2")->currentText(), QStringLiteral("None"));
    Find<QComboBox>(info, "info2")->setCurrentText("Wind Speed");
    sheet->accept();
    EXPECT_FALSE(tray->IsShown());
    const SettingsStore& settings = frame.Context().settings;
    EXPECT_EQ(settings.GetString("TrayIcon", "Enabled"), "0");
    // Info2 holds the stored value of the Wind Speed choice.
    EXPECT_EQ(settings.GetString("TrayIcon", "Info2"), "9");
    // The info colour is written too, though the test never touched it, because the page was
    // shown.
    EXPECT_EQ(settings.GetString("TrayIcon", "rgbInfo1"), "0");
}

} // namespace
} // namespace daybrook

namespace daybrook {
namespace {

// A page with no widgets that records its caption when applied, to show which pages ApplyPages
// reaches.
class PlainPage : public OptionsPage {
public:
    explicit PlainPage(const QString& caption, std::vector<QString>* applied = nullptr)
        : OptionsPage(caption), m_applied(applied)
    {
    }
    void Apply() override
    {
        if (m_applied)
            m_applied->push_back(Caption());
    }

private:
    // Not owned by the page. When null, Apply records nothing.
    std::vector<QString>* m_applied;
};

TEST(OptionsSheetTreeTest, CaptionPathsBuildTheTreeAndAnItemWithoutPageShowsItsFirstChild)
{
    std::vector<QString> applied;
    OptionsSheet sheet(QStringLiteral("Test"));
    sheet.AddPage(new PlainPage(QStringLiteral("Group::First"), &applied));
    // The escaped "\::" stays a literal "::" instead of splitting the path, so this page gets its
    // own top-level item.
    sheet.AddPage(new PlainPage(QStringLiteral("Ratio 1\\::2"), &applied));
    sheet.AddPage(new PlainPage(QStringLiteral("Group::Second"), &applied));
    QTreeWidget* tree = sheet.Tree();
    // Both Group pages share one top-level item, so there are two items in all.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* group = tree->topLevelItem(0);
    EXPECT_EQ(group->text(0), QStringLiteral("Group"));
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(group->child(1)->text(0), QStringLiteral("Second"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Ratio 1::2"));

    tree->setCurrentItem(group->child(1));
    EXPECT_EQ(sheet.ActiveIndex(), 2);
    tree->setCurrentItem(group);
    // Group has no page of its own, so choosing it shows its first child, page 0.
    EXPECT_EQ(sheet.ActiveIndex(), 0);
    // the page in the middle was never shown, so it has nothing to apply
    sheet.ApplyPages();
    EXPECT_EQ(applied, (std::vector<QString>{"Group::First", "Group::Second"}));
}

TEST(HotKeyEditTest, KeysBecomeVirtualKeyCodes)
{
    // Digits and letters give their character codes, e.g. 7 → 55 and Q → 81. Shift + ! gives 49,
    // the code of the unshifted key. Keypad keys have their own codes, e.g. 3 → 99. An unknown key
    // gives 0.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_Q, Qt::NoModifier, 81},         {Qt::Key_7, Qt::NoModifier, 55},
        {Qt::Key_F5, Qt::NoModifier, 116},       {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_3, Qt::KeypadModifier, 99},     {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49}, {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Home, Qt::NoModifier, 36},      {Qt::Key_Comma, Qt::NoModifier, 188},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    // VirtualKey is static, so the mapping is checked without any widget or key event.
    for (const auto& c : cases)
        EXPECT_EQ(HotKeyEdit::VirtualKey(c.key, c.modifiers), c.code) << c.key;

    HotKeyEdit edit;
    QTest::keyClick(&edit, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    // Stored as modifier letters, then the code: c for Ctrl, s for Shift, a for Alt.
    EXPECT_EQ(HotKeyText::Store(edit.Value()), "cs 116");
    QTest::keyClick(&edit, Qt::Key_Shift, Qt::ShiftModifier); // a modifier alone changes nothing
    EXPECT_EQ(HotKeyText::Store(edit.Value()), "cs 116");
    // Backspace clears the combination: it is shown as None and stored empty.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("None"));
    EXPECT_EQ(HotKeyText::Store(edit.Value()), "");
}

} // namespace
} // namespace daybrook
