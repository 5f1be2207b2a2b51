// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/TextUndoKeys.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace daybrook {

namespace {

// The properties a date or time field keeps its one step of history in.
constexpr const char* kBeforeKey = "daybrookBeforeKey"; // the value as the key was pressed
constexpr const char* kUndoValue = "daybrookUndoValue"; // the value before the last change

bool IsUndoKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Backspace && key.modifiers() == Qt::AltModifier;
}

} // namespace

QObject* TextUndoKeys::UndoTarget(QObject* object)
{
    if (auto* line = qobject_cast<QLineEdit*>(object))
        return line->isReadOnly() ? nullptr : line;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
        return plain->isReadOnly() ? nullptr : plain;
    if (auto* rich = qobject_cast<QTextEdit*>(object))
        return rich->isReadOnly() ? nullptr : rich;
    // Combo boxes and spin boxes hand their keys to the line edit inside them
    // directly, past the application's filters: the undo goes to that line edit.
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(object))
        return spin->isReadOnly() ? nullptr : spin->findChild<QLineEdit*>();
    return nullptr;
}

bool TextUndoKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool undoKey = pressed == QKeySequence(QStringLiteral("Ctrl+Z")) ||
                             pressed == QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
        const bool redoY = pressed == QKeySequence(QStringLiteral("Ctrl+Y"));
        if ((undoKey || redoY) && UndoTarget(watched)) {
            if (type == QEvent::ShortcutOverride) {
                key->accept();
                return false;
            }
            if (redoY) {
                QMetaObject::invokeMethod(UndoTarget(watched), "redo");
                return true;
            }
        }
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keys may reach the line edit inside a date field, or the field itself.
    auto* date = qobject_cast<QDateTimeEdit*>(watched);
    if (!date && qobject_cast<QLineEdit*>(watched))
        date = qobject_cast<QDateTimeEdit*>(watched->parent());
    if (date && date->isReadOnly())
        date = nullptr;
    if (IsUndoKey(*key)) {
        if (type == QEvent::KeyRelease)
            return date != nullptr;
        if (date) {
            const QVariant undo = date->property(kUndoValue);
            if (undo.isValid()) {
                // Undone, the value taken back is what a second Alt+Backspace restores.
                date->setProperty(kUndoValue, date->dateTime());
                date->setDateTime(undo.toDateTime());
                date->setProperty(kBeforeKey, {});
            }
            return true;
        }
        if (QObject* field = UndoTarget(watched)) {
            QMetaObject::invokeMethod(field, "undo");
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    // Another key in a date or time field: the value before it, kept when the key changed it.
    if (date && type == QEvent::KeyPress && !date->property(kBeforeKey).isValid()) {
        date->setProperty(kBeforeKey, date->dateTime());
    } else if (date && type == QEvent::KeyRelease) {
        const QVariant before = date->property(kBeforeKey);
        if (before.isValid() && before.toDateTime() != date->dateTime())
            date->setProperty(kUndoValue, before);
        date->setProperty(kBeforeKey, {});
    }
    return QObject::eventFilter(watched, event);
}

} // namespace daybrook
