// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/calendar/EventEditorDialog.h"

#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace daybrook {

namespace {

namespace text = event_editor_text;

// The editor's texts and check messages come from core in English.
QString Q(const char* value)
{
    // Looks up the text under the "EventEditor" context. When no translation is loaded, Qt returns
    // the English text unchanged.
    return QCoreApplication::translate("EventEditor", value);
}

} // namespace

// Delegates to the main constructor with the default read and write paths.
EventEditorDialog::EventEditorDialog(Prompter& prompter, QWidget* parent)
    : EventEditorDialog(EventsReadPath(), EventsFilePath(), prompter, parent)
{
}

// The list is loaded from readPath, and only Save writes it, to writePath.
EventEditorDialog::EventEditorDialog(const std::string& readPath, const std::string& writePath,
                                     Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_writePath(writePath), m_prompter(prompter)
{
    setWindowTitle(Q(text::kCaption));
    setObjectName(QStringLiteral("eventEditor"));
    m_list.Load(readPath);
    // The freshly loaded list counts as unchanged, so Cancel closes without a question until
    // something is stored or deleted.
    m_list.SetModified(false);

    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_frequency = new QComboBox(this);
    m_frequency->setObjectName(QStringLiteral("frequency"));
    // The item order must match EventFrequency's values: ReadFields casts the current index to the
    // enum, and ShowFields casts it back.
    m_frequency->addItems({Q(text::kYearly), Q(text::kMonthly), Q(text::kOneTime)});
    m_month = new QComboBox(this);
    m_month->setObjectName(QStringLiteral("month"));
    // Items 0 to 11 are January to December; monthIndex uses the same 0-based index.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(LocalMonthName(month));
    m_day = new QLineEdit(this);
    m_day->setObjectName(QStringLiteral("day"));
    // The validators only keep the text to digits in a range. Whether the day and year form a real
    // date is checked by CheckFields in Set.
    m_day->setValidator(new QIntValidator(0, 99, m_day));
    m_year = new QLineEdit(this);
    m_year->setObjectName(QStringLiteral("year"));
    m_year->setValidator(new QIntValidator(0, 99999, m_year));
    m_readOnlyNote = new QLabel(Q(text::kReadOnlyNote), this);
    m_readOnlyNote->setObjectName(QStringLiteral("readOnlyNote"));
    m_readOnlyNote->setWordWrap(true);
    // The read-only note stays hidden until UpdateEnabling shows it.
    m_readOnlyNote->hide();
    m_set = new QPushButton(tr("Set"), this);
    m_set->setObjectName(QStringLiteral("set"));
    // Set is the default button, so Enter in a field stores the event. The other buttons turn
    // autoDefault off so they never take over Enter.
    m_set->setDefault(true);

    m_events = new QListWidget(this);
    m_events->setObjectName(QStringLiteral("events"));
    // Extended selection lets Delete remove several rows at once. The fields only edit an event
    // when exactly one stored row is selected.
    m_events->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_events->setAccessibleName(tr("Events"));
    m_new = new QPushButton(tr("New"), this);
    m_new->setObjectName(QStringLiteral("new"));
    m_new->setAutoDefault(false);
    m_delete = new QPushButton(tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("delete"));
    m_delete->setAutoDefault(false);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(tr("Description:"), m_description);
    form->addRow(tr("Frequency:"), m_frequency);
    form->addRow(tr("Month:"), m_month);
    form->addRow(tr("Day:"), m_day);
    form->addRow(tr("Year:"), m_year);
    auto* fields = new QVBoxLayout;
    fields->addLayout(form);
    fields->addWidget(m_readOnlyNote);
    fields->addWidget(m_set, 0, Qt::AlignRight);
    fields->addStretch(1);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_new);
    listButtons->addWidget(m_delete);
    listButtons->addStretch(1);
    listButtons->addWidget(ok);
    listButtons->addWidget(cancel);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_events, 1);
    listColumn->addLayout(listButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 2);
    layout->addLayout(listColumn, 3);
    resize(640, 340);

    connect(m_set, &QPushButton::clicked, this, [this] { Set(); });
    connect(m_new, &QPushButton::clicked, this, &EventEditorDialog::OnNew);
    connect(m_delete, &QPushButton::clicked, this, &EventEditorDialog::OnDelete);
    // OK and Cancel go through the overridden accept and reject, which may ask a question or keep
    // the dialog open.
    connect(ok, &QPushButton::clicked, this, &EventEditorDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &EventEditorDialog::reject);
    connect(m_events, &QListWidget::itemSelectionChanged, this,
            &EventEditorDialog::OnSelectionChanged);
    // textEdited fires only for user typing. The combo boxes' currentIndexChanged also fires from
    // setCurrentIndex, which is why OnEdited checks m_loading.
    connect(m_description, &QLineEdit::textEdited, this, &EventEditorDialog::OnEdited);
    connect(m_day, &QLineEdit::textEdited, this, &EventEditorDialog::OnEdited);
    connect(m_year, &QLineEdit::textEdited, this, &EventEditorDialog::OnEdited);
    connect(m_frequency, &QComboBox::currentIndexChanged, this, &EventEditorDialog::OnEdited);
    connect(m_month, &QComboBox::currentIndexChanged, this, &EventEditorDialog::OnEdited);

    // Starts with no row selected, no current event and empty fields, with enabling worked out for
    // that state.
    Refill({});
    ClearFields();
}

