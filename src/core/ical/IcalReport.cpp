#include "ical/IcalReport.h"

namespace daybrook {

namespace {

std::string Count(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string IcalReport::Text(bool import) const
{
    if (!ok)
        return (import ? "Nothing was imported: " : "Nothing was exported: ") + error + "\n";
    std::string text = import ? "Imported: " : "Exported: ";
    text += Count(reminders, "reminder", "reminders") + ", " + Count(notes, "note", "notes") +
            ", " + Count(todos, "todo item", "todo items") + ", " +
            Count(events, "special event", "special events") + ".\n";
    if (import && itemsInFile > 0) {
        text += "The file holds " + Count(itemsInFile, "item", "items") + ": " +
                std::to_string(itemsTaken) + " taken, " + std::to_string(itemsTakenInPart) +
                " taken in part, " + std::to_string(itemsNotTaken) + " not taken, " +
                std::to_string(alreadyImported) + " already imported before and left alone.\n";
    }
    if (passedOccurrences > 0)
        text += Count(passedOccurrences, "occurrence", "occurrences") +
                " of repeating events had already passed and were not stored.\n";
    if (!problems.empty()) {
        text += "\nNot taken (" + std::to_string(problems.size()) + "):\n";
        for (const std::string& problem : problems)
            text += "  " + problem + "\n";
    }
    if (!remarks.empty()) {
        text += "\nTaken with changes (" + std::to_string(remarks.size()) + "):\n";
        for (const std::string& remark : remarks)
            text += "  " + remark + "\n";
    }
    return text;
}

} // namespace daybrook
