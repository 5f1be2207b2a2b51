#pragma once

#include "calendar/CalDate.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace daybrook {

// "Edit Notes": one day's note, with "<" and ">" and a date picker to step between days. Text
// typed for a day and not stored with OK is dropped when another day is shown.
class EditNotesDialog : public QDialog {
    Q_OBJECT

public:
    explicit EditNotesDialog(const CalDate& day, QWidget* parent = nullptr);

    // The day shown in the dialog.
    CalDate Day() const;
    // The day whose note OK stored.
    const CalDate& StoredDay() const { return m_stored; }

    void accept() override;

private:
    void ShowDay();
    void Step(int days);

    QPushButton* m_previous;
    QDateEdit* m_picker;
    QPushButton* m_next;
    QLabel* m_fullDate;
    QPlainTextEdit* m_text;
    CalDate m_stored;
};

} // namespace daybrook
