// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/GuiFixture.h"
#include "gui/app/FeatureList.h"
#include "gui/desktop/DesktopFeature.h"
#include "gui/frame/NamedAction.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

// A feature that makes the desklet's action and counts its triggers and attachments.
class RecordingFeature : public Feature {
public:
    void CreateActions(QWidget& owner) override
    {
        QAction* action = NamedAction(&owner, "showDesklet", QStringLiteral("Show &Desklet"));
        QObject::connect(action, &QAction::triggered, [this] { ++triggered; });
    }
    void Attach(FeatureHost&) override { ++attached; }
    void Detach() override { ++detached; }

    int triggered = 0;
    int attached = 0;
    int detached = 0;
};

// The items of the menu bar's menu titled title, by action name.
QStringList MenuItems(MainWindow& frame, const QString& title)
{
    QStringList names;
    for (QAction* menu : frame.menuBar()->actions()) {
        if (menu->text() != title)
            continue;
        for (QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator())
                names << item->objectName();
        }
    }
    return names;
}

class FeatureWiringTest : public test::GuiTest {};

TEST_F(FeatureWiringTest, AFeaturesActionsTakeTheirPlacesInTheMenusAndRunItsSlots)
{
    AppContext& context = Objects();
    std::vector<std::unique_ptr<Feature>> features = MakeFeatures(context);
    RecordingFeature recorder;
    std::vector<Feature*> pointers;
    // Every feature but the desktop one, so that nobody makes the desklet's actions.
    for (const auto& feature : features) {
        if (!dynamic_cast<DesktopFeature*>(feature.get()))
            pointers.push_back(feature.get());
    }
    {
        MainWindow plain(context, pointers);
        EXPECT_EQ(plain.Action("showDesklet"), nullptr);
        EXPECT_EQ(MenuItems(plain, QStringLiteral("&Tools")),
                  (QStringList{"options", "editEvents"}));
    }
    pointers.push_back(&recorder);
    {
        MainWindow frame(context, pointers);
        EXPECT_EQ(recorder.attached, 1);
        EXPECT_EQ(MenuItems(frame, QStringLiteral("&Tools")),
                  (QStringList{"options", "editEvents", "showDesklet"}));
        // Without the desktop feature there is no tray icon to close or minimise into.
        EXPECT_EQ(frame.Tray(), nullptr);
        ASSERT_TRUE(test::Trigger(frame, "showDesklet"));
        EXPECT_EQ(recorder.triggered, 1);
    }
    EXPECT_EQ(recorder.detached, 1);
}

} // namespace
} // namespace daybrook
