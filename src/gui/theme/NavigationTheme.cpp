#include "gui/theme/NavigationTheme.h"

#include "gui/theme/ThemeColour.h"
#include "themes/Theme.h"

namespace daybrook {

NavigationTheme NavigationTheme::FromTheme(const Theme& current)
{
    NavigationTheme theme;
    const ThemeFields& fields = current.Fields();
    theme.imagePath = QString::fromStdString(fields.navigationImage);
    theme.backColor = ToQColor(fields.navBackColor, theme.backColor);
    theme.textColor = ToQColor(fields.navTextColor, theme.textColor);
    theme.severeColor = ToQColor(fields.severeColor, theme.severeColor);
    theme.hiliteColor = ToQColor(fields.navHiliteColor, theme.hiliteColor);
    theme.clockOn = ToQColor(fields.clockColorOn, theme.clockOn);
    theme.clockOff = ToQColor(fields.clockColorOff, theme.clockOff);
    return theme;
}

} // namespace daybrook
