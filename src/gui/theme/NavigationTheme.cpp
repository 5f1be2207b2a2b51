// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/theme/NavigationTheme.h"

#include "gui/theme/ThemeColour.h"
#include "themes/Theme.h"

#include <QPalette>
#include <QWidget>

namespace daybrook {

// Each colour starts from the struct's default and is replaced only when the theme stores one; a
// field holding kNoColor keeps the default, so a theme that sets only navTextColor still gets
// black behind it. The image path is taken as given, even when empty.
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

void ApplyListColours(QWidget& list, const NavigationTheme& theme)
{
    QPalette look = list.palette();
    // Active and Inactive are set alike so the list keeps its colours when its window loses the
    // focus; Disabled gets only the background.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        look.setColor(group, QPalette::Base, theme.backColor);
        look.setColor(group, QPalette::AlternateBase, theme.backColor);
        look.setColor(group, QPalette::Text, theme.textColor);
    }
    look.setColor(QPalette::Disabled, QPalette::Base, theme.backColor);
    list.setPalette(look);
}

} // namespace daybrook
