// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "desktop/HotKeyText.h"

#include <QLineEdit>

namespace daybrook {

// A field that takes the key combination pressed in it. A key pressed without Control, Alt,
// Shift or Super becomes Control+Shift+key; Backspace or Delete alone empties the field. Tab,
// Enter and Escape keep their usual meaning in the dialog.
class HotKeyEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit HotKeyEdit(QWidget* parent = nullptr);

    // Modifiers as the field's flags (HotKeyText::kEntry...), the key as its virtual-key code.
    HotKey Value() const { return m_value; }
    void SetValue(const HotKey& value);

    // The virtual-key code of a Qt key, 0 when it has none.
    static int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

signals:
    void valueChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    HotKey m_value;
};

} // namespace daybrook
