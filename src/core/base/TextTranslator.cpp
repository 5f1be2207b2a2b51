// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "base/TextTranslator.h"

#include "base/Translatable.h"

#include <atomic>

namespace daybrook {

namespace {

std::atomic<TranslateFunction> g_translate{nullptr};

std::string WithCount(const char* text, int n)
{
    std::string filled = text;
    const std::string number = std::to_string(n);
    for (std::size_t at = 0; (at = filled.find("%n", at)) != std::string::npos; at += number.size())
        filled.replace(at, 2, number);
    return filled;
}

} // namespace

void SetTranslateFunction(TranslateFunction function)
{
    g_translate.store(function);
}

std::string Translate(const char* context, const char* text)
{
    const TranslateFunction function = g_translate.load();
    return function ? function(context, text, nullptr, -1) : std::string(text);
}

std::string Filled(const std::string& format, std::initializer_list<std::string> args)
{
    return TranslatableText{"", format.c_str(), std::vector<std::string>(args)}.English();
}

std::string TranslateCount(const char* context, const char* pluralText, const char* singularText,
                           int n)
{
    std::string english = WithCount(n == 1 ? singularText : pluralText, n);
    const TranslateFunction function = g_translate.load();
    if (!function)
        return english;
    // A translator that does not know the text answers with the plural filled in: the English
    // singular is then still the right word for one.
    std::string translated = function(context, pluralText, singularText, n);
    return translated == WithCount(pluralText, n) ? english : translated;
}

} // namespace daybrook
