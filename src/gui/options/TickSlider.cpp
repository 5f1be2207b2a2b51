// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/TickSlider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace daybrook {

namespace {
constexpr int kTickLength = 4;
} // namespace

TickSlider::TickSlider(std::vector<int> ticks, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), m_ticks(std::move(ticks))
{
    // The extra height below a standard slider makes room for the tick marks plus a pixel at each
    // side.
    setMinimumHeight(sizeHint().height() + kTickLength + 2);
}

void TickSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre travels between these two points.
    const int span = groove.width() - handle.width();
    const int left = groove.left() + handle.width() / 2;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Ticks hang from the bottom edge, ending one pixel above it.
    const int y = height() - kTickLength - 1;
    for (const int value : m_ticks) {
        const int x = left + QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
        painter.drawLine(x, y, x, y + kTickLength);
    }
}

} // namespace daybrook