// --- fields --------------------------------------------------------------------------------------

SpecialEventFields EventEditorDialog::ReadFields() const
{
    SpecialEventFields fields;
    fields.description = m_description->text().toStdString();
    fields.frequency = static_cast<EventFrequency>(m_frequency->currentIndex());
    fields.monthIndex = m_month->currentIndex();
    fields.dayText = m_day->text().toStdString();
    fields.yearText = m_year->text().toStdString();
    // Both kNone and kNew are negative, so rule is true only for a stored event whose kind is not
    // kFixedDate.
    const SpecialEvent* event = m_current >= 0 ? m_list.At(m_current) : nullptr;
    fields.rule = event && event->kind != SpecialEvent::kFixedDate;
    return fields;
}

void EventEditorDialog::ShowFields(const SpecialEventFields& fields)
{
    // While the fields are filled, the combo signals must not mark them as edited. Afterwards the
    // fields match the event, so they are clean.
    m_loading = true;
    m_description->setText(QString::fromStdString(fields.description));
    m_frequency->setCurrentIndex(static_cast<int>(fields.frequency));
    m_month->setCurrentIndex(fields.monthIndex);
    m_day->setText(QString::fromStdString(fields.dayText));
    m_year->setText(QString::fromStdString(fields.yearText));
    m_loading = false;
    m_dirty = false;
    UpdateEnabling();
}

void EventEditorDialog::ClearFields()
{
    ShowFields(SpecialEventFields{});
}

void EventEditorDialog::UpdateEnabling()
{
    // Any current event, including an unsaved new one (kNew), counts as being edited. A selection
    // of any size counts for Delete.
    const SpecialEventEnabling enabling =
        EnablingFor(ReadFields(), m_current != kNone, !m_events->selectedItems().isEmpty());
    m_description->setEnabled(enabling.description);
    m_frequency->setEnabled(enabling.frequency);
    m_month->setEnabled(enabling.month);
    m_day->setEnabled(enabling.day);
    m_year->setEnabled(enabling.year);
    m_set->setEnabled(enabling.setButton);
    m_delete->setEnabled(enabling.deleteButton);
    m_readOnlyNote->setVisible(enabling.readOnlyNote);
}

void EventEditorDialog::OnEdited()
{
    // Skips the changes ShowFields makes itself.
    if (m_loading)
        return;
    // With no current event, typing leaves nothing unsaved.
    if (m_current != kNone)
        m_dirty = true;
    UpdateEnabling();
}

bool EventEditorDialog::Set()
{
    if (m_current == kNone)
        return false;
    const SpecialEventFields fields = ReadFields();
    const SpecialEventCheck check = CheckFields(fields);
    if (!check.Passed()) {
        m_prompter.Ask(this, Q(check.message), Q(text::kErrorCaption), Prompter::Buttons::Ok,
                       Prompter::Icon::Error);
        // After the message, the focus goes to the field the check names. In line edits the text
        // is also selected, so typing replaces it.
        switch (check.field) {
        case EventField::Description:
            m_description->setFocus();
            m_description->selectAll();
            break;
        case EventField::Frequency:
            m_frequency->setFocus();
            break;
        case EventField::Month:
            m_month->setFocus();
            break;
        case EventField::Day:
            m_day->setFocus();
            m_day->selectAll();
            break;
        case EventField::Year:
            m_year->setFocus();
            m_year->selectAll();
            break;
        case EventField::None:
            break;
        }
        return false;
    }
    // m_current takes the index Store returns, so a new event stops being kNew once it is stored,
    // and Refill selects its row.
    m_current = m_list.Store(m_current, EventFromFields(fields));
    m_dirty = false;
    Refill({m_current});
    UpdateEnabling();
    return true;
}

// --- the list ------------------------------------------------------------------------------------

void EventEditorDialog::Refill(const std::vector<int>& selectRows)
{
    // The blocker keeps clear() and setSelected from emitting itemSelectionChanged, which would
    // re-enter OnSelectionChanged.
    const QSignalBlocker blocker(m_events);
    m_events->clear();
    for (const std::string& description : m_list.Descriptions())
        m_events->addItem(QString::fromStdString(description));
    // An unsaved new event appears as one extra last row, at index m_list.Count().
    if (m_current == kNew)
        m_events->addItem(Q(text::kNewEvent));
    for (int row : selectRows) {
        // Rows past the end have no item and are skipped.
        if (QListWidgetItem* item = m_events->item(row))
            item->setSelected(true);
    }
    // With a single row, it also becomes the current row; NoUpdate leaves the selection as just
    // set.
    if (selectRows.size() == 1)
        m_events->setCurrentRow(selectRows.front(), QItemSelectionModel::NoUpdate);
    // Records the selection the fields now belong to, so it can be restored if a later save fails.
    m_shownRows = SelectedRows();
}

