// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>

namespace daybrook {

struct AppContext;

// The Help menu: the shipped user guide, the pages of the user's web site (or the guide's
// sections for them when no site is set) and the About box.
class HelpFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(HelpFeature)

public:
    explicit HelpFeature(AppContext& context);

    void CreateActions(QWidget& owner) override;
    void Attach(FeatureHost& frame) override { m_frame = &frame; }
    void Detach() override { m_frame = nullptr; }

    // path on the user's web site, else section of the shipped guide; themes also opens the
    // folder where the guide says to put themes one makes or gets.
    void OpenWebPage(const char* path, const char* section, bool themes);

private:
    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
