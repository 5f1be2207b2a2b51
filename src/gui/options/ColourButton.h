// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QPushButton>
#include <cstdint>

namespace daybrook {

class Prompter;

// A button showing a colour that opens a colour chooser when clicked. Colours are 32-bit values
// with red in the low byte, as the settings keep them.
class ColourButton : public QPushButton {
    Q_OBJECT

public:
    // The chooser runs through prompter.
    ColourButton(std::uint32_t colour, Prompter& prompter, QWidget* parent = nullptr);

    std::uint32_t Colour() const { return m_colour; }
    void SetColour(std::uint32_t colour);

signals:
    void colourChanged(std::uint32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose();

    std::uint32_t m_colour;
    Prompter& m_prompter;
};

} // namespace daybrook
