// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "base/TextReplace.h"
#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/desktop/DeskletWindow.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/ViewNavigation.h"
#include "gui/platform/TrayIcon.h"
#include "gui/weather/LocationDialog.h"
#include "gui/weather/ViewWeather.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// The fixture's weather is of Friday 5 October 2007; its condition is "Partly Cloudy &amp;
// Breezy", as the service writes "&" in XML.
class WeatherTextsTest : public test::GuiTest {
protected:
    WeatherTextsTest() : m_clock(2007, 10, 5, 22, 0)
    {
        StoreSettings([this](SettingsStore& settings) {
            settings.SetString("Desklet", "AutoHide", "0");
            // Nothing here may reach a real weather service.
            settings.SetString("Weather", "Host", "http://127.0.0.1:1");
            m_cacheFolder = CacheFolder(settings);
        });
        CopyTestData(std::string(DAYBROOK_PROGRAM_DIR) + "/current.wmt", "current.wmt");
    }

    // The fixture's current conditions with texts replaced, as the cache file of a last run.
    void InstallConditions(const std::vector<std::pair<std::string, std::string>>& changes)
    {
        // InstallConditions must run before Start, because the app reads this cache file when it
        // starts. The ASSERT macros here return from this helper only, not from the test that
        // called it, so a failed step here lets the test go on.
        std::string xml;
        ASSERT_TRUE(ReadFile(std::string(DAYBROOK_TEST_DATA) + "/weather/current.xml", xml));
        for (const auto& [from, to] : changes) {
            // Each `from` text must occur in the fixture file. A replacement that matched nothing
            // would leave the original text in place, and the test would then check the wrong
            // thing; the failure message names the text that was not found.
            ASSERT_NE(xml.find(from), std::string::npos) << from;
            ReplaceAll(xml, from, to);
        }
        // The code adds "Current.xml" to m_cacheFolder with no "/" between them, so it relies on
        // CacheFolder returning a path that already ends in a separator.
        ASSERT_TRUE(CreateFolderPath(m_cacheFolder));
        ASSERT_TRUE(WriteFileAtomic(m_cacheFolder + "Current.xml", xml));
    }

    // Builds a new app from the settings and cache written so far, and returns its main window.
    // EXPECT is used rather than ASSERT because this function returns a reference.
    MainWindow& Start()
    {
        m_app = std::make_unique<DaybrookApp>(UniqueInstanceName(), Services());
        EXPECT_EQ(m_app->Start({}), DaybrookApp::kStarted);
        // Runs the events posted while the app started, so the labels hold their texts before the
        // test reads them.
        QCoreApplication::processEvents();
        return *m_app->Frame();
    }

    // Searches only top-level widgets and returns the first DeskletWindow it finds, or nullptr.
    // Callers ASSERT on the result before they use it.
    static DeskletWindow* Desklet()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* desklet = qobject_cast<DeskletWindow*>(widget))
                return desklet;
        }
        return nullptr;
    }

    // findChild searches all descendants by object name, not only direct children. A missing label
    // is recorded as a non-fatal failure, and nullptr is returned.
    static QLabel* Label(QWidget* parent, const char* name)
    {
        auto* label = parent->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }

    // A label's text as one line: an elided text may be laid out on two.
    static QString Shown(QLabel* label) { return label->text().replace('\n', ' '); }

    test::FixedClock m_clock;
    std::string m_cacheFolder; // the weather cache folder of the stored settings
    // Members are destroyed in reverse order, so the app goes before m_clock. The app therefore
    // sees the fixed clock until it is gone.
    std::unique_ptr<DaybrookApp> m_app;
};

TEST_F(WeatherTextsTest, AmpersandShowsAsOneCharacterInEveryDisplay)
{
    // In the XML these are entities. After unescaping, the place becomes "Port of Spain & Co" and
    // the alert becomes "Flood Watch <b>now", so one entity and one piece of markup each reach
    // every display.
    InstallConditions({{"<dnam>New York, NY</dnam>", "<dnam>Port of Spain &amp; Co</dnam>"},
                       {"<t>Flood Watch until 6 AM</t>", "<t>Flood Watch &lt;b&gt;now</t>"}});
    MainWindow& frame = Start();
    const QString condition = QStringLiteral("Partly Cloudy & Breezy");

    ViewNavigation* panel = frame.Navigation();
    EXPECT_EQ(Shown(Label(panel, "condition")), condition);
    // Qt::PlainText is checked because a label in Qt::AutoText would guess rich text and format
    // the "<b>" in the alert.
    EXPECT_EQ(Label(panel, "condition")->textFormat(), Qt::PlainText);
    // Markup in an answer shows as text, never as formatting.
    EXPECT_EQ(Shown(Label(panel, "alert")), QStringLiteral("Flood Watch <b>now"));
    EXPECT_EQ(Label(panel, "alert")->textFormat(), Qt::PlainText);

    EXPECT_EQ(Label(&frame, "locationPane")->text(), QStringLiteral("Port of Spain & Co"));
    // The tray tooltip puts the condition on its last line, after a newline, so only its ending is
    // compared.
    EXPECT_TRUE(frame.Tray()->Tooltip().endsWith(QStringLiteral("\n") + condition))
        << frame.Tray()->Tooltip().toStdString();

    DeskletWindow* desklet = Desklet();
    ASSERT_NE(desklet, nullptr);
    EXPECT_EQ(Shown(Label(desklet, "condition")), condition);
    EXPECT_EQ(Label(desklet, "location")->text(), QStringLiteral("Port of Spain & Co"));

    // The current-conditions page is HTML: the entity still renders as "&".
    frame.ShowView(ViewId::Weather);
    QCoreApplication::processEvents();
    auto* weather = static_cast<ViewWeather*>(frame.View(ViewId::Weather));
    // toPlainText gives the rendered text. An "&amp;" left in it would mean the text had been
    // escaped twice, and the alert's "<b>" must show as characters.
    const QString page = weather->Browser()->toPlainText();
    EXPECT_TRUE(page.contains(condition)) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("&amp;")));
    EXPECT_TRUE(page.contains(QStringLiteral("Flood Watch <b>now")));
}

