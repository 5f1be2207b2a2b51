// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/QuickSetDialog.h"

#include "base/SettingsStore.h"
#include "gui/platform/DesktopServices.h"
#include "gui/platform/LocaleFormats.h"
#include "gui/platform/Prompt.h"
#include "gui/reminders/SoundPicker.h"
#include "platform/Clock.h"
#include "reminders/AlarmScheduler.h"
#include "reminders/ReminderStore.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace daybrook {

// m_ok is set from the button box before any signal is connected. This matters because UpdateOk
// dereferences it, and the first OnMinuteTimer call at the end reaches UpdateOk through Refresh.
// The description is set before the textChanged connection, so that change calls nothing.
QuickSetDialog::QuickSetDialog(Mode mode, ReminderStore& reminders, SettingsStore& settings,
                               DesktopServices& services, const QString& description,
                               const QString& sound, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_reminders(reminders), m_services(services),
      m_text(new QLineEdit(this)), m_hours(new QSpinBox(this)), m_minutes(new QSpinBox(this)),
      m_time(new QTimeEdit(this)), m_sound(new SoundPicker(settings, services, this)),
      m_currentTime(new QLabel(this)), m_reminderTimeLabel(new QLabel(tr("Reminder Time:"), this)),
      m_reminderTime(new QLabel(this)), m_ok(nullptr), m_timer(new QTimer(this))
{
    setWindowTitle(tr("Reminder: Quick Set"));
    setObjectName(QStringLiteral("quickSetDialog"));

    m_text->setObjectName(QStringLiteral("reminder"));
    m_text->setMaxLength(kMaxTextChars);
    // An empty description is replaced by the translated default text.
    m_text->setText(description.isEmpty() ? tr("Reminder!") : description);
    m_hours->setObjectName(QStringLiteral("hours"));
    // With hours 0–23 and minutes 0–59, the offset is at most 23 h 59 min.
    m_hours->setRange(0, 23);
    m_minutes->setObjectName(QStringLiteral("minutes"));
    m_minutes->setRange(0, 59);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setDisplayFormat(LocalTimeFormat(QStringLiteral("h:mm AP")));
    // Numbers of two digits and a time need no more room than a few characters.
    const int digits = fontMetrics().horizontalAdvance(QStringLiteral("00:00 AM"));
    m_hours->setMaximumWidth(digits);
    m_minutes->setMaximumWidth(digits);
    // The time edit gets extra room beyond its text.
    m_time->setMaximumWidth(digits + 30);
    // An empty sound falls back to the default sound in the settings.
    m_sound->SetSound(sound.isEmpty() ? QString::fromStdString(settings.Get(setting::kDefaultSound))
                                      : sound);
    m_currentTime->setObjectName(QStringLiteral("currentTime"));
    m_reminderTime->setObjectName(QStringLiteral("reminderTime"));
    // The reminder-time row starts hidden. Refresh still fills m_reminderTime.
    m_reminderTimeLabel->hide();
    m_reminderTime->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("ok"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Reminder:"), m_text);
    form->addRow(tr("&Hours:"), m_hours);
    form->addRow(tr("&Minutes:"), m_minutes);
    form->addRow(tr("&Time:"), m_time);
    form->addRow(tr("&Sound:"), m_sound);
    form->addRow(tr("Current Time:"), m_currentTime);
    form->addRow(m_reminderTimeLabel, m_reminderTime);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QuickSetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QuickSetDialog::reject);
    // A text change only rechecks OK. The spin boxes run a full Refresh, because they move the
    // target.
    connect(m_text, &QLineEdit::textChanged, this, &QuickSetDialog::UpdateOk);
    connect(m_hours, &QSpinBox::valueChanged, this, &QuickSetDialog::Refresh);
    connect(m_minutes, &QSpinBox::valueChanged, this, &QuickSetDialog::Refresh);
    connect(m_time, &QTimeEdit::timeChanged, this, &QuickSetDialog::OnTimePicked);

    m_timer->setObjectName(QStringLiteral("minuteTimer"));
    // The single-shot timer is re-armed on each tick with the delay to the next minute boundary.
    // It therefore follows the clock's minutes rather than drifting by 60-second steps.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QuickSetDialog::OnMinuteTimer);
    // The first tick fills the times at once.
    OnMinuteTimer();
}

bool QuickSetDialog::Run(QWidget* parent, ReminderStore& reminders, SettingsStore& settings,
                         DesktopServices& services)
{
    // Store mode with an empty description and sound, so the defaults apply. raise and
    // activateWindow bring the dialog to the front.
    QuickSetDialog dialog(Mode::Store, reminders, settings, services, {}, {}, parent);
    dialog.raise();
    dialog.activateWindow();
    return services.prompter.RunDialog(dialog) == QDialog::Accepted;
}

QString QuickSetDialog::Description() const
{
    return m_text->text();
}

QString QuickSetDialog::Sound() const
{
    return m_sound->Sound();
}

QuickSet::Offset QuickSetDialog::Offset() const
{
    return QuickSet::Offset{m_hours->value(), m_minutes->value()};
}

// The target is taken from the clock at each call, so in accept() it is the moment of the click
// plus the offset.
CalDateTime QuickSetDialog::Target() const
{
    return QuickSet::Target(Clock::Now(), Offset());
}

// The timer is armed first. With a nonzero offset, the offset is recomputed from the picked time:
// picked 11:30 at 10:00 gives 1 h 30 min, and a minute later 1 h 29 min. A zero offset stays zero,
// so the time shown follows the clock. The blockers keep the spin boxes from running Refresh; it
// runs once at the end.
void QuickSetDialog::OnMinuteTimer()
{
    const SystemTime now = Clock::Now();
    m_timer->start(AlarmScheduler::DelayToNextMinuteMs(now));
    // A picked time stays picked: the offset shrinks as the clock moves on.
    if (m_hours->value() != 0 || m_minutes->value() != 0) {
        const QTime picked = m_time->time();
        const QuickSet::Offset offset = QuickSet::OffsetTo(now, picked.hour(), picked.minute());
        const QSignalBlocker blockHours(m_hours);
        const QSignalBlocker blockMinutes(m_minutes);
        m_hours->setValue(offset.hours);
        m_minutes->setValue(offset.minutes);
    }
    Refresh();
}

// Shows the current time and the target. The time edit is set under a blocker, because its signal
// would run OnTimePicked and recompute the offset. Ends with the OK check.
void QuickSetDialog::Refresh()
{
    const SystemTime now = Clock::Now();
    m_currentTime->setText(QString::fromStdString(QuickSet::ClockText(CalDateTime(now))));
    const CalDateTime target = QuickSet::Target(now, Offset());
    m_reminderTime->setText(QString::fromStdString(QuickSet::ClockText(target)));
    {
        const QSignalBlocker block(m_time);
        m_time->setTime(QTime(target.hour, target.minute));
    }
    UpdateOk();
}

// Turns the picked time into an offset from now, with the spin boxes blocked. Refresh then writes
// the target back into the time edit.
void QuickSetDialog::OnTimePicked()
{
    const QTime picked = m_time->time();
    const QuickSet::Offset offset =
        QuickSet::OffsetTo(Clock::Now(), picked.hour(), picked.minute());
    {
        const QSignalBlocker blockHours(m_hours);
        const QSignalBlocker blockMinutes(m_minutes);
        m_hours->setValue(offset.hours);
        m_minutes->setValue(offset.minutes);
    }
    Refresh();
}

void QuickSetDialog::UpdateOk()
{
    m_ok->setEnabled(QuickSet::CanAccept(Offset(), Description().toStdString()));
}

// The check is repeated because accept() is public and can be reached apart from the OK button.
// The sound choice is remembered in both modes, even if the store fails afterwards.
void QuickSetDialog::accept()
{
    if (!QuickSet::CanAccept(Offset(), Description().toStdString()))
        return;
    m_sound->Remember();
    // ReturnValues stores nothing; the caller reads Description, Sound and Target after an accept.
    if (m_mode == Mode::Store) {
        ReminderRecord record =
            QuickSet::Record(Target(), Description().toStdString(), Sound().toStdString());
        if (!m_reminders.Add(record)) {
            // Nothing typed is lost: the dialog stays open with the values.
            m_services.prompter.Ask(this, tr("The reminder could not be saved."), tr("Error"),
                                    Prompter::Buttons::Ok, Prompter::Icon::Error);
            return;
        }
    }
    QDialog::accept();
}

} // namespace daybrook
