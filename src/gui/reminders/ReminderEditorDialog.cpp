// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/ReminderEditorDialog.h"

#include "base/SettingsStore.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "gui/reminders/QuickSetDialog.h"
#include "gui/reminders/SoundPicker.h"
#include "platform/Clock.h"
#include "reminders/ReminderStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace daybrook {

namespace {

// Pairs a weekday box's object name with the reminder's bit for that day.
struct WeekdayBox {
    const char* name;
    int bit;
};
// In the order of the form: Monday first, Sunday last, as Qt numbers the days (the box's text is
// the locale's name of day i + 1).
constexpr WeekdayBox kWeekdayBoxes[7] = {
    {"monday", kMondayBit},     {"tuesday", kTuesdayBit}, {"wednesday", kWednesdayBit},
    {"thursday", kThursdayBit}, {"friday", kFridayBit},   {"saturday", kSaturdayBit},
    {"sunday", kSundayBit},
};

} // namespace

// Every control is made first. Then a new reminder is filled from the clock and the default sound,
// and Load overwrites these values when an id is given.
ReminderEditorDialog::ReminderEditorDialog(ReminderStore& reminders, SettingsStore& settings,
                                           DesktopServices& services, int id, QWidget* parent)
    : QDialog(parent), m_reminders(reminders), m_settings(settings), m_services(services), m_id(id),
      m_description(new QLineEdit(this)), m_date(new QDateEdit(this)),
      m_dayLabel(new QLabel(tr("Day:"), this)), m_day(new QLineEdit(this)),
      m_monthLabel(new QLabel(tr("Month:"), this)), m_month(new QComboBox(this)),
      m_time(new QTimeEdit(this)), m_quickSet(new QPushButton(tr("&Quick Set..."), this)),
      m_sound(new SoundPicker(settings, services, this)),
      m_display(new QCheckBox(tr("Display on Calendar Interface"), this))
{
    setWindowTitle(tr("Edit Reminder"));
    setObjectName(QStringLiteral("reminderEditor"));

    m_description->setObjectName(QStringLiteral("description"));
    m_description->setMaxLength(kMaxTextChars);
    m_description->setText(tr("Reminder!"));

    auto* repeat = new QGroupBox(tr("Repeat"), this);
    auto* grid = new QGridLayout(repeat);
    // QT_TR_NOOP only marks the texts for translation; tr at creation translates them.
    const char* kindTexts[] = {QT_TR_NOOP("&Once"), QT_TR_NOOP("&Daily"), QT_TR_NOOP("&Weekly"),
                               QT_TR_NOOP("&Monthly"), QT_TR_NOOP("&Yearly")};
    const char* kindNames[] = {"once", "daily", "weekly", "monthly", "yearly"};
    // Index i of m_kinds equals the RecurKind value. Kind(), Load and LoadForm cast between them,
    // so this order must match the enum.
    for (int i = 0; i < 5; ++i) {
        m_kinds[i] = new QRadioButton(tr(kindTexts[i]), repeat);
        m_kinds[i]->setObjectName(QString::fromLatin1(kindNames[i]));
        grid->addWidget(m_kinds[i], i, 0);
        // Unchecking a button also emits toggled(false); only the button turning on refreshes the
        // controls.
        connect(m_kinds[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ShowKindControls();
        });
    }
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(LocalDateFormat(QStringLiteral("M/d/yyyy")));
    grid->addWidget(m_date, 0, 1, Qt::AlignLeft);

    // The weekday boxes and the day and month share the place below the date.
    auto* weekdays = new QWidget(repeat);
    weekdays->setObjectName(QStringLiteral("weekdays"));
    auto* weekGrid = new QGridLayout(weekdays);
    weekGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        // Qt's dayName counts 1 as Monday through 7 as Sunday, matching kWeekdayBoxes.
        m_weekdays[i] = new QCheckBox(QLocale().dayName(i + 1), weekdays);
        m_weekdays[i]->setObjectName(QString::fromLatin1(kWeekdayBoxes[i].name));
        // Four columns: Monday to Thursday on the first row, Friday to Sunday on the second.
        weekGrid->addWidget(m_weekdays[i], i / 4, i % 4);
    }
    // The weekday widget and the day/month widget overlap in rows 2–3. ShowKindControls never
    // shows both at once.
    grid->addWidget(weekdays, 1, 1, 2, 1, Qt::AlignLeft | Qt::AlignTop);

    auto* dayMonth = new QWidget(repeat);
    auto* dayGrid = new QGridLayout(dayMonth);
    dayGrid->setContentsMargins(0, 0, 0, 0);
    m_dayLabel->setObjectName(QStringLiteral("dayLabel"));
    m_day->setObjectName(QStringLiteral("day"));
    // The validator allows zero to two digits, so the field may be empty or hold 00–99. Form reads
    // an empty field as day 0.
    m_day->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), m_day));
    m_day->setMaximumWidth(m_day->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    m_monthLabel->setObjectName(QStringLiteral("monthLabel"));
    m_month->setObjectName(QStringLiteral("month"));
    // The combo index is the month minus one, as SetWhen, Load and LoadForm assume.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(QLocale().standaloneMonthName(month));
    dayGrid->addWidget(m_dayLabel, 0, 0);
    dayGrid->addWidget(m_day, 0, 1, Qt::AlignLeft);
    dayGrid->addWidget(m_monthLabel, 1, 0);
    dayGrid->addWidget(m_month, 1, 1, Qt::AlignLeft);
    grid->addWidget(dayMonth, 2, 1, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->setColumnStretch(1, 1);

    m_time->setObjectName(QStringLiteral("time"));
    m_time->setDisplayFormat(LocalTimeFormat(QStringLiteral("h:mm AP")));
    m_quickSet->setObjectName(QStringLiteral("quickSet"));
    m_quickSet->setToolTip(tr("Access the QuickSet Reminder dialog"));
    m_quickSet->setAutoDefault(false);
    auto* timeRow = new QHBoxLayout;
    auto* timeLabel = new QLabel(tr("Time:"), this);
    timeLabel->setBuddy(m_time);
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(m_time);
    timeRow->addWidget(m_quickSet);
    timeRow->addStretch(1);

    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(new QLabel(tr("Sound File:"), this));
    soundRow->addWidget(m_sound, 1);

    m_display->setObjectName(QStringLiteral("display"));
    m_display->setToolTip(tr("Display this reminder on the main Calendar"));
    m_display->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    auto* descriptionLabel = new QLabel(tr("Description:"), this);
    descriptionLabel->setBuddy(m_description);
    layout->addWidget(descriptionLabel);
    layout->addWidget(m_description);
    layout->addWidget(repeat);
    layout->addLayout(timeRow);
    layout->addLayout(soundRow);
    layout->addWidget(m_display);
    layout->addWidget(buttons);

    // The repeat kinds and the weekdays are made after the fields beside them: Tab reads the
    // dialog as it is laid out, the kinds (one stop; the arrows choose), then the date or the
    // days, then the time.
    QWidget* previous = m_description;
    // Each call chains the widget after the previous one, so the Tab order follows this sequence.
    const auto next = [&previous](QWidget* widget) {
        setTabOrder(previous, widget);
        previous = widget;
    };
    for (QRadioButton* kind : m_kinds)
        next(kind);
    next(m_date);
    for (QCheckBox* weekday : m_weekdays)
        next(weekday);
    next(m_day);
    next(m_month);
    next(m_time);

    connect(buttons, &QDialogButtonBox::accepted, this, &ReminderEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ReminderEditorDialog::reject);
    connect(m_quickSet, &QPushButton::clicked, this, &ReminderEditorDialog::QuickSetFromEditor);

    // A new reminder starts now, with the default sound.
    m_sound->SetSound(QString::fromStdString(m_settings.Get(setting::kDefaultSound)));
    // Filling every control from now gives each repeat kind a sensible value, even for fields Load
    // leaves alone.
    SetWhen(CalDateTime(Clock::Now()));
    // Checking Once emits toggled. The explicit ShowKindControls below also covers a Load that
    // checks the same kind again, which emits nothing.
    m_kinds[0]->setChecked(true);
    if (m_id != -1)
        Load(m_id);
    ShowKindControls();
}

bool ReminderEditorDialog::Edit(QWidget* parent, ReminderStore& reminders, SettingsStore& settings,
                                DesktopServices& services, int id)
{
    ReminderEditorDialog dialog(reminders, settings, services, id, parent);
    return services.prompter.RunDialog(dialog) == QDialog::Accepted;
}

// Fills both the date and the day/month controls, so the values stay consistent whichever kind is
// shown.
void ReminderEditorDialog::SetWhen(const CalDateTime& when)
{
    m_date->setDate(QDate(when.year, when.month, when.day));
    m_time->setTime(QTime(when.hour, when.minute));
    m_day->setText(QString::number(when.day));
    m_month->setCurrentIndex(when.month - 1);
}

// Zero year, month or day fall back to today's, so a weekly reminder still shows a valid date in
// its hidden date field. The day and month controls keep SetWhen's values unless the entry has
// them.
void ReminderEditorDialog::Load(int id)
{
    ReminderEntry entry;
    if (!m_reminders.Get(id, entry)) {
        m_id = -1; // gone meanwhile: what is saved is a new reminder
        return;
    }
    const SystemTime today = Clock::Now();
    m_kinds[static_cast<int>(entry.kind)]->setChecked(true);
    // The enabled state and the flags other than show-on-calendar are kept aside and handed back
    // unchanged by Form; only the calendar flag is edited here.
    m_enabled = entry.enabled;
    m_otherFlags = entry.flags & ~ReminderEntry::kShowOnCalendar;
    m_display->setChecked((entry.flags & ReminderEntry::kShowOnCalendar) != 0);
    m_description->setText(QString::fromStdString(entry.text));
    m_sound->SetSound(QString::fromStdString(entry.soundFile));
    m_date->setDate(QDate(entry.year ? entry.year : today.year,
                          entry.month ? entry.month : today.month,
                          entry.day ? entry.day : today.day));
    m_time->setTime(QTime(entry.hour, entry.minute));
    for (int i = 0; i < 7; ++i)
        m_weekdays[i]->setChecked((entry.weekdays & kWeekdayBoxes[i].bit) != 0);
    if (entry.day)
        m_day->setText(QString::number(entry.day));
    if (entry.month)
        m_month->setCurrentIndex(entry.month - 1);
}

// Sets only the fields the form's kind uses. An empty sound keeps the one already chosen. Ends by
// showing the kind's controls.
void ReminderEditorDialog::LoadForm(const ReminderForm& form)
{
    m_kinds[static_cast<int>(form.kind)]->setChecked(true);
    m_display->setChecked(form.display);
    m_description->setText(QString::fromStdString(form.description));
    if (!form.sound.empty())
        m_sound->SetSound(QString::fromStdString(form.sound));
    if (form.kind == RecurKind::Once)
        m_date->setDate(QDate(form.date.Year(), form.date.Month(), form.date.Day()));
    m_time->setTime(QTime(form.hour, form.minute));
    for (int i = 0; i < 7; ++i)
        m_weekdays[i]->setChecked((form.weekdays & kWeekdayBoxes[i].bit) != 0);
    if (form.kind == RecurKind::Monthly || form.kind == RecurKind::Yearly)
        m_day->setText(QString::number(form.day));
    if (form.kind == RecurKind::Yearly)
        m_month->setCurrentIndex(form.monthIndex);
    ShowKindControls();
}

// Once is the fallback when no kind is checked.
RecurKind ReminderEditorDialog::Kind() const
{
    for (int i = 0; i < 5; ++i) {
        if (m_kinds[i]->isChecked())
            return static_cast<RecurKind>(i);
    }
    return RecurKind::Once;
}

void ReminderEditorDialog::ShowKindControls()
{
    const RecurKind kind = Kind();
    m_date->setVisible(kind == RecurKind::Once);
    for (QCheckBox* box : m_weekdays)
        box->setVisible(kind == RecurKind::Weekly);
    const bool day = kind == RecurKind::Monthly || kind == RecurKind::Yearly;
    m_dayLabel->setVisible(day);
    m_day->setVisible(day);
    m_monthLabel->setVisible(kind == RecurKind::Yearly);
    m_month->setVisible(kind == RecurKind::Yearly);
}

// Reads every control, hidden or not. Checking the values for the kind is left to
// ReminderForm::Check.
ReminderForm ReminderEditorDialog::Form() const
{
    ReminderForm form;
    form.id = m_id;
    form.kind = Kind();
    form.enabled = m_enabled;
    form.display = m_display->isChecked();
    form.otherFlags = m_otherFlags;
    form.description = m_description->text().toStdString();
    form.sound = m_sound->Sound().toStdString();
    const QDate date = m_date->date();
    form.date = CalDate(date.year(), date.month(), date.day());
    form.hour = m_time->time().hour();
    form.minute = m_time->time().minute();
    form.weekdays = 0;
    for (int i = 0; i < 7; ++i) {
        if (m_weekdays[i]->isChecked())
            form.weekdays |= kWeekdayBoxes[i].bit;
    }
    // toInt of an empty field gives 0.
    form.day = m_day->text().toInt();
    form.monthIndex = m_month->currentIndex();
    return form;
}

// On cancel nothing changes. Otherwise the description and sound are taken from Quick Set.
void ReminderEditorDialog::QuickSetFromEditor()
{
    QuickSetDialog quick(QuickSetDialog::Mode::ReturnValues, m_reminders, m_settings, m_services,
                         m_description->text(), m_sound->Sound(), this);
    if (m_services.prompter.RunDialog(quick) != QDialog::Accepted)
        return;
    m_description->setText(quick.Description());
    m_sound->SetSound(quick.Sound());
    // The recurrence stays; the date and time controls take the moment Quick Set chose.
    SetWhen(quick.Target());
}

// The form is checked against the clock at the moment of OK, and any problem keeps the dialog
// open. Id -1 adds a new reminder, any other id updates. The sound is remembered even when the
// store fails.
void ReminderEditorDialog::accept()
{
    const ReminderForm form = Form();
    const std::string problem = form.Check(Clock::Now());
    if (!problem.empty()) {
        m_services.prompter.Ask(this, QString::fromStdString(problem), tr("Error"),
                                Prompter::Buttons::Ok, Prompter::Icon::Error);
        return;
    }
    ReminderRecord record = form.ToRecord();
    const int stored = m_id == -1 ? m_reminders.Add(record) : m_reminders.Update(record);
    m_sound->Remember();
    if (!stored) {
        // Nothing typed is lost: the dialog stays open with the values.
        m_services.prompter.Ask(this, tr("The reminder could not be saved."), tr("Error"),
                                Prompter::Buttons::Ok, Prompter::Icon::Error);
        return;
    }
    // On success the dialog keeps the stored record's id.
    m_id = record.id;
    QDialog::accept();
}

} // namespace daybrook
