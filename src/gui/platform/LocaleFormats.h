#pragma once

#include <QString>

namespace daybrook {

// Display formats of the date and time fields. In the C and English locales they are Daybrook's
// own American forms (given by the caller); in any other language the locale's short forms, so
// a German user reads "13.12.26" and "09:30".
QString LocalDateFormat(const QString& english);
QString LocalTimeFormat(const QString& english);
// Whether the user's locale keeps the built-in English texts and forms.
bool LocaleKeepsEnglish();

} // namespace daybrook
