// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <string_view>

namespace daybrook {

// The forms a text from a weather answer takes on its way to a display. The parsed answer keeps
// each text as the service wrote it (entities and all); every display asks for the form it
// needs through one of these, never by decoding or escaping on its own.
//
// Plain text for labels, lists, tool tips and the tray: the five XML entities and numeric
// character references ("&#233;", "&#xE9;") decoded once, an unknown entity left as it is, and
// control characters other than tab and line feed dropped.
std::string WeatherPlainText(std::string_view answerText);

// Text for the weather pages (HTML): the plain text with "&", "<", ">", '"' and "'" escaped, so
// an entity still renders as its character and no answer can add markup to a page.
std::string WeatherHtmlText(std::string_view answerText);

// A link from an answer, as plain text, when it is an http or https address; empty otherwise
// (a "javascript:" or "file:" link never reaches a browser or a page).
std::string WeatherWebAddress(std::string_view answerText);

} // namespace daybrook
