// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/ColourButton.h"

#include "gui/platform/Prompt.h"
#include "gui/theme/ThemeColour.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace daybrook {

ColourButton::ColourButton(std::uint32_t colour, Prompter& prompter, QWidget* parent)
    : QPushButton(parent), m_colour(colour), m_prompter(prompter)
{
    // The fixed 48 by 22 size is what the swatch insets in paintEvent are measured against.
    setFixedSize(48, 22);
    connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
}

void ColourButton::SetColour(std::uint32_t colour)
{
    // An equal colour returns early, so colourChanged fires only on a real change.
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
    emit colourChanged(colour);
}

void ColourButton::Choose()
{
    QColorDialog dialog(ToQColor(m_colour), this);
    dialog.setObjectName(QStringLiteral("colourChooser"));
    // A cancelled dialog or an invalid colour keeps the old value and emits nothing.
    if (m_prompter.RunDialog(dialog) == QDialog::Accepted && dialog.selectedColor().isValid())
        SetColour(FromQColor(dialog.selectedColor()));
}

void ColourButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    // The swatch is inset 6 pixels left and right and 5 top and bottom, so on the 48 by 22 button
    // it is 36 by 12.
    const QRect swatch = rect().adjusted(6, 5, -6, -5);
    painter.fillRect(swatch, ToQColor(m_colour));
    painter.setPen(palette().color(QPalette::WindowText));
    // The outline is shrunk by one pixel because drawRect reaches one pixel past the rectangle's
    // right and bottom edges.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

} // namespace daybrook
