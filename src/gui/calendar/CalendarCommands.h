#pragma once

namespace daybrook::cmd {

// The month view's own commands: its two context menus and print preview.
constexpr int kPrevMonth = 32793;
constexpr int kNextMonth = 32794;
constexpr int kPrevYear = 32795;
constexpr int kNextYear = 32796;
constexpr int kGoToday = 32797;
constexpr int kShowDate = 32798;
constexpr int kEditNote = 32799;
constexpr int kClearNote = 32800;
constexpr int kToggleForecasts = 32801;
constexpr int kToggleReminders = 32808;
constexpr int kFilePrintPreview = 57609;

} // namespace daybrook::cmd
