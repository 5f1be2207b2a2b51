#include "GuiFixture.h"

#include "base/DataFolderFiles.h"
#include "gui/app/FeatureList.h"
#include "gui/app/ProcessObjects.h"
#include "gui/desktop/TrayIcon.h"
#include "gui/platform/ShellOpen.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QUuid>
#include <filesystem>

namespace daybrook::test {

int ScriptedPrompter::Ask(QWidget*, const QString& text, const QString& caption, Buttons, Icon)
{
    asked.push_back({text, caption});
    if (answers.empty())
        return kCancel;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompter::OpenFile(QWidget*, const QString& title, const QString& folder,
                                   const QStringList& filters, int& filterIndex)
{
    fileTitle = title;
    fileFolder = folder;
    fileFilters = filters;
    filterIndex = chosenFilter;
    return chosenFile;
}

int ScriptedPrompter::RunDialog(QDialog& dialog)
{
    return dialogScript ? dialogScript(dialog) : static_cast<int>(QDialog::Rejected);
}

TestFrame::TestFrame()
{
    m_objects.CreateSettings({});
    m_objects.CreateThemes();
    m_features = MakeFeatures();
    for (const auto& feature : m_features)
        feature->Start(m_objects);
    std::vector<Feature*> features;
    for (const auto& feature : m_features)
        features.push_back(feature.get());
    m_frame = std::make_unique<MainWindow>(features);
}

TestFrame::~TestFrame()
{
    // As the program ends: the window before the features it was attached to, and the objects
    // the features handed over before the features themselves.
    m_frame.reset();
    m_objects.Shutdown();
}

GuiTest::GuiTest()
{
    CopyTestData(std::string(DAYBROOK_PROGRAM_DIR) + "/bldc.wcd", "bldc.wcd");
    SetPrompter(&m_prompter);
    SetShellOpenHandler([this](const QString& address) {
        m_opened << address;
        return true;
    });
    TrayIcon::SetTrayAvailability(true);
}

GuiTest::~GuiTest()
{
    ProcessObjects().Shutdown();
    TrayIcon::SetTrayAvailability(std::nullopt);
    SetShellOpenHandler({});
    SetPrompter(nullptr);
}

void GuiTest::CopyTestData(const std::string& from, const std::string& to)
{
    const std::string source =
        from.starts_with('/') ? from : std::string(DAYBROOK_TEST_DATA) + "/" + from;
    const std::string target = to.starts_with('/') ? to : m_sandbox.Program().File(to);
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    ASSERT_TRUE(CopyFileReplacing(source, target)) << source << " -> " << target;
}

void GuiTest::InstallCurrentConditions()
{
    CopyTestData("weather/current.xml", CacheFolder() + "Current.xml");
}

QString GuiTest::UniqueInstanceName()
{
    return QStringLiteral("daybrook-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace daybrook::test
