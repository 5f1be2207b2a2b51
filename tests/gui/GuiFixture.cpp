// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "GuiFixture.h"

#include "base/DataFolderFiles.h"
#include "base/SettingsStore.h"
#include "gui/app/FeatureList.h"
#include "gui/app/Translations.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QUuid>
#include <filesystem>

namespace daybrook::test {

namespace {
// The steps DaybrookApp runs before its features start.
void CreateAndOpen(ProcessObjects& objects)
{
    objects.CreateSettings({});
    objects.CreateObjects();
    // The database file is made before it is opened; EXPECT rather than ASSERT reports a failure
    // and lets construction carry on.
    EXPECT_TRUE(objects.CreateDatabaseFile()) << "the database could not be made";
    EXPECT_TRUE(objects.OpenDatabase()) << "the database could not be opened";
}

// The steps DaybrookApp runs after its features started.
void Load(ProcessObjects& objects)
{
    objects.LoadSpecialEvents();
    // A list that fails to read is reported, and the remaining lists are still loaded.
    EXPECT_TRUE(objects.LoadReminders()) << "the reminders could not be read";
    EXPECT_TRUE(objects.LoadTodoList()) << "the todo list could not be read";
    objects.LoadThemes();
}
} // namespace

Prompter::Answer ScriptedPrompter::Ask(QWidget* parent, const QString& text, const QString& caption,
                                       Buttons, Icon)
{
    // Every question is recorded with the objectName of the asking widget's top-level window, or
    // an empty name when no parent is given.
    asked.push_back({text, caption, parent ? parent->window()->objectName() : QString()});
    // Queued answers are used in order; once the queue is empty, every further question gets
    // Cancel.
    if (answers.empty())
        return Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompter::OpenFile(QWidget*, const QString& title, const QString& folder,
                                   const QStringList& filters, int& filterIndex)
{
    // Records what the file dialog was asked to show and hands back the scripted filter index and
    // file.
    fileTitle = title;
    fileFolder = folder;
    fileFilters = filters;
    filterIndex = chosenFilter;
    return chosenFile;
}

int ScriptedPrompter::RunDialog(QDialog& dialog)
{
    // Without a script, every dialog counts as rejected and the dialog itself is never run.
    return dialogScript ? dialogScript(dialog) : static_cast<int>(QDialog::Rejected);
}

bool RecordingShell::Open(const QString& addressOrPath)
{
    // An empty address is refused and not recorded.
    if (addressOrPath.isEmpty())
        return false;
    opened << addressOrPath;
    return true;
}

TestObjects::TestObjects(DesktopServices& services) : m_objects(services)
{
    // Both stages run back to back, with no features started in between.
    CreateAndOpen(m_objects);
    Load(m_objects);
}

TestObjects::~TestObjects() = default;

TestFrame::TestFrame(DesktopServices& services) : m_objects(services)
{
    CreateAndOpen(m_objects);
    // Features are made from the context and started before the lists load, the order the two
    // helpers above describe.
    m_features = MakeFeatures(m_objects.Context());
    for (const auto& feature : m_features)
        feature->Start();
    Load(m_objects);
    // MainWindow gets raw pointers while m_features keeps ownership, so the features must outlive
    // m_frame, as the destructor's order ensures.
    std::vector<Feature*> features;
    for (const auto& feature : m_features)
        features.push_back(feature.get());
    m_frame = std::make_unique<MainWindow>(m_objects.Context(), features);
}

TestFrame::~TestFrame()
{
    // As the program ends: the window before the features it was attached to, the last save,
    // then the features before the objects they were handed.
    m_frame.reset();
    m_objects.Save();
    m_features.clear();
    m_objects.Shutdown();
}

GuiTest::GuiTest()
{
    // Every GUI test starts with bldc.wcd copied from the program folder into the sandbox's
    // program folder.
    CopyTestData(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd", "bldc.wcd");
}

GuiTest::~GuiTest()
{
    // The objects are reset here, before the remaining members are destroyed.
    m_objects.reset();
}

AppContext& GuiTest::Objects()
{
    // Made lazily on first use, so StoreSettings can still write settings that these objects then
    // load.
    if (!m_objects)
        m_objects = std::make_unique<TestObjects>(Services());
    return m_objects->Context();
}

void GuiTest::StoreSettings(const std::function<void(SettingsStore&)>& change)
{
    ASSERT_EQ(m_objects, nullptr) << "the objects' settings store would write over the change";
    SettingsStore settings;
    change(settings);
    // Flushed to disk so that objects made later read the change.
    ASSERT_TRUE(settings.Flush());
}

void GuiTest::CopyTestData(const std::string& from, const std::string& to)
{
    // Relative sources come from the test data folder and relative targets from the sandbox's
    // program folder; absolute paths pass through unchanged, e.g. "weather/current.xml" becomes
    // DAYBROOK_TEST_DATA/weather/current.xml.
    const std::string source =
        from.starts_with('/') ? from : std::string(DAYBROOK_TEST_DATA) + "/" + from;
    const std::string target = to.starts_with('/') ? to : m_sandbox.Program().File(to);
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    ASSERT_TRUE(CopyFileReplacing(source, target)) << source << " -> " << target;
}

void GuiTest::InstallCurrentConditions()
{
    // The folder the settings name; when the objects are not made yet, the folder chosen now is
    // stored for them.
    std::unique_ptr<SettingsStore> stored;
    SettingsStore& settings =
        m_objects ? m_objects->Context().settings : *(stored = std::make_unique<SettingsStore>());
    CopyTestData("weather/current.xml", CacheFolder(settings) + "Current.xml");
    // Only a store made here is flushed; the objects' own store is left alone.
    if (stored) {
        ASSERT_TRUE(stored->Flush());
    }
}

QString GuiTest::UniqueInstanceName()
{
    // A fresh UUID on each call keeps the instance names of separate tests apart.
    return QStringLiteral("daybrook-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

InGerman::InGerman()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QLocale() now returns the German default that was just set.
    m_installed = InstallTranslations(*QCoreApplication::instance(), QLocale());
}

InGerman::~InGerman()
{
    // Every QTranslator child of the application is removed and deleted, including ones installed
    // elsewhere, and then the C locale becomes the default again.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}

bool Trigger(const QObject& root, const char* name)
{
    // findChild searches the whole tree below root by objectName.
    QAction* action = root.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << "no action " << name;
    if (!action)
        return false;
    // A disabled action is reported and not triggered, so the return value tells whether trigger
    // ran.
    EXPECT_TRUE(action->isEnabled()) << name << " is disabled";
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

} // namespace daybrook::test
