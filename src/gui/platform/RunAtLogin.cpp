#include "gui/platform/RunAtLogin.h"

#include "desktop/AutostartEntry.h"

#include <QCoreApplication>

namespace daybrook {

namespace {
std::string Program()
{
    return QCoreApplication::applicationFilePath().toStdString();
}
} // namespace

bool RunAtLogin::IsOn()
{
    return AutostartEntry::IsRunAtStartup(AutostartEntry::DefaultPath(), Program());
}

bool RunAtLogin::Set(bool on)
{
    return AutostartEntry::SetRunAtStartup(AutostartEntry::DefaultPath(), Program(), on);
}

} // namespace daybrook
