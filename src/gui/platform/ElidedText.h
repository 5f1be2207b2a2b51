// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QString>

class QFont;
class QHeaderView;
class QLabel;

namespace daybrook {

// text laid out in lines of at most width pixels in font, at most maxLines of them, joined by
// line feeds; when the text goes on, the last line ends in "…". Words are kept whole where a
// line can hold them, and no cut falls inside a character cluster.
QString ElidedLines(const QString& text, const QFont& font, int width, int maxLines);

// Shows text in label at the label's width and font within maxLines lines; when it had to be
// shortened the full text becomes the label's tool tip (else the tool tip is cleared).
void SetElidedText(QLabel* label, const QString& text, int maxLines);

// The first characters of text, at most maxChars code points, cut only between character
// clusters (a letter keeps its combining marks, an emoji its modifiers).
QString LeftClusters(const QString& text, int maxChars);

// The width a column of a horizontal header needs to show its title whole: a translation may be
// longer than the width the column was given.
int ColumnTitleWidth(const QHeaderView& header, int section);

} // namespace daybrook
