#include "gui/theme/NavigationTheme.h"

#include "themes/Theme.h"

namespace daybrook {

QColor ThemeColor(std::uint32_t color, const QColor& fallback)
{
    if (color == kNoColor)
        return fallback;
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

NavigationTheme NavigationTheme::FromCurrentTheme()
{
    NavigationTheme theme;
    const ThemeFields& fields = Theme::Instance().Fields();
    theme.imagePath = QString::fromStdString(fields.navigationImage);
    theme.backColor = ThemeColor(fields.navBackColor, theme.backColor);
    theme.textColor = ThemeColor(fields.navTextColor, theme.textColor);
    theme.severeColor = ThemeColor(fields.severeColor, theme.severeColor);
    theme.hiliteColor = ThemeColor(fields.navHiliteColor, theme.hiliteColor);
    theme.clockOn = ThemeColor(fields.clockColorOn, theme.clockOn);
    theme.clockOff = ThemeColor(fields.clockColorOff, theme.clockOff);
    return theme;
}

} // namespace daybrook
