// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>

namespace daybrook {

// Which of the desklet's three sections show.
struct DeskletSections {
    bool calendar = true;
    bool weather = true;
    bool todo = true;
    bool operator==(const DeskletSections&) const = default;
};

// A rectangle in pixels; right and bottom lie just outside.
struct DeskRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const DeskRect&) const = default;
};

struct DeskPoint {
    int x = 0;
    int y = 0;
    bool operator==(const DeskPoint&) const = default;
};

// The desklet's arithmetic: where its controls lie, which part of the window shows for the
// sections, the auto-hide rule, the translucency and the position kept on the desktop.
class DeskletLayout {
public:
    // The controls of the desklet, by their ids.
    enum Control {
        kLongDate = 1008,
        kTemperature = 1016,
        kPrevious = 1003,
        kDatePicker = 1007,
        kNext = 1005,
        kSpecialEvent = 1010,
        kNote = 1012,
        kReminder = 1047,
        kIcon = 1001,
        kCondition = 1061,
        kLocation = 1018,
        kTodoList = 1100,
    };
    static constexpr const char* kNotePlaceholder = "(Daily Notes)";

    // The window's size at 96 dots per inch (the layout's dialog units in pixels).
    static DeskRect ClientRect(double sx = 1.0, double sy = 1.0);
    // A control's rectangle in the window, scaled by sx, sy (dots per inch / 96).
    static DeskRect ControlRect(int control, double sx = 1.0, double sy = 1.0);
    // The reminder line when the calendar section is cut off: it runs across the weather
    // column, inside the visible part.
    static DeskRect ReminderRectWithoutCalendar(double sx = 1.0, double sy = 1.0);

    // The sections that really show for the flags asked for: no calendar means no todo list,
    // and a desklet without calendar and weather shows everything.
    static DeskletSections Normalized(DeskletSections asked);
    // The part of the window that shows; hiding a section cuts the window instead of moving
    // the controls.
    static DeskRect VisibleRect(const DeskletSections& shown, double sx = 1.0, double sy = 1.0);

    // Whether the note edit holds a note: neither empty nor the placeholder (any case).
    static bool HoldsNote(const std::string& noteText);
    // The sections the auto-hide rule leaves: everything while the desklet is active, else
    // the calendar when there is a note or a todo item and the todo list when there is an item.
    static DeskletSections AutoHidden(bool hasNote, int todoCount, bool active);
    // "Show Todo" flips the todo list, or turns calendar and todo list on when both are off.
    static DeskletSections ToggledTodo(DeskletSections shown);

    // Translucency clamped to 10..100 percent, and the window's alpha for it (0..255).
    static int ClampTranslucency(int percent);
    static int Alpha(int percent);

    // The window's top left for the stored "Position" ("%d %d"; empty: top right), held so
    // that the visible part (visible, relative to the window) lies inside the work area.
    static DeskPoint RestoredPosition(const std::string& stored, const DeskRect& visible,
                                      const DeskRect& workArea);
    static std::string PositionText(DeskPoint topLeft);
    // A window rectangle shifted back to lie inside the desktop where it would cross an edge.
    static DeskPoint HeldInside(const DeskRect& window, const DeskRect& desktop);
};

} // namespace daybrook
