// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>

namespace daybrook {

struct AppContext;

// "Load Theme..." (Ctrl+T): a theme or a theme pack chosen from a file, put in force for the
// month the calendar shows.
class ThemeFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(ThemeFeature)

public:
    explicit ThemeFeature(AppContext& context);

    void CreateActions(QWidget& owner) override;
    void Attach(FeatureHost& frame) override { m_frame = &frame; }
    void Detach() override { m_frame = nullptr; }

    void OpenTheme();

private:
    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
