#pragma once

#include "calendar/CalDate.h"
#include "desktop/DeskletLayout.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>

class QDateEdit;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace daybrook {

// The todo feature's list control as the desklet embeds it: the widget, how many items it
// holds (for the auto-hide rule) and how it reloads itself from the todo store.
struct DeskletTodoControl {
    QWidget* widget = nullptr;
    std::function<int()> count;
    std::function<void()> reload;
};

// The desklet: a small frameless, rounded, translucent tool window on the desktop showing one
// day (today unless the user steps elsewhere) with its date, special event, note, the next
// reminder, the day's weather and the todo list. Locked, mouse input passes through it to the
// desktop and it stays at the bottom. Sections can be switched off or hidden automatically when
// they have nothing to show; a hidden section cuts the window's shape, the controls stay put.
class DeskletWindow : public QWidget {
    Q_OBJECT

public:
    // mainWindow receives the commands of the menu and is brought up by a double click.
    explicit DeskletWindow(QWidget* mainWindow);
    ~DeskletWindow() override;

    // Whether the windowing system can make windows translucent; without it the lock is off.
    static bool LayeredAvailable();

    void SetMainWindow(QWidget* mainWindow) { m_mainWindow = mainWindow; }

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

    // Moves the window to the stored "Position", held in the work area.
    void RestorePosition();

    // The day shown; changing it refreshes the content.
    void ShowDay(const CalDate& day);
    CalDate ShownDay() const { return m_shownDay; }
    // Re-reads the note, special event, weather and todo list of the shown day.
    void RefreshContent();
    void RefreshReminderLine();
    // Stores a note being typed (the edit has the focus), before the desklet closes.
    void FlushNote();
    // At midnight: a desklet still on the previous day moves to today.
    void DayChanged();

    // The todo list control of the todo feature takes the place of the plain list that shows
    // the items until then. The desklet owns the widget.
    void SetTodoControl(DeskletTodoControl control);

    // Until the start of Daybrook is complete the todo list is not filled: a thousand rows
    // cost more than the rest of the desklet, and the main window should show first. While
    // held, the auto-hide rule counts the items of the todo store. Releasing fills the list
    // when a refresh asked for it meanwhile.
    void ReleaseTodoFill();
    bool TodoFillHeld() const { return m_todoFillHeld; }

    // The "Desklet" menu, as a right click shows it.
    void FillMenu(class QMenu& menu);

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
    void RefreshWeather();
    void OnMinuteTick();
    void BringUpMainWindow();
    void RunMenuCommand(int command);
    int TodoCount() const;
    void FillTodo();
    double ScaleX() const;
    double ScaleY() const;

    QPointer<QWidget> m_mainWindow;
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
    QListWidget* m_plainTodo = nullptr;
    QWidget* m_todo = nullptr;
    std::function<int()> m_todoCount;
    std::function<void()> m_todoReload;
    QTimer* m_minuteTimer = nullptr;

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
    bool m_closing = false;
    bool m_laidOut = false; // the first layout applies whatever the flags
    bool m_todoFillHeld = true;
    bool m_todoStale = false; // a refresh came while the fill was held
};

} // namespace daybrook
