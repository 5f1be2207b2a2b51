// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/ViewId.h"

#include <QAbstractButton>
#include <QColor>

class QPainter;

namespace daybrook {

// An owner-drawn view button: a small picture and the view's name, in the highlight colour
// when its view is shown.
class NavButton : public QAbstractButton {
public:
    NavButton(ViewId view, const QString& text, QWidget* parent);

    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    void SetColors(const QColor& text, const QColor& hilite);

    // Room for the picture and the name in bold (the selected look), so no language's name is
    // cut off.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawPicture(QPainter& painter, const QRectF& box, const QColor& color) const;

    static constexpr int kTextLeft = 28;
    static constexpr int kTextRight = 4;

    ViewId m_view;
    bool m_selected = false;
    QColor m_text{255, 255, 255};
    QColor m_hilite{255, 255, 0};
};

} // namespace daybrook
