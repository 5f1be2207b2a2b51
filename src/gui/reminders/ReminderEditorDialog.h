#pragma once

#include "reminders/ReminderForm.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace daybrook {

class SoundPicker;

// "Edit Reminder": every field of one reminder, new (id -1) or stored.
class ReminderEditorDialog : public QDialog {
    Q_OBJECT

public:
    ReminderEditorDialog(int id, QWidget* parent = nullptr);

    // Opens the editor modally; true when the reminder was stored. messageTarget receives the
    // data-changed message.
    static bool Edit(QWidget* parent, int id, QObject* messageTarget);

    void SetMessageTarget(QObject* target) { m_target = target; }
    // The controls read into a form.
    ReminderForm Form() const;
    // Opens Quick Set with the description and sound, and takes its time.
    void QuickSetFromEditor();

    void accept() override;

    static constexpr int kMaxTextChars = 512;

private:
    void Load(int id);
    void SetKind(RecurKind kind);
    RecurKind Kind() const;
    void ShowKindControls();
    void SetWhen(const CalDateTime& when);

    int m_id;
    int m_enabled = 1;
    QLineEdit* m_description;
    std::array<QRadioButton*, 5> m_kinds;
    QDateEdit* m_date;
    std::array<QCheckBox*, 7> m_weekdays; // Monday ... Sunday, as on the form
    QLabel* m_dayLabel;
    QLineEdit* m_day;
    QLabel* m_monthLabel;
    QComboBox* m_month;
    QTimeEdit* m_time;
    QPushButton* m_quickSet;
    SoundPicker* m_sound;
    QCheckBox* m_display;
    QPointer<QObject> m_target;
};

} // namespace daybrook
