// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/mainwindow/NavButton.h"

#include <QFontMetrics>
#include <QPainter>

namespace daybrook {

// The button never takes keyboard focus, so it is reached by the mouse or by whatever else calls
// SetSelected and emits its click.
NavButton::NavButton(ViewId view, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_view(view)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

// Only records the state and schedules a repaint; paintEvent turns it into the highlight colour,
// the bold name and the stronger fill.
void NavButton::SetSelected(bool selected)
{
    m_selected = selected;
    update();
}

void NavButton::SetColors(const QColor& text, const QColor& hilite)
{
    m_text = text;
    m_hilite = hilite;
    update();
}

// Measured in bold because paintEvent draws the selected name bold, so the width never shrinks
// when the button is selected. For a name whose bold advance is 60 pixels: 28 + 61 + 4 gives 93 by
// the fixed height of 28.
QSize NavButton::minimumSizeHint() const
{
    QFont bold = font();
    bold.setBold(true);
    // One pixel more than the advance: antialiased glyphs reach past it.
    const int textWidth = QFontMetrics(bold).horizontalAdvance(text()) + 1;
    return QSize(kTextLeft + textWidth + kTextRight, 28);
}

// A selected button gets a rounded box filled at alpha 48 and a hovered one at alpha 24. The
// half-pixel inset keeps the 1-pixel pen on pixel centres inside the widget, so the outline is not
// clipped.
void NavButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_selected ? m_hilite : m_text;
    if (m_selected || underMouse()) {
        QColor fill = color;
        fill.setAlpha(m_selected ? 48 : 24);
        painter.setPen(QPen(color, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    // A 16 by 16 picture box at x 6, centred vertically: at height 28 its top is at 6, leaving it
    // clear of the text, which starts at kTextLeft.
    DrawPicture(painter, QRectF(6, (height() - 16) / 2.0, 16, 16), color);
    QFont font = this->font();
    font.setBold(m_selected);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect().adjusted(kTextLeft, 0, -kTextRight, 0),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}

// Each picture is laid out by fixed offsets inside box, so it assumes the 16 by 16 box paintEvent
// passes. A ViewId without a case draws no picture.
void NavButton::DrawPicture(QPainter& painter, const QRectF& box, const QColor& color) const
{
    painter.setPen(QPen(color, 1.4));
    painter.setBrush(Qt::NoBrush);
    switch (m_view) {
    case ViewId::Calendar: // calendar page
        painter.drawRect(box.adjusted(1, 2, -1, -1));
        painter.fillRect(QRectF(box.left() + 1, box.top() + 2, box.width() - 2, 4), color);
        for (int i = 0; i < 3; ++i)
            painter.drawPoint(QPointF(box.left() + 4 + i * 4, box.top() + 10));
        break;
    case ViewId::Weather: // sun
        painter.drawEllipse(box.center(), 4, 4);
        // Each ray runs from radius 6 to 8 about the centre, drawn in a frame rotated by 45
        // degrees per step; save and restore undo the transform before the next ray.
        for (int i = 0; i < 8; ++i) {
            painter.save();
            painter.translate(box.center());
            painter.rotate(i * 45);
            painter.drawLine(QPointF(0, 6), QPointF(0, 8));
            painter.restore();
        }
        break;
    case ViewId::Reminders: // alarm clock
        painter.drawEllipse(box.center() + QPointF(0, 1), 6, 6);
        painter.drawLine(box.center() + QPointF(0, 1), box.center() + QPointF(0, -3));
        painter.drawLine(box.center() + QPointF(0, 1), box.center() + QPointF(3, 2));
        break;
    case ViewId::Todo: // check list
        painter.drawRect(box.adjusted(1, 1, -1, -1));
        painter.drawPolyline(
            QPolygonF({box.topLeft() + QPointF(4, 8), box.topLeft() + QPointF(7, 11),
                       box.topLeft() + QPointF(12, 4)}));
        break;
    }
}

} // namespace daybrook
