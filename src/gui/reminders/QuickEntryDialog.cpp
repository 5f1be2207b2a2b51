// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/reminders/QuickEntryDialog.h"

#include "gui/platform/DesktopServices.h"
#include "gui/platform/Prompt.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "reminders/ReminderSettings.h"
#include "reminders/ReminderStore.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

// Builds the line, the preview, the unplaced-words label and the editor button, then lays them
// out. The language is chosen once, from the system locale's name when the dialog is built, so it
// stays fixed while the dialog is open.
QuickEntryDialog::QuickEntryDialog(ReminderStore& reminders, SettingsStore& settings,
                                   DesktopServices& services, QWidget* parent)
    : QDialog(parent), m_reminders(reminders), m_settings(settings), m_services(services),
      m_language(QuickEntryParser::LanguageFor(QLocale().name().toStdString())),
      m_text(new QLineEdit(this)), m_preview(new QLabel(this)), m_unplaced(new QLabel(this)),
      m_editor(new QPushButton(tr("Open in &Editor..."), this))
{
    setWindowTitle(tr("New Reminder from Text"));
    setObjectName(QStringLiteral("quickEntryDialog"));

    auto* prompt = new QLabel(tr("&Type the reminder:"), this);
    prompt->setBuddy(m_text);
    m_text->setObjectName(QStringLiteral("quickEntryText"));
    m_text->setMaxLength(kMaxTextChars);
    // Only German gets its own example line; any other language shows the English one.
    m_text->setPlaceholderText(m_language == QuickEntryLanguage::German
                                   ? QStringLiteral("Zahnarzt Fr 15 Uhr 15 Minuten vorher")
                                   : QStringLiteral("Dentist fri 3pm remind me 15 min before"));
    // Fifty widths of 'x' give the line room for a typical sentence before it scrolls.
    m_text->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    m_preview->setObjectName(QStringLiteral("quickEntryPreview"));
    m_preview->setAccessibleName(tr("What Daybrook read"));
    m_preview->setWordWrap(true);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_unplaced->setObjectName(QStringLiteral("quickEntryUnplaced"));
    m_unplaced->setAccessibleName(tr("Words not placed"));
    m_unplaced->setWordWrap(true);
    m_editor->setObjectName(QStringLiteral("openEditor"));
    // Without auto-default on the editor button, Enter in the line goes to OK, which runs
    // accept(), and not to the editor.
    m_editor->setAutoDefault(false);
    m_editor->setToolTip(tr("Edit every field of the reminder before storing it"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->addButton(m_editor, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QuickEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QuickEntryDialog::reject);
    // OpenEditor stores the reminder itself, so on success the dialog closes through
    // QDialog::accept. Going through this class's accept() here would add m_entry's record a
    // second time.
    connect(m_editor, &QPushButton::clicked, this, [this] {
        if (OpenEditor())
            QDialog::accept();
    });
    // Every edit parses the line again, so m_entry always matches the text that accept() and
    // OpenEditor use.
    connect(m_text, &QLineEdit::textChanged, this, &QuickEntryDialog::Reread);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_text);
    layout->addWidget(m_preview);
    layout->addWidget(m_unplaced);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // The first read fills the hint for the empty line and sets whether the editor button is
    // enabled before the dialog is shown.
    Reread();
}

bool QuickEntryDialog::Run(QWidget* parent, ReminderStore& reminders, SettingsStore& settings,
                           DesktopServices& services)
{
    QuickEntryDialog dialog(reminders, settings, services, parent);
    // Accepted is reached only after a store, either by accept() with a Ready entry or by the
    // editor, so true means a reminder was added.
    return services.prompter.RunDialog(dialog) == QDialog::Accepted;
}

void QuickEntryDialog::Reread()
{
    // The parse is made against the clock at each keystroke, so words such as "fri" are read
    // relative to the moment of typing.
    m_entry = QuickEntryParser::Read(m_text->text().toStdString(), CalDateTime::Now(), m_language);
    QString preview;
    if (m_text->text().trimmed().isEmpty())
        preview = tr("Type a day, a time or a repeat with the text.");
    else if (m_entry.outcome == QuickEntry::Outcome::NoWhen)
        preview = QString::fromStdString(m_entry.problem);
    else
        preview = QString::fromStdString(QuickEntryParser::Summary(m_entry));
    // Past and CannotHold keep the summary and add the parser's problem on a second line; NoWhen
    // shows only the problem.
    if (m_entry.outcome == QuickEntry::Outcome::Past ||
        m_entry.outcome == QuickEntry::Outcome::CannotHold)
        preview += QLatin1Char('\n') + QString::fromStdString(m_entry.problem);
    m_preview->setText(preview);
    m_preview->setAccessibleDescription(preview);

    QStringList parts;
    for (const std::string& part : m_entry.unplaced)
        parts << QString::fromStdString(part);
    m_unplaced->setText(
        parts.isEmpty()
            ? QString()
            : tr("Not placed (kept in the text): %1").arg(parts.join(QStringLiteral(", "))));
    // The label is hidden when every word was placed, so it takes no room.
    m_unplaced->setVisible(!parts.isEmpty());
    // The editor opens for every outcome but NoWhen, including Past, where Enter alone refuses.
    m_editor->setEnabled(m_entry.outcome != QuickEntry::Outcome::NoWhen);
}

bool QuickEntryDialog::OpenEditor()
{
    // The parsed form is copied and its sound replaced by the default. Id -1 makes the editor add
    // a new reminder rather than update one.
    ReminderForm form = m_entry.form;
    form.sound = DefaultReminderSound(m_settings);
    ReminderEditorDialog editor(m_reminders, m_settings, m_services, -1, this);
    editor.LoadForm(form);
    return m_services.prompter.RunDialog(editor) == QDialog::Accepted;
}

// Enter refuses NoWhen and Past, passes CannotHold to the editor, and adds a Ready entry directly
// with the default sound. If Add fails, the dialog stays open with the text as typed.
void QuickEntryDialog::accept()
{
    switch (m_entry.outcome) {
    case QuickEntry::Outcome::NoWhen:
    case QuickEntry::Outcome::Past:
        // The line stays as typed, with the preview saying what is missing.
        m_text->setFocus();
        return;
    case QuickEntry::Outcome::CannotHold:
        if (OpenEditor())
            QDialog::accept();
        return;
    case QuickEntry::Outcome::Ready:
        break;
    }
    ReminderRecord record = m_entry.Record();
    record.soundFile = DefaultReminderSound(m_settings);
    if (!m_reminders.Add(record)) {
        m_services.prompter.Ask(this, tr("The reminder could not be saved."), tr("Error"),
                                Prompter::Buttons::Ok, Prompter::Icon::Error);
        return;
    }
    QDialog::accept();
}

} // namespace daybrook
