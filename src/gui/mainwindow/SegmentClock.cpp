// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/mainwindow/SegmentClock.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace daybrook {

namespace {
// Segments a..g of each digit, as bits 0..6.
constexpr std::array<int, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Fills all seven segment rectangles, each lit or unlit by the bit of the same index in segments,
// so unlit segments stay faintly visible. Thickness is 18% of the width: a 17-pixel-wide digit
// gets segments about 3 pixels thick.
void DrawDigit(QPainter& painter, const QRectF& box, int segments, const QColor& lit,
               const QColor& unlit)
{
    const double t = box.width() * 0.18; // segment thickness
    const double w = box.width();
    const double h = box.height();
    const double x = box.left();
    const double y = box.top();
    const double half = h / 2.0;
    // Horizontal segments a, g, d and vertical b, c, e, f, as rectangles with a small gap.
    const std::array<QRectF, 7> rects = {
        QRectF(x + t, y, w - 2 * t, t),                         // a
        QRectF(x + w - t, y + t, t, half - 1.5 * t),            // b
        QRectF(x + w - t, y + half + t / 2, t, half - 1.5 * t), // c
        QRectF(x + t, y + h - t, w - 2 * t, t),                 // d
        QRectF(x, y + half + t / 2, t, half - 1.5 * t),         // e
        QRectF(x, y + t, t, half - 1.5 * t),                    // f
        QRectF(x + t, y + half - t / 2, w - 2 * t, t),          // g
    };
    for (int segment = 0; segment < 7; ++segment)
        painter.fillRect(rects[segment], (segments >> segment) & 1 ? lit : unlit);
}
} // namespace

// The widget does not promise to cover every pixel, because the digits leave gaps, so Qt clears
// the background first.
SegmentClock::SegmentClock(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clock"));
    setAccessibleName(tr("Clock"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Returning early on the same text spares a repaint and an update of the accessible name when the
// caller sets the same time again.
void SegmentClock::SetText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Painted digits say nothing to assistive technology: the name carries the time.
    setAccessibleName(tr("Clock %1").arg(text));
    update();
}

void SegmentClock::SetColors(const QColor& lit, const QColor& unlit)
{
    m_lit = lit;
    m_unlit = unlit;
    update();
}

// The row is centred as if it held four digits and one colon. At height 34 a digit is 17 wide, a
// gap 5.1 and the colon 8.5, so the row is 96.9 wide and starts at 11.55 in a 120-pixel-wide
// widget.
void SegmentClock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double digitWidth = height() * 0.5;
    const double gap = digitWidth * 0.3;
    const double colonWidth = digitWidth * 0.5;
    const double total = 4 * digitWidth + 3 * gap + colonWidth + gap;
    double x = (width() - total) / 2.0;
    const QRectF column(0, 2, 0, height() - 4);
    for (const QChar c : m_text) {
        if (c == QLatin1Char(':')) {
            // The colon is two square dots, each 60% of its column's width, at 30% and 65% of the
            // height.
            const double dot = colonWidth * 0.6;
            const double cx = x + (colonWidth - dot) / 2.0;
            painter.fillRect(QRectF(cx, height() * 0.3, dot, dot), m_lit);
            painter.fillRect(QRectF(cx, height() * 0.65, dot, dot), m_lit);
            x += colonWidth + gap;
            continue;
        }
        // A character that is not a digit gets -1 and is drawn with every segment unlit, yet still
        // takes a digit's width.
        const int value = c.digitValue();
        DrawDigit(painter, QRectF(x, column.top(), digitWidth, column.height()),
                  value >= 0 ? kDigitSegments[value] : 0, m_lit, m_unlit);
        x += digitWidth + gap;
    }
}

} // namespace daybrook
