// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/QuickEntryParser.h"

#include "calendar/CalDateTime.h"
#include "reminders/ReminderEntry.h"
#include "reminders/WallClockGaps.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace daybrook {
namespace {

// The time zone of a moment for the life of the object; the suite runs in UTC otherwise.
class ZoneFor {
public:
    // A null zone leaves TZ as it is and makes the destructor do nothing. Any other string
    // replaces TZ for the life of the object.
    explicit ZoneFor(const char* zone) : m_set(zone != nullptr)
    {
        if (m_set) {
            // The third argument 1 overwrites an existing TZ. tzset then makes the C library
            // reread it, so later local-time conversions follow the new zone's rules.
            setenv("TZ", zone, 1);
            tzset();
        }
    }
    // Puts TZ back to UTC, the zone the rest of the suite runs in, rather than whatever value TZ
    // held before the constructor ran.
    ~ZoneFor()
    {
        if (m_set) {
            setenv("TZ", "UTC", 1);
            tzset();
        }
    }
    // Copying is deleted because a copy's destructor would reset TZ to UTC while the original
    // still relies on the zone.
    ZoneFor(const ZoneFor&) = delete;
    ZoneFor& operator=(const ZoneFor&) = delete;

private:
    // True only when the constructor changed TZ.
    bool m_set;
};

// "once 12182026 1445 Dentist, 3:00 PM [4pm]": the outcome unless ready, then the stored
// kind, date, time and text, then each unplaced part; "nowhen TEXT" for a line without a day.
std::string Describe(const QuickEntry& entry)
{
    // Indexed by record.recur, read as 0 for once up to 4 for yearly, the same numbering the
    // records use for their kind.
    static const char* const kKinds[] = {"once", "daily", "weekly", "monthly", "yearly"};
    // Describes the record that would be stored, so every expected string checks what would be
    // saved, not the parser's working fields.
    const ReminderRecord record = entry.Record();
    std::string text;
    // The outcome only adds a prefix. Ready adds nothing, Past and CannotHold still print the
    // whole record after their word, and NoWhen prints just the text because no day or time was
    // found.
    switch (entry.outcome) {
    case QuickEntry::Outcome::Ready:
        break;
    case QuickEntry::Outcome::NoWhen:
        // When every word is consumed, as in "remind me 15 min before", the text falls back to
        // "Reminder!", and that is what the table expects.
        text = "nowhen " + record.text;
        break;
    case QuickEntry::Outcome::Past:
        // Past covers two cases. One is a named day whose time has gone, such as "Call Bob this
        // morning" at 10:00. The other is a lead that moves the ring before now, such as "Flight
        // tomorrow 6am remind me 1 day before", whose ring falls at 06:00 today.
        text = "past ";
        break;
    case QuickEntry::Outcome::CannotHold:
        // Repeats with an interval are refused but keep their base kind and day. "Clean every 2
        // weeks" read on a Monday gives weekly mask 2, and "every second tuesday" gives weekly 4.
        text = "cannot ";
        break;
    }
    // The date is MMDDYYYY for once, 00000000 for daily, the weekday mask for weekly, 00DD0000 for
    // monthly and MMDD0000 for yearly; the time is HHMM. "Dentist fri 3pm remind me 15 min before"
    // read on Monday 14 December gives "once 12182026 1445 Dentist, 3:00 PM".
    if (entry.outcome != QuickEntry::Outcome::NoWhen)
        text += std::string(kKinds[record.recur]) + " " + record.date + " " + record.time + " " +
                record.text;
    // A second day or time, or a date that does not exist, stays in the text and is listed in
    // brackets. "Meeting fri 3pm 4pm" keeps 15:00 and ends "Meeting 4pm [4pm]". "Meeting mon and
    // thu 9am", without "every", stays a one-time Monday with "[thu]".
    for (const std::string& part : entry.unplaced)
        text += " [" + part + "]";
    return text;
}

// One input line and the Describe string it must produce.
struct Phrase {
    const char* line;
    // The mask bits in the table are Sunday 1, Monday 2, Tuesday 4, Wednesday 8, Thursday 16,
    // Friday 32 and Saturday 64. So weekdays read 62, weekends 65, and Monday with Thursday 18.
    const char* read;
};

// Everything a batch of phrases is read against: the fixed now, the zone, and the language whose
// words the parser accepts.
struct Moment {
    const char* name;
    // Every phrase is read against this moment, and every expected ring is computed from it.
    CalDateTime now;
    const char* zone; // nullptr: UTC
    // German uses 24-hour times and day-first dates, and the event time added to the text follows
    // suit: "Zahnarzt, 15:00" against "Dentist, 3:00 PM". It also reads clock words, so at 10:00
    // "halb drei" is 14:30 today and "viertel vor acht" is 07:45 tomorrow.
    QuickEntryLanguage language;
    std::vector<Phrase> phrases;
};

// Around the ends of a month and a year and the nights the clocks change (Central European
// rules: forward on 29 March 2026 at 2:00, back on 25 October at 3:00).
const std::vector<Moment>& Moments()
{
    // A lead time moves the stored time, not only the alarm. Monday 0:10 weekly minus 15 minutes
    // is stored as Sunday, mask 1, at 23:55. Weekends, mask 65, minus one day become Friday and
    // Saturday, 96. Monthly day 31 at 0:10 minus 30 minutes becomes day 30 at 23:40. Day 1 monthly
    // or 1 January yearly cannot move back a month or year and reads as cannot. The event time is
    // added to the text, with its full day when a one-time ring falls on another day.
    static const std::vector<Moment> kMoments = {
        {"Monday morning",
         CalDateTime(2026, 12, 14, 10, 0),
         nullptr,
         QuickEntryLanguage::English,
         {
             {"Dentist fri 3pm remind me 15 min before", "once 12182026 1445 Dentist, 3:00 PM"},
             {"Dentist friday 3 pm", "once 12182026 1500 Dentist"},
             {"Dentist on Friday at 3pm", "once 12182026 1500 Dentist"},
             {"Dentist next friday 3pm", "once 12182026 1500 Dentist"},
             {"Dentist this friday 15:00", "once 12182026 1500 Dentist"},
             {"Call mom tomorrow at 5pm", "once 12152026 1700 Call mom"},
             {"Call mom tmrw 5:30pm", "once 12152026 1730 Call mom"},
             {"Call mom tomorrow", "once 12152026 0900 Call mom"},
             {"Call mom day after tomorrow 8am", "once 12162026 0800 Call mom"},
             {"Call mom the day after tomorrow at noon", "once 12162026 1200 Call mom"},
             {"Lunch today noon", "once 12142026 1200 Lunch"},
             {"Lunch today at 12:30", "once 12142026 1230 Lunch"},
             {"Buy milk today", "once 12142026 1100 Buy milk"},
             {"Tea in 20 minutes", "once 12142026 1020 Tea"},
             {"Tea in 20 min", "once 12142026 1020 Tea"},
             {"Call back in 2 hours", "once 12142026 1200 Call back"},
             {"Call back in an hour", "once 12142026 1100 Call back"},
             {"Call back in half an hour", "once 12142026 1030 Call back"},
             {"Parcel in 3 days", "once 12172026 0900 Parcel"},
             {"Parcel in a week", "once 12212026 0900 Parcel"},
             {"Parcel in 2 weeks", "once 12282026 0900 Parcel"},
             {"Parcel next week", "once 12212026 0900 Parcel"},
             {"Invoice on the 12th", "once 01122027 0900 Invoice"},
             {"Invoice the 20th 4pm", "once 12202026 1600 Invoice"},
             {"Invoice 20th", "once 12202026 0900 Invoice"},
             {"Christmas Dec 24", "once 12242026 0900 Christmas"},
             {"Christmas December 24th 6pm", "once 12242026 1800 Christmas"},
             {"Christmas 24 Dec", "once 12242026 0900 Christmas"},
             {"Christmas 24th of December 7pm", "once 12242026 1900 Christmas"},
             {"Party Dec 24, 2027 8pm", "once 12242027 2000 Party"},
             {"Party 24.12. 8pm", "once 12242026 2000 Party"},
             {"Party 24.12.2027", "once 12242027 0900 Party"},
             {"Meeting 2027-01-15 14:00", "once 01152027 1400 Meeting"},
             {"Meeting 1/15 2pm", "once 01152027 1400 Meeting"},
             {"Meeting 1/15/2027 2pm", "once 01152027 1400 Meeting"},
             {"Wake up 6:30 am", "once 12152026 0630 Wake up"},
             {"Wake up 6:30am", "once 12152026 0630 Wake up"},
             {"Wake up 7 a.m.", "once 12152026 0700 Wake up"},
             {"Dinner at 19:00", "once 12142026 1900 Dinner"},
             {"Dinner at 7", "once 12152026 0700 Dinner"},
             {"Dinner at 7 pm", "once 12142026 1900 Dinner"},
             {"Dinner 7 o'clock", "once 12152026 0700 Dinner"},
             {"Dinner tonight", "once 12142026 1900 Dinner"},
             {"Dinner tomorrow evening", "once 12152026 1900 Dinner"},
             {"Dinner tomorrow at 7 in the evening", "once 12152026 1900 Dinner"},
             {"Run tomorrow morning", "once 12152026 0900 Run"},
             {"Call Bob this afternoon", "once 12142026 1500 Call Bob"},
             {"Call Bob this morning", "past once 12142026 0900 Call Bob"},
             {"Snack midnight", "once 12152026 0000 Snack"},
             {"Lunch 12pm", "once 12142026 1200 Lunch"},
             {"Sleep 12am", "once 12152026 0000 Sleep"},
             {"Standup every weekday 9:30", "weekly 62 0930 Standup"},
             {"Standup every workday at 9:30am", "weekly 62 0930 Standup"},
             {"Standup on weekdays 9:30", "weekly 62 0930 Standup"},
             {"Gym every monday 6pm", "weekly 2 1800 Gym"},
             {"Gym every mon and thu 6pm", "weekly 18 1800 Gym"},
             {"Gym every monday, wednesday and friday at 7am", "weekly 42 0700 Gym"},
             {"Gym mondays 7pm", "weekly 2 1900 Gym"},
             {"Gym on mondays 7pm", "weekly 2 1900 Gym"},
             {"Sync weekly on mon and thu 10am", "weekly 18 1000 Sync"},
             {"Sync weekly 10am", "weekly 2 1000 Sync"},
             {"Sync every week on friday", "weekly 32 0900 Sync"},
             {"Hike every weekend 8am", "weekly 65 0800 Hike"},
             {"Hike weekends", "weekly 65 0900 Hike"},
             {"Pills every day 8am", "daily 00000000 0800 Pills"},
             {"Pills daily at 8:00", "daily 00000000 0800 Pills"},
             {"Pills everyday 21:00", "daily 00000000 2100 Pills"},
             {"Rent every month on the 1st", "monthly 00010000 0900 Rent"},
             {"Rent monthly on the 15th 10am", "monthly 00150000 1000 Rent"},
             {"Rent every month", "monthly 00140000 0900 Rent"},
             {"Rent every 1st", "monthly 00010000 0900 Rent"},
             {"Anna every year on Dec 24", "yearly 12240000 0900 Anna"},
             {"Anna yearly on March 3", "yearly 03030000 0900 Anna"},
             {"Anna annually", "yearly 12140000 0900 Anna"},
             {"remind me to pay rent every month on the 1st", "monthly 00010000 0900 pay rent"},
             {"Flight Jan 3 6:45am remind me 2 hours before", "once 01032027 0445 Flight, 6:45 AM"},
             {"Flight tomorrow 6am remind me 1 day before",
              "past once 12142026 0600 Flight, Tuesday, December 15, 6:00 AM"},
             {"Flight tomorrow 6am alert me 30 minutes early",
              "once 12152026 0530 Flight, 6:00 AM"},
             {"Talk fri 9am 1 hour before", "once 12182026 0800 Talk, 9:00 AM"},
             {"Talk fri 9am remind me 15min before", "once 12182026 0845 Talk, 9:00 AM"},
             {"Night shift every monday 0:10 remind me 15 min before",
              "weekly 1 2355 Night shift, 12:10 AM"},
             {"Rent every month on the 1st 0:05 remind me 10 min before",
              "cannot monthly 00010000 0005 Rent"},
             {"Review every second tuesday 10am", "cannot weekly 4 1000 Review"},
             {"Stretch every other day", "cannot daily 00000000 0900 Stretch"},
             {"Clean every 2 weeks", "cannot weekly 2 0900 Clean"},
             {"Report every 3 months", "cannot monthly 00140000 0900 Report"},
             {"Water every hour", "cannot daily 00000000 0900 Water"},
             {"Meds twice a day", "cannot daily 00000000 0900 Meds"},
             {"Review every last friday", "cannot weekly 32 0900 Review"},
             {"Standup biweekly", "cannot weekly 2 0900 Standup"},
             {"Backup hourly", "cannot daily 00000000 0900 Backup"},
             {"Meeting fri 3pm 4pm", "once 12182026 1500 Meeting 4pm [4pm]"},
             {"Meeting fri tomorrow 3pm", "once 12182026 1500 Meeting tomorrow [tomorrow]"},
             {"Meeting mon and thu 9am", "once 12212026 0900 Meeting thu [thu]"},
             {"Dinner Feb 30", "nowhen Dinner Feb 30 [Feb 30]"},
             {"Dinner 31.04. 8pm", "once 12142026 2000 Dinner 31.04. [31.04.]"},
             {"Dentist", "nowhen Dentist"},
             {"remind me 15 min before", "nowhen Reminder!"},
             {"Today was nice", "once 12142026 1100 was nice"},
             {"Call at 25:00 tomorrow", "once 12152026 0900 Call at 25:00"},
             {"Meeting today 9am", "past once 12142026 0900 Meeting"},
             {"Meeting Dec 14 2026 9am", "past once 12142026 0900 Meeting"},
             {"Meeting 14.12.2026 8:00", "past once 12142026 0800 Meeting"},
         }},
        {"end of April",
         CalDateTime(2026, 4, 30, 18, 0),
         nullptr,
         QuickEntryLanguage::English,
         {
             {"Rent on the 31st", "once 05312026 0900 Rent"},
             {"Rent on the 30th 8pm", "once 04302026 2000 Rent"},
             {"Rent on the 30th 5pm", "once 05302026 1700 Rent"},
             {"Rent on the 1st", "once 05012026 0900 Rent"},
             {"Rent every month on the 31st", "monthly 00310000 0900 Rent"},
             {"Rent monthly on the 30th 5pm", "monthly 00300000 1700 Rent"},
             {"Call tomorrow 9am", "once 05012026 0900 Call"},
             {"Call in 2 days", "once 05022026 0900 Call"},
             {"Call fri", "once 05012026 0900 Call"},
             {"Call next thu", "once 05072026 0900 Call"},
             {"Call thursday 7pm", "once 04302026 1900 Call"},
             {"Call thursday 5pm", "once 05072026 1700 Call"},
             {"Call in 90 minutes", "once 04302026 1930 Call"},
             {"Call 5pm", "once 05012026 1700 Call"},
             {"Call 7pm", "once 04302026 1900 Call"},
             {"Leap Feb 29", "once 02292028 0900 Leap"},
             {"Leap yearly on Feb 29", "yearly 02290000 0900 Leap"},
             {"May 1 party", "once 05012026 0900 party"},
             {"party May 1st 8pm", "once 05012026 2000 party"},
             {"Taxes 15.5.", "once 05152026 0900 Taxes"},
             {"Report every month on the 31st 0:10 remind me 30 min before",
              "monthly 00300000 2340 Report, 12:10 AM"},
             {"Pay monthly on the 15th 0:10 remind me 30 min before",
              "monthly 00140000 2340 Pay, 12:10 AM"},
             {"Dinner in a week 7pm", "once 05072026 1900 Dinner"},
             {"Concert Sat 8pm remind me 1 hour before", "once 05022026 1900 Concert, 8:00 PM"},
             {"Sauna every weekend 6pm remind me 1 day before", "weekly 96 1800 Sauna, 6:00 PM"},
         }},
        {"New Year's Eve",
         CalDateTime(2026, 12, 31, 23, 30),
         nullptr,
         QuickEntryLanguage::English,
         {
             {"Party today midnight", "past once 12312026 0000 Party"},
             {"New year tomorrow noon", "once 01012027 1200 New year"},
             {"Brunch Jan 1 11am", "once 01012027 1100 Brunch"},
             {"Brunch 1.1. 11am", "once 01012027 1100 Brunch"},
             {"Call 11:45pm", "once 12312026 2345 Call"},
             {"Call 11pm", "once 01012027 2300 Call"},
             {"Call in 45 minutes", "once 01012027 0015 Call"},
             {"Call in 3 days", "once 01032027 0900 Call"},
             {"Report on the 31st", "once 01312027 0900 Report"},
             {"Report on the 1st", "once 01012027 0900 Report"},
             {"Party Dec 31 11:50pm", "once 12312026 2350 Party"},
             {"Party Dec 31 11pm", "once 12312027 2300 Party"},
             {"Game fri 8pm", "once 01012027 2000 Game"},
             {"Game next thursday", "once 01072027 0900 Game"},
             {"Trash every thursday 11:45pm", "weekly 16 2345 Trash"},
             {"Trash every thursday 10pm", "weekly 16 2200 Trash"},
             {"Plan yearly on Jan 1 0:15 remind me 30 min before",
              "cannot yearly 01010000 0015 Plan"},
             {"Check Jan 1 0:10 remind me 30 min before",
              "once 12312026 2340 Check, Friday, January 1, 12:10 AM"},
             {"Check tomorrow 0:10 remind me 30 min before",
              "once 12312026 2340 Check, Friday, January 1, 12:10 AM"},
             {"Check tomorrow 0:10 remind me 1 hour before",
              "past once 12312026 2310 Check, Friday, January 1, 12:10 AM"},
         }},
        {"night the clocks go forward",
         CalDateTime(2026, 3, 28, 23, 30),
         "CET-1CEST,M3.5.0,M10.5.0/3",
         QuickEntryLanguage::English,
         {
             {"Call in 2 hours", "once 03292026 0130 Call"},
             {"Call in 30 minutes", "once 03292026 0000 Call"},
             {"Call 2:30am", "once 03292026 0230 Call"},
             {"Call tomorrow 2:30am", "once 03292026 0230 Call"},
             {"Call sun 2:30", "once 03292026 0230 Call"},
             {"Call tomorrow 2:30 remind me 30 min before", "once 03292026 0200 Call, 2:30 AM"},
             {"Bake every day 2:15", "daily 00000000 0215 Bake"},
             {"Call in 3 hours", "once 03292026 0330 Call"},
         }},
        {"night the clocks go back",
         CalDateTime(2026, 10, 25, 1, 30),
         "CET-1CEST,M3.5.0,M10.5.0/3",
         QuickEntryLanguage::English,
         {
             {"Call in 1 hour", "once 10252026 0230 Call"},
             {"Call 2:30am", "once 10252026 0230 Call"},
             {"Call 2:30am tomorrow", "once 10262026 0230 Call"},
         }},
        {"Montagmorgen",
         CalDateTime(2026, 12, 14, 10, 0),
         nullptr,
         QuickEntryLanguage::German,
         {
             {"jeden Montag 8 Uhr Müll rausbringen", "weekly 2 0800 Müll rausbringen"},
             {"Zahnarzt Freitag 15 Uhr 10 Minuten vorher", "once 12182026 1450 Zahnarzt, 15:00"},
             {"Zahnarzt am Freitag um 15 Uhr", "once 12182026 1500 Zahnarzt"},
             {"Zahnarzt Fr. 15:00", "once 12182026 1500 Zahnarzt"},
             {"Zahnarzt nächsten Freitag 15 Uhr", "once 12182026 1500 Zahnarzt"},
             {"Zahnarzt kommenden Freitag um 15:30", "once 12182026 1530 Zahnarzt"},
             {"Mama anrufen morgen 17:30", "once 12152026 1730 Mama anrufen"},
             {"Mama anrufen morgen um 17 Uhr", "once 12152026 1700 Mama anrufen"},
             {"Mama anrufen morgen", "once 12152026 0900 Mama anrufen"},
             {"Einkaufen übermorgen", "once 12162026 0900 Einkaufen"},
             {"Einkaufen übermorgen 8 Uhr", "once 12162026 0800 Einkaufen"},
             {"Mittagessen heute 12 Uhr", "once 12142026 1200 Mittagessen"},
             {"Mittagessen heute mittags", "once 12142026 1200 Mittagessen"},
             {"Mittagessen mittags", "once 12142026 1200 Mittagessen"},
             {"Milch kaufen heute", "once 12142026 1100 Milch kaufen"},
             {"Tee in 20 Minuten", "once 12142026 1020 Tee"},
             {"Tee in 20 Min.", "once 12142026 1020 Tee"},
             {"Zurückrufen in 2 Stunden", "once 12142026 1200 Zurückrufen"},
             {"Zurückrufen in einer Stunde", "once 12142026 1100 Zurückrufen"},
             {"Zurückrufen in einer halben Stunde", "once 12142026 1030 Zurückrufen"},
             {"Paket in 3 Tagen", "once 12172026 0900 Paket"},
             {"Paket in einer Woche", "once 12212026 0900 Paket"},
             {"Paket in 2 Wochen", "once 12282026 0900 Paket"},
             {"Paket nächste Woche", "once 12212026 0900 Paket"},
             {"Rechnung am 12.", "once 01122027 0900 Rechnung"},
             {"Rechnung am 20. 16 Uhr", "once 12202026 1600 Rechnung"},
             {"Weihnachten 24.12.", "once 12242026 0900 Weihnachten"},
             {"Weihnachten am 24.12. 18 Uhr", "once 12242026 1800 Weihnachten"},
             {"Weihnachten 24. Dezember", "once 12242026 0900 Weihnachten"},
             {"Weihnachten 24. Dez 19 Uhr", "once 12242026 1900 Weihnachten"},
             {"Feier 24.12.2027 20 Uhr", "once 12242027 2000 Feier"},
             {"Feier 24.12.27", "once 12242027 0900 Feier"},
             {"Termin 2027-01-15 14:00", "once 01152027 1400 Termin"},
             {"Termin 15.01.2027 14 Uhr", "once 01152027 1400 Termin"},
             {"Aufstehen 6:30", "once 12152026 0630 Aufstehen"},
             {"Aufstehen um 6:30 Uhr", "once 12152026 0630 Aufstehen"},
             {"Aufstehen 6 Uhr 30", "once 12152026 0630 Aufstehen"},
             {"Essen um 19 Uhr", "once 12142026 1900 Essen"},
             {"Essen um 7", "once 12152026 0700 Essen"},
             {"Essen 7 Uhr abends", "once 12142026 1900 Essen"},
             {"Essen heute Abend", "once 12142026 1900 Essen"},
             {"Essen morgen Abend", "once 12152026 1900 Essen"},
             {"Essen morgen um 7 Uhr abends", "once 12152026 1900 Essen"},
             {"Laufen morgen früh", "once 12152026 0800 Laufen"},
             {"Laufen heute morgen", "past once 12142026 0800 Laufen"},
             {"Bob anrufen heute Nachmittag", "once 12142026 1500 Bob anrufen"},
             {"Bob anrufen am Nachmittag", "once 12142026 1500 Bob anrufen"},
             {"Snack Mitternacht", "once 12152026 0000 Snack"},
             {"Kaffee halb drei", "once 12142026 1430 Kaffee"},
             {"Kaffee um halb 3", "once 12142026 1430 Kaffee"},
             {"Kaffee halb neun", "once 12152026 0830 Kaffee"},
             {"Kaffee halb eins", "once 12142026 1230 Kaffee"},
             {"Treffen viertel nach vier", "once 12142026 1615 Treffen"},
             {"Treffen viertel vor acht", "once 12152026 0745 Treffen"},
             {"Treffen viertel vor 16", "once 12142026 1545 Treffen"},
             {"Treffen dreiviertel vier", "once 12142026 1545 Treffen"},
             {"Standup werktags 9:30", "weekly 62 0930 Standup"},
             {"Standup jeden Werktag um 9:30", "weekly 62 0930 Standup"},
             {"Standup an Werktagen 9:30", "weekly 62 0930 Standup"},
             {"Sport jeden Montag 18 Uhr", "weekly 2 1800 Sport"},
             {"Sport jeden Montag und Donnerstag 18 Uhr", "weekly 18 1800 Sport"},
             {"Sport jeden Montag, Mittwoch und Freitag um 7 Uhr", "weekly 42 0700 Sport"},
             {"Sport montags 19 Uhr", "weekly 2 1900 Sport"},
             {"Sport montags und donnerstags 18 Uhr", "weekly 18 1800 Sport"},
             {"Team wöchentlich am Montag und Donnerstag 10 Uhr", "weekly 18 1000 Team"},
             {"Team wöchentlich 10 Uhr", "weekly 2 1000 Team"},
             {"Team jede Woche am Freitag", "weekly 32 0900 Team"},
             {"Wandern jedes Wochenende 8 Uhr", "weekly 65 0800 Wandern"},
             {"Wandern wochenends", "weekly 65 0900 Wandern"},
             {"Tabletten täglich 8 Uhr", "daily 00000000 0800 Tabletten"},
             {"Tabletten jeden Tag um 8:00", "daily 00000000 0800 Tabletten"},
             {"Tabletten täglich 21 Uhr", "daily 00000000 2100 Tabletten"},
             {"Miete monatlich am 1.", "monthly 00010000 0900 Miete"},
             {"Miete monatlich am 15. 10 Uhr", "monthly 00150000 1000 Miete"},
             {"Miete jeden Monat", "monthly 00140000 0900 Miete"},
             {"Miete jeden 1.", "monthly 00010000 0900 Miete"},
             {"Miete jeden 15. des Monats", "monthly 00150000 0900 Miete"},
             {"Oma jährlich am 24.12.", "yearly 12240000 0900 Oma"},
             {"Oma jedes Jahr am 3. März", "yearly 03030000 0900 Oma"},
             {"Oma jährlich", "yearly 12140000 0900 Oma"},
             {"erinnere mich an Miete monatlich am 1.", "monthly 00010000 0900 Miete"},
             {"Flug 3.1. 6:45 2 Stunden vorher", "once 01032027 0445 Flug, 6:45"},
             {"Flug morgen 6 Uhr einen Tag vorher",
              "past once 12142026 0600 Flug, Dienstag, 15. Dezember, 6:00"},
             {"Flug morgen 6 Uhr erinnere mich 30 Minuten vorher", "once 12152026 0530 Flug, 6:00"},
             {"Vortrag Fr. 9 Uhr eine Stunde vorher", "once 12182026 0800 Vortrag, 9:00"},
             {"Vortrag Fr. 9 Uhr 15 Min. vorher", "once 12182026 0845 Vortrag, 9:00"},
             {"Nachtschicht jeden Montag 0:10 15 Minuten vorher",
              "weekly 1 2355 Nachtschicht, 0:10"},
             {"Review jeden zweiten Dienstag 10 Uhr", "cannot weekly 4 1000 Review"},
             {"Dehnen jeden anderen Tag", "cannot daily 00000000 0900 Dehnen"},
             {"Putzen alle zwei Wochen", "cannot weekly 2 0900 Putzen"},
             {"Bericht alle 3 Monate", "cannot monthly 00140000 0900 Bericht"},
             {"Gießen stündlich", "cannot daily 00000000 0900 Gießen"},
             {"Tabletten zweimal am Tag", "cannot daily 00000000 0900 Tabletten"},
             {"Review jeden letzten Freitag", "cannot weekly 32 0900 Review"},
             {"Treffen Fr. 15 Uhr 16 Uhr", "once 12182026 1500 Treffen 16 Uhr [16 Uhr]"},
             {"Treffen Freitag morgen 15 Uhr", "once 12182026 1500 Treffen morgen [morgen]"},
             {"Abendessen 30.02.", "nowhen Abendessen 30.02. [30.02.]"},
             {"Abendessen 31.04. 20 Uhr", "once 12142026 2000 Abendessen 31.04. [31.04.]"},
             {"Zahnarzt", "nowhen Zahnarzt"},
             {"10 Minuten vorher", "nowhen Reminder!"},
             {"Treffen heute 9 Uhr", "past once 12142026 0900 Treffen"},
             {"Treffen 14.12.2026 8:00", "past once 12142026 0800 Treffen"},
         }},
        {"Ende April",
         CalDateTime(2026, 4, 30, 18, 0),
         nullptr,
         QuickEntryLanguage::German,
         {
             {"Miete am 31.", "once 05312026 0900 Miete"},
             {"Miete am 30. 20 Uhr", "once 04302026 2000 Miete"},
             {"Miete am 30. 17 Uhr", "once 05302026 1700 Miete"},
             {"Miete am 1.", "once 05012026 0900 Miete"},
             {"Miete monatlich am 31.", "monthly 00310000 0900 Miete"},
             {"Miete jeden 30. 17 Uhr", "monthly 00300000 1700 Miete"},
             {"Anruf morgen 9 Uhr", "once 05012026 0900 Anruf"},
             {"Anruf in 2 Tagen", "once 05022026 0900 Anruf"},
             {"Anruf Freitag", "once 05012026 0900 Anruf"},
             {"Anruf nächsten Donnerstag", "once 05072026 0900 Anruf"},
             {"Anruf Donnerstag 19 Uhr", "once 04302026 1900 Anruf"},
             {"Anruf Donnerstag 17 Uhr", "once 05072026 1700 Anruf"},
             {"Anruf in 90 Minuten", "once 04302026 1930 Anruf"},
             {"Anruf 17 Uhr", "once 05012026 1700 Anruf"},
             {"Anruf 19 Uhr", "once 04302026 1900 Anruf"},
             {"Schalttag 29.02.", "once 02292028 0900 Schalttag"},
             {"Schalttag jährlich am 29.02.", "yearly 02290000 0900 Schalttag"},
             {"Feier 1. Mai 20 Uhr", "once 05012026 2000 Feier"},
             {"Mai Feier am 1. Mai", "once 05012026 0900 Mai Feier"},
             {"Steuer 15.5.", "once 05152026 0900 Steuer"},
             {"Konzert Sa. 20 Uhr eine Stunde vorher", "once 05022026 1900 Konzert, 20:00"},
             {"Sauna jedes Wochenende 18 Uhr einen Tag vorher", "weekly 96 1800 Sauna, 18:00"},
         }},
        {"Silvester",
         CalDateTime(2026, 12, 31, 23, 30),
         nullptr,
         QuickEntryLanguage::German,
         {
             {"Feier heute Mitternacht", "past once 12312026 0000 Feier"},
             {"Neujahr morgen mittags", "once 01012027 1200 Neujahr"},
             {"Brunch 1.1. 11 Uhr", "once 01012027 1100 Brunch"},
             {"Brunch 1. Januar 11 Uhr", "once 01012027 1100 Brunch"},
             {"Anruf 23:45", "once 12312026 2345 Anruf"},
             {"Anruf 23 Uhr", "once 01012027 2300 Anruf"},
             {"Anruf in 45 Minuten", "once 01012027 0015 Anruf"},
             {"Anruf in 3 Tagen", "once 01032027 0900 Anruf"},
             {"Bericht am 31.", "once 01312027 0900 Bericht"},
             {"Bericht am 1.", "once 01012027 0900 Bericht"},
             {"Feier 31.12. 23:50", "once 12312026 2350 Feier"},
             {"Feier 31.12. 23 Uhr", "once 12312027 2300 Feier"},
             {"Spiel Freitag 20 Uhr", "once 01012027 2000 Spiel"},
             {"Müll jeden Donnerstag 23:45", "weekly 16 2345 Müll"},
             {"Müll jeden Donnerstag 22 Uhr", "weekly 16 2200 Müll"},
             {"Plan jährlich am 1.1. 0:15 30 Minuten vorher", "cannot yearly 01010000 0015 Plan"},
             {"Prüfen 1.1. 0:10 30 Minuten vorher",
              "once 12312026 2340 Prüfen, Freitag, 1. Januar, 0:10"},
             {"Prüfen morgen 0:10 eine Stunde vorher",
              "past once 12312026 2310 Prüfen, Freitag, 1. Januar, 0:10"},
         }},
        {"Umstellung auf Sommerzeit",
         CalDateTime(2026, 3, 28, 23, 30),
         "CET-1CEST,M3.5.0,M10.5.0/3",
         QuickEntryLanguage::German,
         {
             {"Anruf in 2 Stunden", "once 03292026 0130 Anruf"},
             {"Anruf 2:30", "once 03292026 0230 Anruf"},
             {"Anruf morgen 2:30 30 Minuten vorher", "once 03292026 0200 Anruf, 2:30"},
             {"Backen täglich 2:15", "daily 00000000 0215 Backen"},
             {"Anruf in 3 Stunden", "once 03292026 0330 Anruf"},
         }},
    };
    // The end-of-April moment shows day numbers rolling to the next month that has them. On 30
    // April "Rent on the 31st" reads 31 May, and "Rent on the 30th 5pm", its hour gone, reads 30
    // May.
    return kMoments;
}

// A time with no day rolls forward: at 10:00 "Dinner at 7" becomes 07:00 tomorrow, and "Call 11pm"
// at 23:30 on New Year's Eve becomes 1 January. A named day keeps its date and is marked past
// instead, as "Meeting today 9am" shows. A dated time already gone moves a year, so "Party Dec 31
// 11pm" lands in 2027. With no time the table mostly expects 09:00. A repeat with no day takes
// today's, so "Rent every month" read on the 14th gives day 14.
TEST(QuickEntryParserTest, ReadsEachPhraseAtEachMoment)
{
    for (const Moment& moment : Moments()) {
        // Declared inside the loop, so TZ holds the moment's zone while its phrases are read and
        // returns to UTC before the next moment. The clock-change moments need this: "Call in 3
        // hours" from 23:30 on 28 March reads 03:30 because that night 2:00 jumps to 3:00.
        const ZoneFor zone(moment.zone);
        for (const Phrase& phrase : moment.phrases) {
            SCOPED_TRACE(std::string(moment.name) + ": " + phrase.line);
            // Read gets now as an argument, so the expected dates follow moment.now rather than
            // the time the suite runs.
            const QuickEntry entry =
                QuickEntryParser::Read(phrase.line, moment.now, moment.language);
            // "next friday" read on Monday 14 December gives the 18th, the Friday of that same
            // week. "next thu" read on Thursday 30 April gives 7 May, passing over the current
            // day.
            EXPECT_EQ(Describe(entry), phrase.read);
            // What the preview says rings is what the reminders will make of the record.
            ReminderEntry stored;
            // Only Ready entries are taken further; the other outcomes are checked through
            // Describe alone.
            if (entry.outcome == QuickEntry::Outcome::Ready) {
                // Decode must accept the record as written, so a Ready line never yields a record
                // the reminders would refuse.
                ASSERT_TRUE(ReminderEntry::Decode(entry.Record(), stored));
                // Working out the next ring from the same now must land on the time the preview
                // promised. For "Night shift every monday 0:10 remind me 15 min before" that is
                // Sunday 20 December at 23:55.
                stored.ComputeNext(moment.now);
                EXPECT_EQ(stored.next, entry.rings);
                // The ring must also equal when less the lead minutes, once passed through
                // FirstExistingWallClock. The clock-change moments store times such as 02:30 on 29
                // March, which falls inside the hour the zone string skips that night.
                EXPECT_EQ(FirstExistingWallClock(entry.when.PlusMinutes(-entry.leadMinutes)),
                          entry.rings);
            }
        }
    }
}

// Summary joins the day and time, the repeat and the alarm with dashes. The alarm names its own
// day when it falls before the event's day, as in the night-shift case. The repeat follows the
// rule as entered, every Monday, although the stored mask is Sunday.
TEST(QuickEntryParserTest, SummarySaysDayRepeatAndAlarm)
{
    // At Monday 10:00, 9:30 has passed, so the first weekday standup is Tuesday the 15th, while
    // Monday's 18:00 sport is still ahead. Rent on the 1st goes to 1 January because 1 December is
    // over.
    const CalDateTime monday(2026, 12, 14, 10, 0);
    const struct {
        const char* line;
        QuickEntryLanguage language;
        const char* summary;
    } cases[] = {
        {"Dentist fri 3pm", QuickEntryLanguage::English,
         "Friday, December 18, 3:00 PM — once — rings at 3:00 PM"},
        {"Dentist fri 3pm remind me 15 min before", QuickEntryLanguage::English,
         "Friday, December 18, 3:00 PM — once — rings at 2:45 PM"},
        {"Night shift every monday 0:10 remind me 15 min before", QuickEntryLanguage::English,
         "Monday, December 21, 12:10 AM — every Monday — rings Sunday, December 20 at 11:55 PM"},
        {"Standup every weekday 9:30", QuickEntryLanguage::English,
         "Tuesday, December 15, 9:30 AM — every weekday — rings at 9:30 AM"},
        {"Rent every month on the 1st", QuickEntryLanguage::English,
         "Friday, January 1, 9:00 AM — every month on day 1 — rings at 9:00 AM"},
        {"Dentist", QuickEntryLanguage::English, "There is no day or time in this line."},
        {"jeden Montag 8 Uhr Müll rausbringen", QuickEntryLanguage::German,
         "Montag, 21. Dezember, 8:00 — jeden Montag — klingelt um 8:00"},
        {"Oma jährlich am 24.12. 10 Minuten vorher", QuickEntryLanguage::German,
         "Donnerstag, 24. Dezember, 9:00 — jährlich am 24. Dezember — klingelt um 8:50"},
        {"Sport montags und donnerstags 18 Uhr", QuickEntryLanguage::German,
         "Montag, 14. Dezember, 18:00 — jeden Montag und Donnerstag — klingelt um 18:00"},
        {"Zahnarzt", QuickEntryLanguage::German, "Kein Tag und keine Uhrzeit in dieser Zeile."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A line with no day or time gives a fixed sentence in the chosen language, never an empty
        // summary.
        EXPECT_EQ(QuickEntryParser::Summary(QuickEntryParser::Read(c.line, monday, c.language)),
                  c.summary);
    }
}

// The problem text quotes the phrase that cannot be held, using each language's own quotation
// marks, and form keeps everything else that was read so the entry can be finished by hand.
TEST(QuickEntryParserTest, WhatCannotBeHeldIsSaidAndTheFormKeepsTheRest)
{
    const CalDateTime monday(2026, 12, 14, 10, 0);
    // "Every second Tuesday" has no stored form, yet the weekly kind, the 10:00 time and the
    // description survive in form.
    const QuickEntry english = QuickEntryParser::Read("Review every second tuesday 10am", monday,
                                                      QuickEntryLanguage::English);
    EXPECT_EQ(english.outcome, QuickEntry::Outcome::CannotHold);
    EXPECT_NE(english.problem.find("\"every second tuesday\""), std::string::npos)
        << english.problem;
    // The unholdable words are taken out, leaving only "Review" as the description.
    EXPECT_EQ(english.form.description, "Review");
    EXPECT_EQ(english.form.kind, RecurKind::Weekly);
    EXPECT_EQ(english.form.hour, 10);

    // The German interval wording is refused the same way, and its 18 Uhr is still kept as the
    // hour.
    const QuickEntry german = QuickEntryParser::Read("Putzen alle zwei Wochen 18 Uhr", monday,
                                                     QuickEntryLanguage::German);
    EXPECT_EQ(german.outcome, QuickEntry::Outcome::CannotHold);
    EXPECT_NE(german.problem.find("„alle zwei Wochen“"), std::string::npos) << german.problem;
    EXPECT_EQ(german.form.hour, 18);
}

// By these cases, a name starting with de in any letter case and followed by nothing, an
// underscore or a hyphen reads as German. Everything else, including the empty name, C and dea,
// reads as English.
TEST(QuickEntryParserTest, LanguageFromTheLocaleName)
{
    const struct {
        const char* name;
        QuickEntryLanguage language;
    } cases[] = {
        {"de", QuickEntryLanguage::German},           {"de_DE.UTF-8", QuickEntryLanguage::German},
        {"de-AT", QuickEntryLanguage::German},        {"DE_ch", QuickEntryLanguage::German},
        {"en_US.UTF-8", QuickEntryLanguage::English}, {"fr_FR", QuickEntryLanguage::English},
        {"C", QuickEntryLanguage::English},           {"", QuickEntryLanguage::English},
        {"dea", QuickEntryLanguage::English},
    };
    // The name goes into any failure message, since the cases differ only by name.
    for (const auto& c : cases)
        EXPECT_EQ(QuickEntryParser::LanguageFor(c.name), c.language) << c.name;
}

// No line may make Read give, in either language, a Ready entry the reminders cannot decode, or an
// empty summary.
TEST(QuickEntryParserTest, OddInputNeverBreaksTheReading)
{
    const CalDateTime now(2026, 12, 14, 10, 0);
    // Empty and blank lines, keywords with nothing after them, counts and years far beyond range,
    // impossible month and day values, a trailing comma, and a line that starts with escaped
    // bytes.
    const std::string lines[] = {
        "",
        "   ",
        "every",
        "in",
        "remind me",
        "jeden",
        "am",
        "halb",
        "viertel vor",
        "99999999 days",
        "in 999999 minutes",
        "Dec 99",
        "0.0.",
        "31.12.99999",
        "\xff\xfe every day",
        "every monday,",
        "9999-99-99",
        "12/99/2027",
    };
    for (const std::string& line : lines) {
        for (const QuickEntryLanguage language :
             {QuickEntryLanguage::English, QuickEntryLanguage::German}) {
            const QuickEntry entry = QuickEntryParser::Read(line, now, language);
            // Entries that are not Ready are never stored, so only Ready ones are held to
            // decoding.
            if (entry.outcome == QuickEntry::Outcome::Ready) {
                ReminderEntry stored;
                EXPECT_TRUE(ReminderEntry::Decode(entry.Record(), stored)) << line;
            }
            // Summary is called on every outcome, so each outcome, NoWhen included, must have some
            // wording.
            EXPECT_FALSE(QuickEntryParser::Summary(entry).empty()) << line;
        }
    }
}

} // namespace
} // namespace daybrook
