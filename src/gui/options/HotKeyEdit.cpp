// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/HotKeyEdit.h"

#include <QKeyEvent>

namespace daybrook {

namespace {

// One row pairs a Qt key with the virtual-key code stored for it; several Qt keys may share a
// code.
struct KeyCode {
    int qtKey;
    int virtualKey;
};

// VirtualKey searches this table only after its digit, letter, function-key and keypad cases. The
// two symbols on one key share a row value, e.g. Key_Colon and Key_Semicolon both give 186.
// Key_Exclam gives the same code as the character '1'.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Pause, 19},
    {Qt::Key_Backspace, 8},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    // digits typed with Shift on a US keyboard
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

} // namespace

HotKeyEdit::HotKeyEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true); // typed keys become the combination, never text
    // The default HotKey is shown through DisplayText, the same way SetValue shows every later
    // value.
    setText(QString::fromStdString(HotKeyText::DisplayText(m_value)));
}

void HotKeyEdit::SetValue(const HotKey& value)
{
    m_value = value;
    setText(QString::fromStdString(HotKeyText::DisplayText(m_value)));
    // valueChanged is emitted on every call, even when the value is unchanged, for instance when
    // an already empty field is cleared again.
    emit valueChanged();
}

int HotKeyEdit::VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Qt's codes for Key_0..Key_9 and Key_A..Key_Z equal their ASCII codes, so these pass through
    // unchanged; a keypad digit becomes 96 plus the digit, so keypad 7 gives 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (modifiers & Qt::KeypadModifier) ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    // Function keys count up from 112: F1 gives 112, F12 gives 123, F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    // Keypad operators are checked before the table, so keypad plus gives 107 while the main
    // keyboard's plus falls through to the table's 187.
    if (modifiers & Qt::KeypadModifier) {
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    // A linear search in which the first row with a matching Qt key wins.
    for (const KeyCode& code : kKeyCodes) {
        if (code.qtKey == qtKey)
            return code.virtualKey;
    }
    return 0;
}

void HotKeyEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Ignoring the event passes it to the parent widgets, so the dialog still moves focus,
        // presses its default button or closes.
        event->ignore(); // focus, default button, closing the dialog
        return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_AltGr:
        // The modifier press is swallowed and the field keeps its old value until a key with a
        // code arrives.
        event->accept(); // a modifier alone makes no combination yet
        return;
    default:
        break;
    }
    // Only Shift, Control, Alt and Meta count here; the keypad flag does not stop Backspace or
    // Delete from clearing the field.
    const bool plain = !(
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // With a modifier held, Backspace and Delete instead become combinations through the table's
    // codes 8 and 46.
    if (plain && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        SetValue({});
        event->accept();
        return;
    }
    const int virtualKey = VirtualKey(key, modifiers);
    if (virtualKey == 0) {
        // A key with no code is swallowed without changing the value, so it cannot be typed into
        // the field either.
        event->accept();
        return;
    }
    HotKey value;
    value.key = virtualKey;
    if (modifiers & Qt::ShiftModifier)
        value.modifiers |= HotKeyText::kEntryShift;
    if (modifiers & Qt::ControlModifier)
        value.modifiers |= HotKeyText::kEntryControl;
    if (modifiers & Qt::AltModifier)
        value.modifiers |= HotKeyText::kEntryAlt;
    if (modifiers & Qt::MetaModifier)
        value.modifiers |= HotKeyText::kEntrySuper;
    // WithRequiredModifier sees the whole combination, so the stored value can carry more
    // modifiers than were held.
    SetValue(HotKeyText::WithRequiredModifier(value));
    event->accept();
}

} // namespace daybrook
