#pragma once

// Texts that core hands to the user interface are marked here and translated where the window
// shows them (QCoreApplication::translate(context, text)). Core stays free of Qt: the marker is a
// pass-through, spelled as Qt's own so that lupdate collects the texts into the .ts files. The
// definition matches Qt's token for token, so a file that includes both compiles without a clash.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace daybrook {

// The translation contexts of core's texts, one per place that shows them.
namespace i18n {
inline constexpr const char* kMainMenu = "MainMenu";
} // namespace i18n

} // namespace daybrook
