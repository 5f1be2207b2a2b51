#pragma once

namespace daybrook {

// Messages between Daybrook's own windows: WM_USER (1024) plus an offset, posted as AppMessage
// events. The numbers are those of the message table; every window dispatches by these names.
namespace msg {
constexpr int kUser = 1024;
constexpr int kRescheduleWeather = kUser + 10;
constexpr int kTrayNotify = kUser + 20;
constexpr int kWeatherArrived = kUser + 40; // wParam 1: current conditions, 0: update finished
constexpr int kSevereAlert = kUser + 42;
constexpr int kDataChanged = kUser + 50;
constexpr int kTodoSelection = kUser + 72;
constexpr int kTodoChanged = kUser + 75;
constexpr int kTodoItemChanged = kUser + 76;
// Text for the status bar's message pane (the message carries the text).
constexpr int kStatusText = kUser + 90;
constexpr int kHotKey = 0x0312;
constexpr int kCommand = 0x0111; // wParam: the command number (base/CommandIds.h)
constexpr int kTimer = 0x0113;
} // namespace msg

} // namespace daybrook
