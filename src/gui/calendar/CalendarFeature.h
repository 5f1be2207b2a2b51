// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>

namespace daybrook {

struct AppContext;
class FeatureHost;

// The calendar: the month view in the right pane and the Event Editor behind
// "&Edit Events...". The view listens to the stores it shows by itself.
class CalendarFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(CalendarFeature)

public:
    explicit CalendarFeature(AppContext& context);

    std::optional<ViewId> View() const override { return ViewId::Calendar; }
    AppView* CreateView(QWidget* parent) override;

    void Attach(FeatureHost& frame) override;
    void Detach() override;

    void CreateActions(QWidget& owner) override;

private:
    // "Edit Events...": the special events editor.
    void EditEvents();
    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
