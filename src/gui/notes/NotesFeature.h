// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>

namespace daybrook {

struct AppContext;

// The daily notes' own commands: "Delete Old Notes..." and "Delete All Notes...". The notes
// themselves are edited in the calendar and the desklet.
class NotesFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(NotesFeature)

public:
    explicit NotesFeature(AppContext& context);

    void CreateActions(QWidget& owner) override;
    void Attach(FeatureHost& frame) override { m_frame = &frame; }
    void Detach() override { m_frame = nullptr; }

    // Asks, then deletes the notes before today (every note when allNotes); a failure is told.
    void DeleteNotes(bool allNotes);

private:
    AppContext& m_context;
    FeatureHost* m_frame = nullptr;
};

} // namespace daybrook
