/*
 * Wraps a message number, an integer argument and an optional text in a custom QEvent and posts it
 * to a target's event loop, so the target handles it after the current event. Every such event
 * shares one event type, registered on first use.
 */
#include "gui/mainwindow/AppMessage.h"

#include "base/CommandIds.h"

#include <QCoreApplication>

namespace daybrook {

AppMessage::AppMessage(int message, qintptr wParam, const QString& text)
    : QEvent(EventType()), m_message(message), m_wParam(wParam), m_text(text)
{
}

QEvent::Type AppMessage::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostAppMessage(QObject* target, int message, qintptr wParam, const QString& text)
{
    if (target)
        QCoreApplication::postEvent(target, new AppMessage(message, wParam, text));
}

void PostCommand(QObject* target, int command)
{
    PostAppMessage(target, msg::kCommand, command);
}

} // namespace daybrook
