// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "desktop/DeskletLayout.h"

#include "base/Settings.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace daybrook {

namespace {

// The layout is drawn in dialog units of the dialog font: 4 horizontal units are 6 pixels and
// 8 vertical units 13 pixels at 96 dots per inch.
constexpr double kUnitX = 6.0 / 4.0;
// One vertical unit is therefore 1.625 px and one horizontal unit 1.5 px at scale 1.
constexpr double kUnitY = 13.0 / 8.0;
// At scale 1 the client area is 194 × 1.5 = 291 px wide and 154 × 1.625 = 250.25, rounded to 250
// px high.
constexpr int kWidthUnits = 194;
constexpr int kHeightUnits = 154;

struct ControlUnits {
    int id;
    int x, y, width, height;
};

// Each control's left, top, width and height in dialog units, keyed by its Control id; ControlRect
// searches this list in order.
constexpr ControlUnits kControls[] = {
    {DeskletLayout::kLongDate, 7, 3, 114, 8},   {DeskletLayout::kTemperature, 126, 3, 61, 10},
    {DeskletLayout::kPrevious, 7, 13, 16, 14},  {DeskletLayout::kDatePicker, 31, 13, 67, 15},
    {DeskletLayout::kNext, 105, 13, 16, 14},    {DeskletLayout::kSpecialEvent, 7, 31, 114, 8},
    {DeskletLayout::kNote, 7, 42, 114, 37},     {DeskletLayout::kReminder, 7, 81, 180, 8},
    {DeskletLayout::kIcon, 135, 14, 43, 39},    {DeskletLayout::kCondition, 126, 54, 61, 16},
    {DeskletLayout::kLocation, 126, 71, 61, 8}, {DeskletLayout::kTodoList, 7, 93, 180, 54},
};

// Rounds to the nearest pixel, with halves going away from zero: 3 horizontal units at scale 1 is
// 4.5, which gives 5.
int Px(double units, double unit, double scale)
{
    return static_cast<int>(std::lround(units * unit * scale));
}

// The far corner is converted from x + width instead of adding a rounded width, so controls that
// share an edge in units also share it in pixels. Example: kLongDate's left is Px(7) = 10.5,
// giving 11, and its right is Px(121) = 181.5, giving 182.
DeskRect UnitsToPixels(int x, int y, int width, int height, double sx, double sy)
{
    return {Px(x, kUnitX, sx), Px(y, kUnitY, sy), Px(x + width, kUnitX, sx),
            Px(y + height, kUnitY, sy)};
}

} // namespace

DeskRect DeskletLayout::ClientRect(double sx, double sy)
{
    return UnitsToPixels(0, 0, kWidthUnits, kHeightUnits, sx, sy);
}

DeskRect DeskletLayout::ControlRect(int control, double sx, double sy)
{
    for (const ControlUnits& c : kControls) {
        if (c.id == control)
            return UnitsToPixels(c.x, c.y, c.width, c.height, sx, sy);
    }
    // An unknown id gives an empty rectangle at the origin.
    return {};
}

DeskRect DeskletLayout::ReminderRectWithoutCalendar(double sx, double sy)
{
    // The weather column is narrow: the line takes all of it but the rounded corners' margin.
    DeskRect rect = ControlRect(kReminder, sx, sy);
    // The visible part with only the weather section shown, so its left edge is the calendar cut.
    const DeskRect visible = VisibleRect({false, true, false}, sx, sy);
    // At scale 1 the margin is 2 units, which is 3 px on each side.
    rect.left = visible.left + Px(2, kUnitX, sx);
    rect.right = visible.right - Px(2, kUnitX, sx);
    return rect;
}

DeskletSections DeskletLayout::Normalized(DeskletSections asked)
{
    if (!asked.calendar)
        asked.todo = false;
    if (!asked.calendar && !asked.weather)
        asked = {true, true, true};
    return asked;
}

DeskRect DeskletLayout::VisibleRect(const DeskletSections& shown, double sx, double sy)
{
    DeskRect visible = ClientRect(sx, sy);
    // These cut lines are pixel offsets at 96 dpi scaled by sx or sy, not dialog units; left moves
    // by the offset, while bottom and right are set to it outright.
    if (!shown.calendar)
        visible.left += static_cast<int>(std::lround(182 * sx));
    if (!shown.todo)
        visible.bottom = static_cast<int>(std::lround(150 * sy));
    if (!shown.weather)
        visible.right = static_cast<int>(std::lround(192 * sx));
    return visible;
}

bool DeskletLayout::HoldsNote(const std::string& noteText)
{
    return !noteText.empty() && !EqualsIgnoreCase(noteText, kNotePlaceholder);
}

DeskletSections DeskletLayout::AutoHidden(bool hasNote, int todoCount, bool active)
{
    if (active)
        return {true, true, true};
    const bool hasTodo = todoCount > 0;
    return {hasNote || hasTodo, true, hasTodo};
}

DeskletSections DeskletLayout::ToggledTodo(DeskletSections shown)
{
    if (!shown.todo && !shown.calendar) {
        shown.todo = true;
        shown.calendar = true;
    } else {
        shown.todo = !shown.todo;
    }
    return shown;
}

int DeskletLayout::ClampTranslucency(int percent)
{
    return FitToRange(setting::kDeskletTranslucency, percent);
}

int DeskletLayout::Alpha(int percent)
{
    // Integer arithmetic truncates: 50% gives 127, 10% gives 25 and 100% gives 255.
    return ClampTranslucency(percent) * 255 / 100;
}

DeskPoint DeskletLayout::RestoredPosition(const std::string& stored, const DeskRect& visible,
                                          const DeskRect& workArea)
{
    // The default x lies far to the right, so the right-edge clamp below pulls the window against
    // the work area's right edge.
    DeskPoint point{20000, 0};
    if (!TrimWhiteSpace(stored).empty()) {
        int x = 0;
        int y = 0;
        // Text that does not start with two integers keeps the default position.
        if (std::sscanf(stored.c_str(), "%d %d", &x, &y) == 2)
            point = {x, y};
    }
    // The visible part is what must stay on the screen; the cut-off margins may leave it.
    if (point.x + visible.left < workArea.left)
        point.x = workArea.left - visible.left;
    // Right is checked after left, so when the visible part is wider than the work area the right
    // edge wins. Example: visible right 291, work area right 1920 and x 20000 give x = 1629.
    if (point.x + visible.right > workArea.right)
        point.x = workArea.right - visible.right;
    if (point.y + visible.top < workArea.top)
        point.y = workArea.top - visible.top;
    if (point.y + visible.bottom > workArea.bottom)
        point.y = workArea.bottom - visible.bottom;
    return point;
}

std::string DeskletLayout::PositionText(DeskPoint topLeft)
{
    return Format("%d %d", topLeft.x, topLeft.y);
}

DeskPoint DeskletLayout::HeldInside(const DeskRect& window, const DeskRect& desktop)
{
    // The window is shifted by its overhang instead of having its origin clamped; left and top are
    // checked last, so the top-left stays on the desktop when the window is larger than it.
    // Example: a window spanning 1800..2000 on a desktop 0..1920 moves to x = 1720.
    DeskPoint point{window.left, window.top};
    if (window.right > desktop.right)
        point.x -= window.right - desktop.right;
    if (point.x < desktop.left)
        point.x = desktop.left;
    if (window.bottom > desktop.bottom)
        point.y -= window.bottom - desktop.bottom;
    if (point.y < desktop.top)
        point.y = desktop.top;
    return point;
}

} // namespace daybrook
