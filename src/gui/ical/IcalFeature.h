// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>
#include <QStringList>

namespace daybrook {

struct AppContext;
class FeatureHost;

// "Import iCalendar..." and "Export iCalendar..." of the File menu: a file dialog, the
// transfer, then the report dialog. After an import the stores read their data again and
// announce it, so every view shows the new items.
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
    // Reads the stores that hold what an import added; returns what the user must be told
    // about a store that could not be read again.
    QStringList ReloadStores();

    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
