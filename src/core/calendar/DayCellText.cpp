// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "calendar/DayCellText.h"

#include <algorithm>
#include <climits>

namespace daybrook {

namespace {

// Length of the UTF-8 sequence that starts with byte (1 for stray continuation bytes).
std::size_t SequenceLength(unsigned char byte)
{
    if (byte >= 0xF0)
        return 4;
    if (byte >= 0xE0)
        return 3;
    if (byte >= 0xC0)
        return 2;
    return 1;
}

// Appends the wrapped lines of one paragraph until out holds maxLines. Lines are measured word
// by word (a line is as wide as its words and the blanks between them), so each word is
// measured once however often it is tried on a line.
void WrapParagraph(std::string_view paragraph, int width, const DayCellText::Measure& measure,
                   std::size_t maxLines, std::vector<std::string>& out)
{
    if (paragraph.empty()) {
        out.emplace_back();
        return;
    }
    const int blank = measure(" ");
    std::string line;
    int lineWidth = 0;
    std::size_t pos = 0;
    while (pos <= paragraph.size() && out.size() < maxLines) {
        std::size_t end = paragraph.find(' ', pos);
        if (end == std::string_view::npos)
            end = paragraph.size();
        std::string_view word = paragraph.substr(pos, end - pos);
        pos = end + 1;
        const int wordWidth = measure(word);
        const int candidate = line.empty() ? wordWidth : lineWidth + blank + wordWidth;
        if (candidate <= width) {
            if (!line.empty())
                line += ' ';
            line.append(word);
            lineWidth = candidate;
            continue;
        }
        if (!line.empty()) {
            out.push_back(std::move(line));
            line.clear();
            if (out.size() >= maxLines)
                return;
        }
        // The word alone: break it between characters while it is wider than the box.
        int rest = wordWidth;
        while (!word.empty() && rest > width && out.size() < maxLines) {
            std::size_t cut = 0;
            while (cut < word.size()) {
                const std::size_t next =
                    cut + SequenceLength(static_cast<unsigned char>(word[cut]));
                if (next > word.size() || measure(word.substr(0, next)) > width)
                    break;
                cut = next;
            }
            if (cut == 0) // not even one character fits: it goes on a line of its own
                cut = SequenceLength(static_cast<unsigned char>(word[0]));
            cut = std::min(cut, word.size());
            out.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
            rest = measure(word);
        }
        line = std::string(word);
        lineWidth = rest;
    }
    if (!line.empty() && out.size() < maxLines)
        out.push_back(std::move(line));
}

std::vector<std::string> Wrap(std::string_view text, int width, const DayCellText::Measure& measure,
                              std::size_t maxLines)
{
    std::vector<std::string> lines;
    if (text.empty() || maxLines == 0)
        return lines;
    std::size_t pos = 0;
    while (pos <= text.size() && lines.size() < maxLines) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view paragraph = text.substr(pos, end - pos);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.remove_suffix(1);
        WrapParagraph(paragraph, width, measure, maxLines, lines);
        pos = end + 1;
    }
    return lines;
}

} // namespace

std::string DayCellText::Compose(const std::string& note, const std::vector<std::string>& reminders,
                                 bool showReminders)
{
    std::string text = note;
    if (!showReminders)
        return text;
    for (const std::string& line : reminders) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

std::vector<std::string> DayCellText::FittingLines(std::string_view text, int width, int height,
                                                   int lineHeight, const Measure& measure)
{
    const std::size_t maxLines = MaxLines(width, height, lineHeight);
    if (maxLines == 0)
        return {};
    return Wrap(text, width, measure, maxLines);
}

std::size_t DayCellText::MaxLines(int width, int height, int lineHeight)
{
    if (lineHeight <= 0 || height < lineHeight || width <= 0)
        return 0;
    return static_cast<std::size_t>(height / lineHeight);
}

std::vector<std::string> DayCellText::WrapAll(std::string_view text, int width,
                                              const Measure& measure)
{
    return Wrap(text, std::max(width, 1), measure, SIZE_MAX);
}

} // namespace daybrook
