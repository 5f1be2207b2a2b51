// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/theme/TextVeil.h"

#include "base/IniFile.h"
#include "gui/theme/ThemeColour.h"
#include "themes/ThemeContrast.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace daybrook {

QColor TextVeil(const QImage& picture, const QRect& area, std::initializer_list<QColor> texts,
                const QColor& preferred, double floor)
{
    // The first valid text colour seeds the veil; with none, or an area wholly outside the
    // picture, the result is invalid.
    const QColor* first = nullptr;
    for (const QColor& text : texts) {
        if (text.isValid() && !first)
            first = &text;
    }
    const QRect pixels = area.intersected(picture.rect());
    if (!first || pixels.isEmpty())
        return {};
    // The veil starts from the first text and the preferred colour; any later text that falls
    // below floor against it makes the veil be chosen again from that text alone, with no
    // preferred colour.
    std::uint32_t veil = VeilColour(FromQColor(*first),
                                    preferred.isValid() ? FromQColor(preferred) : kNoColor, floor);
    for (const QColor& text : texts) {
        if (text.isValid() && ContrastRatio(FromQColor(text), veil) < floor)
            veil = VeilColour(FromQColor(text), kNoColor, floor);
    }

    // 32-bit formats are read in place; any other is converted to RGB32 so each scan line can be
    // read as QRgb.
    const QImage rgb = picture.format() == QImage::Format_RGB32 ||
                               picture.format() == QImage::Format_ARGB32 ||
                               picture.format() == QImage::Format_ARGB32_Premultiplied
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> backs;
    backs.reserve(std::size_t(pixels.width()) * std::size_t(pixels.height()));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            backs.push_back(Rgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    // The opacity is the largest any valid text needs against all the area's pixels; zero means
    // the picture alone is readable there.
    int alpha = 0;
    for (const QColor& text : texts) {
        if (text.isValid())
            alpha = std::max(alpha, VeilAlpha(backs, FromQColor(text), veil, floor));
    }
    if (alpha == 0)
        return {};
    QColor colour = ToQColor(veil);
    colour.setAlpha(alpha);
    return colour;
}

} // namespace daybrook