TEST_F(WeatherTextsTest, LongTextsAreElidedWithTheFullTextInTheToolTip)
{
    // A 200-character name of wide letters, far wider than any label could show in full.
    const std::string place(200, 'W');
    const std::string condition = "Thunderstorms with heavy rain, hail and damaging winds "
                                  "moving east across the whole of the county tonight";
    InstallConditions({{"<dnam>New York, NY</dnam>", "<dnam>" + place + "</dnam>"},
                       {"<t>Partly Cloudy &amp; Breezy</t>", "<t>" + condition + "</t>"}});
    MainWindow& frame = Start();
    // The minimum width is taken right after start. It is checked below to be under 1000, so the
    // long place name must not widen the window.
    const int windowWidth = frame.minimumSizeHint().width();

    ViewNavigation* panel = frame.Navigation();
    QLabel* shown = Label(panel, "condition");
    // An elided text ends with U+2026, the horizontal ellipsis. The condition label may wrap onto
    // at most two lines, so there is at most one newline.
    EXPECT_TRUE(shown->text().endsWith(QChar(0x2026))) << shown->text().toStdString();
    EXPECT_LE(shown->text().count('\n'), 1);
    EXPECT_EQ(shown->toolTip().toStdString(), condition);
    EXPECT_LE(shown->width(), panel->width());
    // Each laid-out line must fit in the label's own width, measured with the label's font.
    for (const QString& line : shown->text().split('\n'))
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(line), shown->width());

    // The 200-character place name: elided in the status bar, which keeps its width, and in
    // the desklet.
    QLabel* pane = Label(&frame, "locationPane");
    EXPECT_TRUE(pane->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(pane->toolTip().toStdString(), place);
    // The status-bar pane stays narrow: its size hint does not follow the length of the text.
    EXPECT_LT(pane->sizeHint().width(), 400);
    EXPECT_LT(windowWidth, 1000);

    DeskletWindow* desklet = Desklet();
    ASSERT_NE(desklet, nullptr);
    QLabel* location = Label(desklet, "location");
    EXPECT_TRUE(location->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(location->toolTip().toStdString(), place);
    EXPECT_LE(location->fontMetrics().horizontalAdvance(location->text()), location->width());
}

TEST_F(WeatherTextsTest, RightToLeftPlaceNamesShowUnbroken)
{
    // "Tel Aviv" in Hebrew and "Cairo" in Arabic (with a vowel mark), as a search answer and
    // the current place.
    const std::string hebrew = "\xD7\xAA\xD7\x9C \xD7\x90\xD7\x91\xD7\x99\xD7\x91";
    const std::string arabic = "\xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD9\x90\xD8\xB1\xD8\xA9";
    // Writes the cached answer of a location search with two matches. The second has an escaped
    // "&", which the dialog must show as one character.
    ASSERT_TRUE(CreateFolderPath(m_cacheFolder));
    ASSERT_TRUE(WriteFileAtomic(m_cacheFolder + "Location.xml",
                                "<search ver=\"2.0\"><loc id=\"ISXX0026\" type=\"1\">" + hebrew +
                                    ", Israel</loc><loc id=\"EGXX0004\" type=\"1\">" + arabic +
                                    " &amp; Giza, Egypt</loc></search>"));
    InstallConditions({{"<dnam>New York, NY</dnam>", "<dnam>" + arabic + ", Egypt</dnam>"}});
    MainWindow& frame = Start();
    // The name is compared as UTF-8 bytes, so the exact sequence of characters, vowel mark
    // included, must survive and not only its look.
    EXPECT_EQ(Label(&frame, "locationPane")->text().toStdString(), arabic + ", Egypt");

    QStringList entries;
    // The script copies every row of the dialog's "matches" list and then cancels. It is cleared
    // after the trigger, so later dialogs in the test are not scripted.
    m_prompter.dialogScript = [&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("matches"));
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text();
        return 0; // cancelled
    };
    // If setLocation opens no dialog, the script never runs, entries stays empty, and the size
    // check below fails.
    test::Trigger(frame, "setLocation");
    m_prompter.dialogScript = nullptr;
    // ASSERT rather than EXPECT, because both entries are indexed below.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toStdString(), hebrew + ", Israel");
    EXPECT_EQ(entries[1].toStdString(), arabic + " & Giza, Egypt");
}

} // namespace
} // namespace daybrook