std::vector<int> EventEditorDialog::SelectedRows() const
{
    std::vector<int> rows;
    for (const QListWidgetItem* item : m_events->selectedItems())
        rows.push_back(m_events->row(item));
    // Rows are sorted ascending whatever order the items were selected in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Clean fields need no question. Yes runs Set and reports its check result. No drops the edits by
// clearing the dirty flag; the caller then refills the fields.
bool EventEditorDialog::SaveOrDropCurrent()
{
    if (!m_dirty)
        return true;
    const Prompter::Answer answer =
        m_prompter.Ask(this, Q(text::kSaveEventQuestion), Q(text::kSaveCaption),
                       Prompter::Buttons::YesNo, Prompter::Icon::Question);
    if (answer == Prompter::Answer::Yes)
        return Set();
    m_dirty = false;
    return true;
}

void EventEditorDialog::OnSelectionChanged()
{
    std::vector<int> wanted = SelectedRows();
    // The placeholder row's index is taken before saving, because storing the new event grows
    // Count.
    const int newRow = m_current == kNew ? m_list.Count() : -1;
    if (!SaveOrDropCurrent()) {
        // The blocked refill puts back the rows the fields belong to, so the failed event stays
        // shown.
        Refill(m_shownRows); // a failed check keeps the old selection
        UpdateEnabling();
        return;
    }
    // Still kNew here means the new event was not stored. Its row is taken out of the wanted
    // selection, and Refill no longer adds it. Example: with 5 stored events the new row is 5; a
    // Ctrl-click on row 2 gives {2, 5}, which becomes {2}.
    if (m_current == kNew) {
        // Dropped: the never stored event leaves the list.
        std::erase(wanted, newRow);
        m_current = kNone;
        Refill(wanted);
    } else {
        Refill(wanted);
    }
    // The fields follow the selection only when it is exactly one row. The Count check also rules
    // out the placeholder row.
    if (wanted.size() == 1 && wanted.front() < m_list.Count()) {
        m_current = wanted.front();
        ShowFields(FieldsFromEvent(*m_list.At(m_current)));
    } else {
        m_current = kNone;
        ClearFields();
    }
    m_shownRows = SelectedRows();
    UpdateEnabling();
}

void EventEditorDialog::OnNew()
{
    // If the user chose to save and the check failed, the edited event stays current and no new
    // one starts.
    if (!SaveOrDropCurrent())
        return;
    m_current = kNew;
    // The placeholder row, at index Count, is selected alone.
    Refill({m_list.Count()});
    ClearFields();
    m_events->scrollToBottom();
    m_description->setFocus();
}

void EventEditorDialog::OnDelete()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    std::vector<std::string> descriptions;
    for (int row : rows)
        descriptions.push_back(m_events->item(row)->text().toStdString());
    const Prompter::Answer answer =
        m_prompter.Ask(this, QString::fromStdString(DeleteEventsQuestion(descriptions)),
                       Q(text::kDeleteCaption), Prompter::Buttons::YesNo, Prompter::Icon::Question);
    if (answer != Prompter::Answer::Yes)
        return;
    m_list.Delete(rows); // the unsaved new event's row is no list index and is ignored
    // After deleting, nothing is current, an unsaved new event included, and the fields are
    // emptied.
    m_current = kNone;
    Refill({});
    ClearFields();
}

// --- closing -------------------------------------------------------------------------------------

bool EventEditorDialog::Save()
{
    // An unchanged list is not written. Otherwise the result of the write decides.
    if (!m_list.IsModified() || m_list.Save(m_writePath))
        return true;
    // The changes stay in the dialog: nothing the user set is lost.
    m_prompter.Ask(
        this, tr("The events could not be saved to %1.").arg(QString::fromStdString(m_writePath)),
        Q(text::kErrorCaption), Prompter::Buttons::Ok, Prompter::Icon::Error);
    return false;
}

void EventEditorDialog::accept()
{
    // Unstored field edits are set first. A failed check keeps the dialog open with the focus on
    // the bad field.
    if (m_dirty && !Set())
        return;
    if (!Save())
        return;
    QDialog::accept();
}

void EventEditorDialog::reject()
{
    // Closes without asking only when neither the fields nor the list differ from what was loaded.
    if (!m_dirty && !m_list.IsModified()) {
        QDialog::reject();
        return;
    }
    const Prompter::Answer answer =
        m_prompter.Ask(this, Q(text::kSaveQuestion), Q(text::kSaveCaption),
                       Prompter::Buttons::YesNoCancel, Prompter::Icon::Question);
    // Yes goes through accept, which still stays open if a check or the write fails. Cancel
    // matches neither branch and keeps the dialog open.
    if (answer == Prompter::Answer::Yes)
        accept();
    else if (answer == Prompter::Answer::No)
        QDialog::reject();
}

} // namespace daybrook
