// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalReport.h"

#include "base/TextTranslator.h"

namespace daybrook {

// Builds the report as text, one statement per line with each line ending in a newline; import
// chooses between the import and export wordings.
std::string IcalReport::Text(bool import) const
{
    // A refused file yields only this one line naming the error; the counts and lists below are
    // left out.
    if (!ok)
        return (import ? Filled(Translate("IcalReport", "Nothing was imported: %1"), {error})
                       : Filled(Translate("IcalReport", "Nothing was exported: %1"), {error})) +
               "\n";
    // Joins the four kind counts into one phrase, each worded in the singular or plural by
    // TranslateCount according to its number, so 1 reminder and 2 notes read "1 reminder, 2
    // notes".
    const std::string counts =
        Filled(Translate("IcalReport", "%1, %2, %3, %4"),
               {TranslateCount("IcalReport", "%n reminders", "%n reminder", reminders),
                TranslateCount("IcalReport", "%n notes", "%n note", notes),
                TranslateCount("IcalReport", "%n todo items", "%n todo item", todos),
                TranslateCount("IcalReport", "%n special events", "%n special event", events)});
    std::string text = (import ? Filled(Translate("IcalReport", "Imported: %1."), {counts})
                               : Filled(Translate("IcalReport", "Exported: %1."), {counts})) +
                       "\n";
    // The per-component tally is added only for an import that counted at least one component.
    if (import && itemsInFile > 0) {
        text +=
            Filled(Translate(
                       "IcalReport",
                       "%1: %2 taken, %3 taken in part, %4 not taken, %5 already imported before "
                       "and left alone."),
                   {TranslateCount("IcalReport", "The file holds %n items",
                                   "The file holds %n item", itemsInFile),
                    std::to_string(itemsTaken), std::to_string(itemsTakenInPart),
                    std::to_string(itemsNotTaken), std::to_string(alreadyImported)}) +
            "\n";
    }
    // The passed occurrences get a line only when there were any.
    if (passedOccurrences > 0)
        text += TranslateCount("IcalReport",
                               "%n occurrences of repeating events had already passed and were "
                               "not stored.",
                               "%n occurrence of repeating events had already passed and were "
                               "not stored.",
                               passedOccurrences) +
                "\n";
    // Each list gets a blank line, a heading with its size, and then one indented line per entry;
    // an empty list adds nothing, not even the blank line.
    if (!problems.empty()) {
        text +=
            "\n" +
            Filled(Translate("IcalReport", "Not taken (%1):"), {std::to_string(problems.size())}) +
            "\n";
        for (const std::string& problem : problems)
            text += "  " + problem + "\n";
    }
    if (!remarks.empty()) {
        text += "\n" +
                Filled(Translate("IcalReport", "Taken with changes (%1):"),
                       {std::to_string(remarks.size())}) +
                "\n";
        for (const std::string& remark : remarks)
            text += "  " + remark + "\n";
    }
    return text;
}

} // namespace daybrook
