#include "base/CommandIds.h"
#include "gui/GuiFixture.h"
#include "gui/app/FeatureList.h"
#include "gui/app/ProcessObjects.h"
#include "gui/desktop/DesktopFeature.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// A feature that claims the special-events command and listens for changed data.
class RecordingFeature : public Feature {
public:
    std::vector<int> Commands() const override { return {cmd::kShowDesklet}; }
    void RunCommand(int command) override { commands.push_back(command); }
    std::vector<int> Messages() const override { return {msg::kDataChanged}; }
    void OnMessage(int message, qintptr wParam, const QString&) override
    {
        messages.emplace_back(message, wParam);
    }
    void Attach(MainWindow&) override { ++attached; }
    void Detach() override { ++detached; }

    std::vector<int> commands;
    std::vector<std::pair<int, qintptr>> messages;
    int attached = 0;
    int detached = 0;
};

class FeatureWiringTest : public test::GuiTest {};

TEST_F(FeatureWiringTest, AFeatureGetsItsCommandsAndMessagesAndUnclaimedCommandsAreGreyed)
{
    std::vector<std::unique_ptr<Feature>> features = MakeFeatures();
    RecordingFeature recorder;
    std::vector<Feature*> pointers;
    // Every feature but the desktop one, so that nobody claims the desklet command.
    for (const auto& feature : features) {
        if (!dynamic_cast<DesktopFeature*>(feature.get()))
            pointers.push_back(feature.get());
    }
    {
        MainWindow plain(pointers);
        EXPECT_FALSE(plain.Action(cmd::kShowDesklet)->isEnabled());
        EXPECT_TRUE(plain.Action(cmd::kUpdateWeather)->isEnabled());
    }
    pointers.push_back(&recorder);
    {
        MainWindow frame(pointers);
        EXPECT_EQ(recorder.attached, 1);
        ASSERT_TRUE(frame.Action(cmd::kShowDesklet)->isEnabled());
        frame.Action(cmd::kShowDesklet)->trigger();
        PostCommand(&frame, cmd::kShowDesklet);
        PostAppMessage(&frame, msg::kDataChanged, 7);
        PostAppMessage(&frame, msg::kTodoChanged, -1); // not asked for
        QCoreApplication::processEvents();
        EXPECT_EQ(recorder.commands, (std::vector{cmd::kShowDesklet, cmd::kShowDesklet}));
        EXPECT_EQ(recorder.messages,
                  (std::vector<std::pair<int, qintptr>>{{msg::kDataChanged, 7}}));
    }
    EXPECT_EQ(recorder.detached, 1);
}

TEST(ProcessObjectsTest, ReleasesInShutdownOrderOnce)
{
    std::vector<std::string> released;
    ProcessObjects objects;
    using Slot = ProcessObjects::Slot;
    objects.Keep(Slot::Database, [&] { released.push_back("connection"); });
    objects.Keep(Slot::Desklet, [&] { released.push_back("desklet"); });
    objects.Keep(Slot::WeatherIconCache, [&] { released.push_back("icons"); });
    objects.Keep(Slot::Desklet, [&] { released.push_back("desklet menu"); });
    objects.Shutdown();
    objects.Shutdown();
    EXPECT_EQ(released,
              (std::vector<std::string>{"icons", "desklet menu", "desklet", "connection"}));
}

} // namespace
} // namespace daybrook
