// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QObject;

namespace daybrook {

// A command of Daybrook as an action: a child of owner named name (its objectName, which menus,
// hot keys and tests look it up by), with its translated text, its status-bar prompt and its
// keys. A shortcut shows in the menu bar only: the tray's and the desklet's context menus list
// the same action without it.
QAction* NamedAction(QObject* owner, const char* name, const QString& text,
                     const QString& prompt = {}, const QList<QKeySequence>& keys = {});

// The action called name among owner's children (at any depth), or nullptr.
QAction* FindAction(const QObject& owner, const QString& name);

} // namespace daybrook
