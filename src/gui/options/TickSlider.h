// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QSlider>
#include <vector>

namespace daybrook {

// A horizontal slider with tick marks at chosen values (a plain slider can only space them
// evenly from its minimum).
class TickSlider : public QSlider {
    Q_OBJECT

public:
    TickSlider(std::vector<int> ticks, QWidget* parent = nullptr);

    const std::vector<int>& Ticks() const { return m_ticks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> m_ticks;
};

} // namespace daybrook
