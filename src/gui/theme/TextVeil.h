// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <initializer_list>

namespace daybrook {

// The veil to lay behind text drawn over a picture: a colour with the least opacity that lets
// each of the text colours reach the floor against every pixel of picture in area (in the
// picture's own pixels). The preferred colour (the panel's own) serves when the texts read on
// it. Invalid when the picture alone is readable there.
QColor TextVeil(const QImage& picture, const QRect& area, std::initializer_list<QColor> texts,
                const QColor& preferred, double floor);

} // namespace daybrook
