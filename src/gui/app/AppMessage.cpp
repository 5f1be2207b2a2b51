/*
 * Carries a message number and a parameter to a Qt object as a posted custom event; a command is a
 * kCommand message whose parameter is the command id.
 */
#include "gui/app/AppMessage.h"

#include "app/CommandIds.h"

#include <QCoreApplication>

namespace daybrook {

AppMessage::AppMessage(int message, qintptr wParam)
    : QEvent(EventType()), m_message(message), m_wParam(wParam)
{
}

QEvent::Type AppMessage::EventType()
{
    // Registered once, on the first call, so every AppMessage shares this type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostAppMessage(QObject* target, int message, qintptr wParam)
{
    if (target)
        QCoreApplication::postEvent(target, new AppMessage(message, wParam));
}

void PostCommand(QObject* target, int command)
{
    PostAppMessage(target, msg::kCommand, command);
}

} // namespace daybrook
