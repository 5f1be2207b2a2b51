// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>

class QAction;

namespace daybrook {

struct AppContext;
class FeatureHost;

// Undo and redo of the user's changes: the Edit menu's "Undo ..." and "Redo ..." items, which
// name the step they take back or make again, with Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y.
class UndoFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(UndoFeature)

public:
    explicit UndoFeature(AppContext& context);

    void CreateActions(QWidget& owner) override;
    void Attach(FeatureHost& frame) override;
    void Started() override;
    void Detach() override;

private:
    void UpdateActions();

    AppContext& m_context;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
