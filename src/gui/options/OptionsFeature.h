// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"
#include "gui/options/OptionsContext.h"

#include <QCoreApplication>
#include <memory>

class QWidget;

namespace daybrook {

struct AppContext;
class FeatureHost;
class OptionsSheet;

// The "Options" sheet (F9): every setting not edited in place, on nine pages.
class OptionsFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(OptionsFeature)

public:
    // desktop: the desktop feature's side of the pages (may be null: the desktop controls are
    // disabled); it lives as long as this feature.
    OptionsFeature(AppContext& context, DesktopLink* desktop);

    void Attach(FeatureHost& frame) override;
    void Detach() override;

    void CreateActions(QWidget& owner) override;

    // The sheet with its nine pages in tree order, each page having read its settings. Whether
    // balloons can be shown (the default of the "Balloon" settings) is asked here, of the
    // context's tray and the desktop's notification service.
    static std::unique_ptr<OptionsSheet> MakeSheet(const OptionsContext& context, QWidget* parent);
    // What the pages use when the sheet is run from frame.
    OptionsContext ContextFor(FeatureHost& frame) const;

private:
    // "Options...": the options sheet, its settings flushed when accepted.
    void OpenOptions();
    AppContext& m_context;
    DesktopLink* m_desktop;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
