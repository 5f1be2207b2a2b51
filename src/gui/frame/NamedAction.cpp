// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/frame/NamedAction.h"

#include <QAction>

namespace daybrook {

// The action is owned by owner. A status tip and shortcuts are set only when given, and the
// shortcut is hidden in context menus.
QAction* NamedAction(QObject* owner, const char* name, const QString& text, const QString& prompt,
                     const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    if (!prompt.isEmpty())
        action->setStatusTip(prompt);
    if (!keys.isEmpty())
        action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(false);
    return action;
}

QAction* FindAction(const QObject& owner, const QString& name)
{
    // findChild searches recursively; when several actions share the name, one of them is
    // returned.
    return owner.findChild<QAction*>(name);
}

} // namespace daybrook
