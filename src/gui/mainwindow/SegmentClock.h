// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QColor>
#include <QWidget>

namespace daybrook {

// "HH:MM" drawn as seven-segment digits: lit segments in one colour, unlit ones in another.
class SegmentClock : public QWidget {
    Q_OBJECT

public:
    explicit SegmentClock(QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    void SetColors(const QColor& lit, const QColor& unlit);

    QSize sizeHint() const override { return {120, 34}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_lit{0, 176, 0};
    QColor m_unlit{0, 54, 0};
};

} // namespace daybrook
