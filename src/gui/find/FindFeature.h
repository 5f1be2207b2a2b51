// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <QCoreApplication>
#include <memory>

namespace daybrook {

struct AppContext;
struct FindMatch;
class FindDialog;
class Finder;
class FeatureHost;

// "Find..." (Ctrl+F) of the Notes menu: the find dialog over the notes, reminders, todo items
// and special events, and going to the item chosen in it.
class FindFeature : public Feature {
    Q_DECLARE_TR_FUNCTIONS(FindFeature)

public:
    explicit FindFeature(AppContext& context);
    ~FindFeature() override;

    void Attach(FeatureHost& frame) override;
    void Detach() override;

    void CreateActions(QWidget& owner) override;

    // Made at the first Find; nullptr before.
    FindDialog* Dialog() const { return m_dialog; }

private:
    // "Find...": the find dialog, made once and kept.
    void OpenFind();
    void GoTo(const FindMatch& match);
    void ReadSpecialEvents();

    AppContext& m_context;
    std::unique_ptr<Finder> m_finder;
    FeatureHost* m_frame = nullptr;
    FindDialog* m_dialog = nullptr;
};

} // namespace daybrook
