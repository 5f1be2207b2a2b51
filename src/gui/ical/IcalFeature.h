// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>

namespace daybrook {

struct AppContext;
class FeatureHost;

// "Import iCalendar..." and "Export iCalendar..." of the File menu: a file dialog, the
// transfer, then the report dialog. The import goes through the stores, whose announcements
// bring the new items into every view.
class IcalFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(IcalFeature)

public:
    explicit IcalFeature(AppContext& context);

    void Attach(FeatureHost& frame) override { m_frame = &frame; }
    void Detach() override { m_frame = nullptr; }

    void CreateActions(QWidget& owner) override;

private:
    void Import();
    void Export();

    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
