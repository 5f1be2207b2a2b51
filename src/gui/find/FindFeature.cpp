// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/find/FindFeature.h"

#include "calendar/SpecialEventList.h"
#include "find/Finder.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/calendars/CalendarEventDialog.h"
#include "gui/find/FindDialog.h"
#include "gui/frame/AppContext.h"
#include "gui/frame/FeatureHost.h"
#include "gui/frame/NamedAction.h"
#include "gui/frame/StoreSignals.h"
#include "gui/reminders/ReminderListModel.h"
#include "gui/reminders/ViewReminders.h"
#include "gui/todo/TodoListView.h"
#include "gui/todo/TodoModel.h"
#include "gui/todo/ViewTodo.h"
#include "ical/AccountCalendars.h"

#include <QAction>
#include <QTreeView>

namespace daybrook {

namespace {

// The row of the reminders list showing the reminder, or an invalid index.
QModelIndex ReminderRow(QTreeView* list, int id)
{
    // A linear scan of the top-level rows in column 0, comparing IdRole as an int with id. The
    // first row that matches wins, and rows hidden by the list's filters are never found.
    QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(ReminderListModel::IdRole).toInt() == id)
            return index;
    }
    return {};
}

} // namespace

// The feature owns the finder, which works over the database. m_frame stays null until Attach and
// m_dialog until the first OpenFind.
FindFeature::FindFeature(AppContext& context)
    : m_context(context), m_finder(std::make_unique<Finder>(context.database))
{
}

FindFeature::~FindFeature() = default;

void FindFeature::Attach(FeatureHost& frame)
{
    // Every connection uses the main window as its context, so Qt cuts them when the window is
    // deleted.
    m_frame = &frame;
    StoreSignals& stores = m_context.storeSignals;
    // Before the first Find there is no dialog, and refresh does nothing.
    const auto refresh = [this] {
        if (m_dialog)
            m_dialog->Refresh();
    };
    QObject::connect(&stores, &StoreSignals::notesChanged, frame.Window(), refresh);
    QObject::connect(&stores, &StoreSignals::remindersChanged, frame.Window(), refresh);
    QObject::connect(&stores, &StoreSignals::todoChanged, frame.Window(), refresh);
    // The finder is given the new special events first, so the search that follows sees them.
    QObject::connect(&stores, &StoreSignals::specialEventsChanged, frame.Window(), [this, refresh] {
        ReadSpecialEvents();
        refresh();
    });
    // The special events are read once at Attach. The today passed to the finder is the date of
    // each call, so it changes only when the special events do.
    ReadSpecialEvents();
}

void FindFeature::Detach()
{
    // The dialog is a child of the main window and goes with it.
    m_dialog = nullptr;
    m_frame = nullptr;
}

void FindFeature::CreateActions(QWidget& owner)
{
    QAction* find = NamedAction(&owner, "find", tr("&Find..."),
                                tr("Find notes, reminders, todo items and events"),
                                {QKeySequence(QStringLiteral("Ctrl+F"))});
    // The owner is the connection's context, so the connection ends with the window.
    QObject::connect(find, &QAction::triggered, &owner, [this] { OpenFind(); });
    owner.addAction(find);
}

void FindFeature::OpenFind()
{
    // Before Attach or after Detach, Find does nothing.
    if (!m_frame)
        return;
    // The dialog is made once, as a child of the main window, and kept for later Finds. Its
    // goToRequested connection also has the window as context.
    if (!m_dialog) {
        m_dialog = new FindDialog(*m_finder, m_frame->Window());
        QObject::connect(m_dialog, &FindDialog::goToRequested, m_frame->Window(),
                         [this](const FindMatch& match) { GoTo(match); });
    }
    m_dialog->Open();
}

void FindFeature::ReadSpecialEvents()
{
    // The finder gets the list's events, its subscribed events, the account's events and today's
    // date.
    m_finder->SetSpecialEvents(m_context.specialEvents.Events(), CalDate::Today(),
                               m_context.specialEvents.Subscribed(),
                               m_context.specialEvents.AccountEvents());
}

void FindFeature::GoTo(const FindMatch& match)
{
    if (!m_frame)
        return;
    // Each kind first shows its view, then casts that view with static_cast. This relies on the
    // host giving the matching view class for each ViewId.
    switch (match.kind) {
    case FindMatch::Kind::Note:
    case FindMatch::Kind::SpecialEvent: {
        m_frame->ShowView(ViewId::Calendar);
        auto* view = static_cast<ViewCalendar*>(m_frame->View(ViewId::Calendar));
        // When a match has no date, the calendar keeps the month it already showed.
        if (match.HasDate())
            view->SelectDate(match.date);
        view->setFocus();
        // An event of the account's calendars opens in its editor.
        if (match.calendarId != 0)
            CalendarEventDialog::Edit(m_context.accountCalendars, m_context.services.prompter,
                                      m_frame->Window(), match.calendarId, match.uid);
        break;
    }
    case FindMatch::Kind::Reminder: {
        m_frame->ShowView(ViewId::Reminders);
        auto* view = static_cast<ViewReminders*>(m_frame->View(ViewId::Reminders));
        QTreeView* list = view->List();
        QModelIndex row = ReminderRow(list, match.id);
        // When the row is not found, both of the list's filters are turned on and the search runs
        // again. If it still fails, nothing is selected, but the list gets the focus anyway.
        if (!row.isValid()) {
            // Hidden by the list's filters: show every kind.
            view->SetShowOneTime(true);
            view->SetShowRecurring(true);
            row = ReminderRow(list, match.id);
        }
        if (row.isValid()) {
            list->setCurrentIndex(row);
            list->scrollTo(row);
        }
        list->setFocus();
        break;
    }
    case FindMatch::Kind::TodoItem: {
        m_frame->ShowView(ViewId::Todo);
        auto* view = static_cast<ViewTodo*>(m_frame->View(ViewId::Todo));
        TodoListView* list = view->List();
        list->SelectRow(list->Model().RowOf(match.id));
        list->setFocus();
        break;
    }
    }
}

} // namespace daybrook
