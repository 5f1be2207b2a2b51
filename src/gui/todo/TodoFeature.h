// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

namespace daybrook {

struct AppContext;
class ViewTodo;

// The todo list: its view in the right pane and the list's five commands. The view shows the
// shared todo model, which follows the store; the desklet shows the same model.
class TodoFeature : public Feature {
public:
    explicit TodoFeature(AppContext& context);

    std::optional<ViewId> View() const override { return ViewId::Todo; }
    AppView* CreateView(QWidget* parent) override;
    // Keeps notes still being typed when the window closes without the pane losing the focus.
    void Detach() override;

private:
    AppContext& m_context;
    ViewTodo* m_view = nullptr;
};

} // namespace daybrook
