#include "base/CommandIds.h"
#include "gui/GuiFixture.h"
#include "gui/app/FeatureList.h"
#include "gui/desktop/DesktopFeature.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// A feature that claims the desklet command and counts its attachments.
class RecordingFeature : public Feature {
public:
    std::vector<int> Commands() const override { return {cmd::kShowDesklet}; }
    void RunCommand(int command) override { commands.push_back(command); }
    void Attach(MainWindow&) override { ++attached; }
    void Detach() override { ++detached; }

    std::vector<int> commands;
    int attached = 0;
    int detached = 0;
};

class FeatureWiringTest : public test::GuiTest {};

TEST_F(FeatureWiringTest, AFeatureGetsItsCommandsAndUnclaimedCommandsAreGreyed)
{
    AppContext& context = Objects();
    std::vector<std::unique_ptr<Feature>> features = MakeFeatures(context);
    RecordingFeature recorder;
    std::vector<Feature*> pointers;
    // Every feature but the desktop one, so that nobody claims the desklet command.
    for (const auto& feature : features) {
        if (!dynamic_cast<DesktopFeature*>(feature.get()))
            pointers.push_back(feature.get());
    }
    {
        MainWindow plain(context, pointers);
        EXPECT_FALSE(plain.Action(cmd::kShowDesklet)->isEnabled());
        EXPECT_TRUE(plain.Action(cmd::kUpdateWeather)->isEnabled());
    }
    pointers.push_back(&recorder);
    {
        MainWindow frame(context, pointers);
        EXPECT_EQ(recorder.attached, 1);
        ASSERT_TRUE(frame.Action(cmd::kShowDesklet)->isEnabled());
        frame.Action(cmd::kShowDesklet)->trigger(); // the menu item
        frame.RunCommand(cmd::kShowDesklet);        // the tray's item and the hot key
        EXPECT_EQ(recorder.commands, (std::vector{cmd::kShowDesklet, cmd::kShowDesklet}));
    }
    EXPECT_EQ(recorder.detached, 1);
}

} // namespace
} // namespace daybrook
