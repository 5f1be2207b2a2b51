#pragma once

#include "gui/mainwindow/AppMessages.h"

#include <QEvent>
#include <QString>
#include <QtGlobal>

class QObject;

namespace daybrook {

// A message between Daybrook's own windows, posted through the event loop: the message number
// (see AppMessages.h) and its argument.
class AppMessage : public QEvent {
public:
    AppMessage(int message, qintptr wParam, const QString& text = {});

    static QEvent::Type EventType();

    int Message() const { return m_message; }
    qintptr WParam() const { return m_wParam; }
    const QString& Text() const { return m_text; }

private:
    int m_message;
    qintptr m_wParam;
    QString m_text;
};

// Posts message to target; it is handled after the current event, like a posted window message.
void PostAppMessage(QObject* target, int message, qintptr wParam = 0, const QString& text = {});
// Posts a command (message kCommand with the command number).
void PostCommand(QObject* target, int command);

} // namespace daybrook
