// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "calendar/CalDate.h"
#include "desktop/DeskletLayout.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>

class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace daybrook {

struct AppContext;
class TodoListView;

// The desklet: a small frameless, rounded, translucent tool window on the desktop showing one
// day (today unless the user steps elsewhere) with its date, special event, note, the next
// reminder, the day's weather and the todo list. Locked, mouse input passes through it to the
// desktop and it stays at the bottom. Sections can be switched off or hidden automatically when
// they have nothing to show; a hidden section cuts the window's shape, the controls stay put.
class DeskletWindow : public QWidget {
    Q_OBJECT

public:
    // mainWindow is brought up by a double click.
    DeskletWindow(AppContext& context, QWidget* mainWindow);
    ~DeskletWindow() override;

    // Whether the windowing system can make windows translucent; without it the lock is off.
    static bool LayeredAvailable();

    void SetMainWindow(QWidget* mainWindow) { m_mainWindow = mainWindow; }
    // The program's actions that end the menu after the desklet's own items (Update Weather,
    // Hide Desklet, Lock Desklet, Exit); nullptr draws a separator.
    void SetSharedActions(const QList<QAction*>& actions);

    // Colour (red in the low byte) and translucency in percent (clamped to 10..100).
    void ApplyColour(std::uint32_t colour, int translucency);
    std::uint32_t Colour() const { return m_colour; }
    int Translucency() const { return m_translucency; }

    // Shows the sections asked for (normalized) and writes the flags in force to the settings.
    void Layout(DeskletSections asked);
    DeskletSections Sections() const { return m_sections; }
    // The part of the window that shows, in window coordinates.
    QRect VisibleRect() const;
    // When "AutoHide" is on: the sections with content, everything while the desklet is active.
    void ApplyAutoHide();
    bool AutoHide() const { return m_autoHide; }

    void SetLocked(bool locked);
    bool Locked() const { return m_locked; }
    void ToggleLock();

    // Moves the window to the stored "Position", its visible part held in the work area; each
    // later layout does it again until the user drags the desklet elsewhere.
    void RestorePosition();

    // The day shown; changing it refreshes the content.
    void ShowDay(const CalDate& day);
    CalDate ShownDay() const { return m_shownDay; }
    // Re-reads the date, special event, note, weather and reminder line of the shown day.
    void RefreshContent();
    // The parts of the content, for a change that touches only one of them.
    void RefreshNote();
    void RefreshSpecialEvent();
    // The place, and the weather of the shown day: today's conditions or a coming day's
    // forecast. RefreshForecast does it only for a coming day.
    void RefreshWeather();
    void RefreshForecast();
    void RefreshReminderLine();
    // Stores a note being typed (the edit has the focus), before the desklet closes.
    void FlushNote();
    // At midnight: a desklet still on the previous day moves to today.
    void DayChanged();

    // The "Desklet" menu, as a right click shows it.
    void FillMenu(QMenu& menu);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* Control(int id) const;
    static void FitToWidth(QLabel* label);
    void PlaceControls();
    void ApplyShape();
    void ApplyControlColours();
    void StoreNote();
    void ShowStoredNote();
    void OnMinuteTick();
    void BringUpMainWindow();
    void ToggleAutoHide();
    double ScaleX() const;
    double ScaleY() const;

    AppContext& m_context;
    QPointer<QWidget> m_mainWindow;
    QList<QPointer<QAction>> m_sharedActions;
    std::map<int, QWidget*> m_controls;
    QLabel* m_longDate = nullptr;
    QLabel* m_temperature = nullptr;
    QPushButton* m_previous = nullptr;
    QDateEdit* m_datePicker = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_specialEvent = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QLabel* m_reminder = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_condition = nullptr;
    QLabel* m_location = nullptr;
    TodoListView* m_todo = nullptr; // over the program's one todo model

    DeskletSections m_sections;
    bool m_autoHide = true;
    bool m_locked = false;
    std::uint32_t m_colour = 16769728;
    int m_translucency = 90;
    CalDate m_shownDay;
    CalDate m_today;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_restoring = false;
    bool m_holdsRestoredPlace = false; // placed from the stored position, not moved since
    bool m_closing = false;
    bool m_laidOut = false; // the first layout applies whatever the flags
};

} // namespace daybrook
