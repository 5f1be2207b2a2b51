// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <initializer_list>
#include <string>

namespace daybrook {

// Core's own words in the user's language. The window installs a function at start that asks
// Qt's translators; without one (core tests, the command-line runs) every text is the built-in
// English. The build's lupdate reads Translate and TranslateCount as Qt's translate(): their
// context and texts are written as literals, the count as a plain name, or lupdate misses them.
using TranslateFunction = std::string (*)(const char* context, const char* text,
                                          const char* disambiguation, int n);

void SetTranslateFunction(TranslateFunction function);

std::string Translate(const char* context, const char* text);

// A (translated) format with "%1".."%9" filled in by the arguments, which stay as they are:
// Filled(Translate("Context", "high %1"), {value}).
std::string Filled(const std::string& format, std::initializer_list<std::string> args);

// A text with a count: pluralText and singularText hold "%n" for the number. The English is
// singularText for 1 and pluralText otherwise; a translation brings its own plural forms.
std::string TranslateCount(const char* context, const char* pluralText, const char* singularText,
                           int n);

} // namespace daybrook
