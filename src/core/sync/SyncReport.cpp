// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/SyncReport.h"

#include "base/TextTranslator.h"

namespace daybrook {

// Fills the four counts into one translated template in a fixed order, so sent 3, received 5,
// deleted 1 and conflicts 0 give "Sent: 3, received: 5, deleted: 1, conflicts: 0".
std::string SyncReport::Summary() const
{
    return Filled(Translate("SyncReport", "Sent: %1, received: %2, deleted: %3, conflicts: %4"),
                  {std::to_string(sent), std::to_string(received), std::to_string(deleted),
                   std::to_string(conflicts)});
}

std::string SyncReport::FailureText() const
{
    // The checks run in a fixed order: a mass deletion question first, then a user stop, then the
    // other-calendar question, and only then the transfer failure.
    std::string text;
    if (question == SyncQuestion::MassDelete) {
        if (deleteHere > 0)
            text = Filled(Translate("SyncReport",
                                    "This synchronization would delete %1 of the %2 items on this "
                                    "computer; it stopped before deleting anything."),
                          {std::to_string(deleteHere), std::to_string(itemsHere)});
        // Both sides can be over the limit in one run; the second sentence is joined to the first
        // with a space, or stands alone when nothing was to be deleted here.
        if (deleteThere > 0)
            text += (text.empty() ? "" : " ") +
                    Filled(Translate("SyncReport",
                                     "This synchronization would delete %1 of the %2 items on the "
                                     "server; it stopped before deleting anything."),
                           {std::to_string(deleteThere), std::to_string(itemsThere)});
        return text + " " +
               Translate("SyncReport", "If that is what you want, run daybrook --sync "
                                       "--allow-mass-delete.");
    }
    if (stopped)
        return Translate("SyncReport", "The synchronization was stopped; the next one goes on "
                                       "from where it ended.");
    if (question == SyncQuestion::OtherCalendar)
        return Translate("SyncReport",
                         "The calendar on the server is not the one synchronized before (it was "
                         "made again, emptied, or is another server's); nothing here was "
                         "changed.");
    // A successful outcome with no question and no stop gives empty text, which callers read as
    // "the run did not stop".
    if (failure.Ok())
        return {};
    if (failure.status == DavStatus::NotFound)
        text = Translate("SyncReport", "The calendar on the server is gone (404). Set it up again "
                                       "with --sync-setup; nothing here was changed.");
    else if (failure.httpStatus == 507)
        text = TranslateCount(
            "SyncReport", "The server's storage is full (507); %n changes wait to be sent.",
            "The server's storage is full (507); %n change waits to be sent.", waiting);
    else
        text = DavUserText(failure);
    // The technical line follows on its own line, unless it is empty or would only repeat the user
    // text.
    if (!failure.message.empty() && failure.message != text)
        text += "\n" + failure.message;
    return text;
}

std::string SyncReport::Headline() const
{
    std::string text = FailureText();
    if (text.empty() && !problems.empty())
        text = problems.front();
    // With no line feed, find gives npos and the whole text is kept; an empty text stays empty.
    return text.substr(0, text.find('\n'));
}

} // namespace daybrook
