#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace daybrook {

// "Log": every diagnostic entry of the session, with "Clear" and "Close".
class LogDialog : public QDialog {
    Q_OBJECT

public:
    explicit LogDialog(QWidget* parent = nullptr);

    QString LogText() const;

private:
    void Clear();

    QPlainTextEdit* m_text;
};

} // namespace daybrook
