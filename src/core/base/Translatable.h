// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

// Texts that core hands to the user interface are marked here and translated where the window
// shows them (QCoreApplication::translate(context, text)). Core stays free of Qt: the marker is a
// pass-through, spelled as Qt's own so that lupdate collects the texts into the .ts files. The
// definition matches Qt's token for token, so a file that includes both compiles without a clash.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

#include <string>
#include <vector>

namespace daybrook {

// A text core composes from a marked format ("%1".."%9" stand for the arguments) and its
// arguments. English() fills them in as core has always written the text; the window translates
// the format and each argument in the same context (an argument without a translation stays as
// it is: names, numbers) and fills them in with QString::arg.
struct TranslatableText {
    const char* context = "";
    const char* format = "";
    std::vector<std::string> args;

    std::string English() const;
};

} // namespace daybrook
