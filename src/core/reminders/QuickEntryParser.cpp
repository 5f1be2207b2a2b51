// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "reminders/QuickEntryParser.h"

#include "calendar/DateUtils.h"
#include "platform/LocaleText.h"
#include "platform/Text.h"
#include "reminders/ReminderDateField.h"
#include "reminders/ReminderEntry.h"
#include "reminders/WallClockGaps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <optional>

namespace daybrook {

namespace {

constexpr int kDefaultHour = 9; // a day named without a time
// Bits 1 to 5 of a weekday mask in which bit n is weekday n and 0 is Sunday: Monday through
// Friday.
constexpr int kWeekdayMask = 0x3E;
// Bits 0 and 6 of a weekday mask: Sunday and Saturday.
constexpr int kWeekendMask = 0x41;
// The longest lead ReadLead accepts: 28 days of 1440 minutes, 40320 minutes.
constexpr int kMaxLeadMinutes = 28 * 1440;
// An "in N days" longer than this many days is not read.
constexpr int kMaxInDays = 3660;
// The largest count Amount will multiply by a unit. Even for weeks the product, 100000 × 10080 =
// 1008000000, stays within a 32-bit int.
constexpr int kMaxInMinutes = 100000;

bool IsGerman(QuickEntryLanguage language)
{
    return language == QuickEntryLanguage::German;
}

// A word as typed and as compared: lower case (also Ä, Ö, Ü), without the punctuation that
// closes a clause; word tokens also lose a closing full stop ("Mo.", "Min."), while "24.12."
// and "1." keep theirs, which is what makes them dates.
struct Word {
    // The word exactly as typed, punctuation included; the remaining text and the unplaced phrases
    // are joined from these.
    std::string raw;
    // The form that every reader compares against.
    std::string norm;
    bool dotted = false; // the raw word ended with a full stop
};

std::string LowerText(std::string_view text)
{
    // Only ASCII A to Z and the three umlauts are lowered. Every other byte, including any other
    // byte that follows C3, is copied unchanged.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Ä Ö Ü in UTF-8 are C3 84, C3 96, C3 9C; their lower case is 0x20 further.
        if (c == 0xC3 && i + 1 < text.size()) {
            // The C3 byte and the byte after it are copied as one pair and i skips both. A C3 in
            // the last position falls through to the plain copy below.
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            out += static_cast<char>(c);
            out += static_cast<char>(next == 0x84 || next == 0x96 || next == 0x9C ? next + 0x20
                                                                                  : next);
            ++i;
            continue;
        }
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    return out;
}

// This runs on lowered text, so only lower case is tested. Any byte at or above 0x80 counts as a
// letter, so "Dez." and "Mo." lose their dot while "24.12." and "1." keep theirs.
bool HasLetter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    });
}

// Splits at white space only, so "3pm," or "(Mo.)" stays one word. The order of the steps matters:
// closing punctuation goes first, so the dot of "Mo.," is seen, and dotted is set before that dot
// is dropped.
std::vector<Word> SplitWords(std::string_view line)
{
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsWhiteSpace(line[at]))
            ++at;
        std::size_t end = at;
        while (end < line.size() && !IsWhiteSpace(line[end]))
            ++end;
        // Only white space was left: there is no further word.
        if (end == at)
            break;
        Word word;
        word.raw = std::string(line.substr(at, end - at));
        word.norm = LowerText(word.raw);
        // "Mo.," becomes "mo." here, and below it becomes "mo" with dotted set.
        while (!word.norm.empty() &&
               std::string_view(",;!?()\"").find(word.norm.back()) != std::string_view::npos)
            word.norm.pop_back();
        while (!word.norm.empty() && (word.norm.front() == '(' || word.norm.front() == '"'))
            word.norm.erase(0, 1);
        // Taken before the dot is cut, so GermanOrdinal and the German two-letter weekdays still
        // know that a dot was typed.
        word.dotted = !word.norm.empty() && word.norm.back() == '.';
        // "a.m." would otherwise lose only its last dot. It becomes the same "am" that TimeWord
        // and ReadTime look for.
        if (word.norm == "a.m." || word.norm == "p.m.")
            word.norm = word.norm == "a.m." ? "am" : "pm";
        else if (word.dotted && HasLetter(word.norm))
            word.norm.pop_back();
        words.push_back(std::move(word));
        at = end;
    }
    return words;
}

// A whole number written in digits; nothing when the text holds anything else.
std::optional<int> Number(std::string_view text)
{
    // More than six characters are refused, so the value stays below a million and cannot overflow
    // an int.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12th" and "3pm" are not numbers. A leading minus sign
    // parses but is refused as negative.
    if (error != std::errc() || stop != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Linear search for the first match; callers treat the -1 as not found.
template <std::size_t N>
int IndexIn(const std::array<std::string_view, N>& names, std::string_view word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == word)
            return static_cast<int>(i);
    }
    return -1;
}

// Numbers as words, for amounts ("a day before", "zwei Wochen") and German hours ("halb drei").
int NumberWord(std::string_view word, bool german)
{
    // The array index is the value, so "three" gives 3. The articles and the tens above twelve are
    // checked by hand, and any other word gives -1.
    static constexpr std::array<std::string_view, 13> kEnglish = {
        "zero",  "one",   "two",  "three", "four",   "five",  "six",
        "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    static constexpr std::array<std::string_view, 13> kGerman = {
        "null",   "eins", "zwei", "drei", "vier", "fünf", "sechs",
        "sieben", "acht", "neun", "zehn", "elf",  "zwölf"};
    // Every German form of "ein" counts as one, so "einen Tag" and "eine Stunde" are amounts of
    // one unit.
    if (german) {
        if (word == "ein" || word == "eine" || word == "einen" || word == "einer" ||
            word == "einem")
            return 1;
        if (word == "zwanzig")
            return 20;
        if (word == "dreißig")
            return 30;
        return IndexIn(kGerman, word);
    }
    // "a" and "an" count as one, which makes "an hour before" and "a day before" amounts.
    if (word == "a" || word == "an")
        return 1;
    if (word == "fifteen")
        return 15;
    if (word == "twenty")
        return 20;
    if (word == "thirty")
        return 30;
    return IndexIn(kEnglish, word);
}

// 0 Sunday .. 6 Saturday, or -1.
int WeekdayName(const Word& word, bool german, bool* plural = nullptr)
{
    // In each array the index is the weekday number, so "monday" and "mon" both give 1.
    static constexpr std::array<std::string_view, 7> kEnglish = {
        "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    static constexpr std::array<std::string_view, 7> kEnglishShort = {"sun", "mon", "tue", "wed",
                                                                      "thu", "fri", "sat"};
    static constexpr std::array<std::string_view, 7> kGerman = {
        "sonntag", "montag", "dienstag", "mittwoch", "donnerstag", "freitag", "samstag"};
    static constexpr std::array<std::string_view, 7> kGermanShort = {"so", "mo", "di", "mi",
                                                                     "do", "fr", "sa"};
    std::string_view w = word.norm;
    // The flag is reset first, so a caller never sees a value from an earlier call.
    if (plural)
        *plural = false;
    if (german) {
        if (w == "sonnabend")
            return 6;
        int found = IndexIn(kGerman, w);
        // A German plural adds an "s": "montags" gives 1 with plural set. "sonnabends" is checked
        // on its own. A German plural is found even when the caller passed no plural flag.
        if (found < 0 && w.ends_with('s')) {
            found = IndexIn(kGerman, w.substr(0, w.size() - 1));
            if (found < 0 && w == "sonnabends")
                found = 6;
            if (found >= 0 && plural)
                *plural = true;
        }
        // "So", "Do" and the other two-letter forms are words of their own without the dot.
        if (found < 0 && word.dotted)
            found = IndexIn(kGermanShort, w);
        return found;
    }
    int found = IndexIn(kEnglish, w);
    if (found < 0)
        found = IndexIn(kEnglishShort, w);
    // English abbreviations that the three-letter array does not hold.
    if (found < 0) {
        if (w == "tues")
            return 2;
        if (w == "thur" || w == "thurs")
            return 4;
    }
    // An English plural such as "fridays" is found only when the caller asks about plurals.
    // Without a plural flag, "fridays" reads as no weekday.
    if (found < 0 && w.ends_with('s') && plural) {
        found = IndexIn(kEnglish, w.substr(0, w.size() - 1));
        if (found >= 0)
            *plural = true;
    }
    return found;
}

// 1-12, or 0. "may" and "mai" are months only beside a day number, which the callers check.
int MonthName(std::string_view w, bool german)
{
    // The index plus one is the month number.
    static constexpr std::array<std::string_view, 12> kEnglish = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    static constexpr std::array<std::string_view, 12> kGerman = {
        "januar", "februar", "märz",      "april",   "mai",      "juni",
        "juli",   "august",  "september", "oktober", "november", "dezember"};
    const auto& names = german ? kGerman : kEnglish;
    int found = IndexIn(names, w);
    if (found >= 0)
        return found + 1;
    if (german) {
        if (w == "jänner")
            return 1;
        if (w == "maerz" || w == "mär")
            return 3;
        if (w == "okt")
            return 10;
        if (w == "dez")
            return 12;
    }
    if (w == "sept")
        return 9;
    // Any three-letter beginning of a full name in the chosen language counts: "dec", "feb", and
    // in German "jun" or "aug".
    if (w.size() == 3) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].substr(0, 3) == w)
                return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// "12th", "1st", "2nd", "23rd": the day; 0 otherwise.
int EnglishOrdinal(std::string_view w)
{
    // Needs a number from 1 to 31 followed by one of the four suffixes; "1st" is the shortest
    // form. "23rd" gives 23, while "32nd" and "first" give 0.
    if (w.size() < 3)
        return 0;
    const std::string_view suffix = w.substr(w.size() - 2);
    if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th")
        return 0;
    const std::optional<int> n = Number(w.substr(0, w.size() - 2));
    return n && *n >= 1 && *n <= 31 ? *n : 0;
}

// "1." .. "31." (German ordinal): the day; 0 otherwise.
int GermanOrdinal(const Word& word)
{
    // Only a dotted word can be an ordinal, and a numeric norm keeps its dot, which is cut off
    // here. "24." gives 24; "24.12." fails as a number and gives 0.
    if (!word.dotted)
        return 0;
    const std::optional<int> n =
        Number(std::string_view(word.norm).substr(0, word.norm.size() - 1));
    return n && *n >= 1 && *n <= 31 ? *n : 0;
}

bool ValidDay(int year, int month, int day)
{
    // When year is 0, no year was typed and the month lengths of 2000, a leap year, apply. So
    // "29.2." without a year passes.
    return month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(month, year == 0 ? 2000 : year);
}

// "24.12.", "24.12.2027", "24.12.27", "2027-12-24", and in English "12/24", "12/24/2027".
// Year 0 when none is given; false when the word is no date or names a day no calendar has.
bool NumericDate(std::string_view w, bool german, int& year, int& month, int& day, bool& invalid)
{
    // Splits at every separator and keeps empty parts: "24.12." gives "24", "12" and an empty
    // third part.
    auto parts = [](std::string_view text, char separator) {
        std::vector<std::string_view> out;
        std::size_t at = 0;
        while (true) {
            const std::size_t next = text.find(separator, at);
            out.push_back(text.substr(at, next == std::string_view::npos ? next : next - at));
            if (next == std::string_view::npos)
                break;
            at = next + 1;
        }
        return out;
    };
    std::vector<std::string_view> p;
    // Day, month and year come in that order by default, as in "24.12.2027"; the dash and slash
    // forms change the order below.
    int dayAt = 0;
    int monthAt = 1;
    int yearAt = 2;
    // With a dot the order is day, month, year. The year may be left out only when the word ends
    // in a dot.
    if (w.find('.') != std::string_view::npos) {
        p = parts(w, '.');
        // "24.12." ends with an empty part; "24.12" (no closing dot) reads as a time elsewhere.
        if (p.size() == 3 && p[2].empty())
            p.pop_back();
        else if (p.size() != 3 || p[2].empty())
            return false;
    } else if (w.find('-') != std::string_view::npos) {
        // The dash form must start with a four-digit year: "2027-12-24".
        p = parts(w, '-');
        if (p.size() != 3 || p[0].size() != 4)
            return false;
        yearAt = 0;
        monthAt = 1;
        dayAt = 2;
    } else if (!german && w.find('/') != std::string_view::npos) {
        // The slash form is read only in English, month first, with two or three parts: "12/24" or
        // "12/24/2027".
        p = parts(w, '/');
        if (p.size() < 2 || p.size() > 3)
            return false;
        monthAt = 0;
        dayAt = 1;
    } else {
        return false;
    }
    std::array<int, 3> values{0, 0, 0};
    // Each part must be digits only and at most four characters long.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::optional<int> n = Number(p[i]);
        if (!n || p[i].size() > 4)
            return false;
        values[i] = *n;
    }
    day = values[static_cast<std::size_t>(dayAt)];
    month = values[static_cast<std::size_t>(monthAt)];
    // A two-digit year gets 2000 added, so "27" gives 2027. Any year length other than two or four
    // is refused, so "24.12.027" is no date.
    year = p.size() == 3 ? values[static_cast<std::size_t>(yearAt)] : 0;
    if (p.size() == 3 && p[static_cast<std::size_t>(yearAt)].size() == 2)
        year += 2000;
    else if (p.size() == 3 && p[static_cast<std::size_t>(yearAt)].size() != 4)
        return false;
    // A word shaped like a date that names no real day, such as "31.2." or a year of 1500, still
    // returns true with invalid set. ReadDate then claims the word as a whole instead of leaving
    // it to the other readers.
    invalid = !ValidDay(year, month, day) || (year != 0 && (year < 1601 || year > 9999));
    return true;
}

// A time in one word: "3pm", "3:30pm", "15:00", "15:00h"; ampm tells whether "am" or "pm" was
// part of it. False when the word is none.
bool TimeWord(std::string_view w, int& hour, int& minute, bool& hasMeridiem)
{
    // Examples: "3pm" gives 15:00, "12am" gives 0:00, and "15:00h" gives 15:00.
    hasMeridiem = false;
    bool pm = false;
    // The suffix is cut off for "3pm" and "3:30pm". A trailing "h" is dropped only when there is a
    // colon, so "15:00h" is a time but "15h" is not.
    if (w.ends_with("am") || w.ends_with("pm")) {
        hasMeridiem = true;
        pm = w.ends_with("pm");
        w.remove_suffix(2);
    } else if (w.ends_with('h') && w.find(':') != std::string_view::npos) {
        w.remove_suffix(1);
    }
    const std::size_t colon = w.find(':');
    std::optional<int> h;
    std::optional<int> m = 0;
    // Without a colon, only a meridiem makes a number a time: "3pm" is one, "3" is not.
    if (colon == std::string_view::npos) {
        if (!hasMeridiem)
            return false;
        h = Number(w);
    } else {
        h = Number(w.substr(0, colon));
        // The minutes must have exactly two digits, so "3:5" is refused.
        if (w.size() - colon - 1 != 2)
            return false;
        m = Number(w.substr(colon + 1));
    }
    // This also refuses an empty hour, as in "pm" alone, and an hour of more than two digits.
    if (!h || !m || w.empty() || *m > 59 || w.substr(0, colon).size() > 2)
        return false;
    if (hasMeridiem) {
        if (*h < 1 || *h > 12)
            return false;
        // On the 12-hour clock, 12am is 0, 12pm is 12 and 3pm is 15.
        hour = *h % 12 + (pm ? 12 : 0);
    } else {
        if (*h > 23)
            return false;
        hour = *h;
    }
    minute = *m;
    return true;
}

// One thing read from the line, with the words it was read from.
struct Fact {
    // The kind decides which fields count. Day uses form and date; Weekday uses weekday and next;
    // Time uses hour and minute; Period uses hour and later; Repeat and CannotHold use recur and
    // mask; Lead uses minutes; Moment uses moment.
    enum class Kind { Day, Weekday, Time, Period, Repeat, CannotHold, Lead, Moment };
    enum class DayForm { Exact, MonthDay, DayOfMonth };
    Kind kind = Kind::Day;
    // first and count mark the span of words the fact was read from. A count of 0 means the fact
    // owns no words, as for the Period read from "tonight".
    std::size_t first = 0;
    std::size_t count = 0;
    DayForm form = DayForm::Exact;
    CalDate date; // Exact: the whole date; MonthDay: month and day; DayOfMonth: the day
    int weekday = 0;
    bool next = false; // "next friday": never today
    int hour = 0;      // Time, Period (its default hour)
    int minute = 0;
    bool later = false; // Period: afternoon, evening or night
    RecurKind recur = RecurKind::Once;
    int mask = 0;       // Repeat: weekdays it names
    int minutes = 0;    // Lead
    CalDateTime moment; // Moment: "in 2 hours"
    // Set by QuickEntryParser::Read when the fact shapes the entry. Only the words of used facts
    // leave the text; the words of unused facts are listed as unplaced.
    bool used = false;
};

// Turns the words into facts from left to right without choosing among them;
// QuickEntryParser::Read does the choosing afterwards. Read moves the facts out, so a Reader reads
// only once.
class Reader {
public:
    Reader(std::vector<Word> words, const CalDateTime& now, bool german)
        : m_words(std::move(words)), m_now(now), m_german(german)
    {
    }

    std::vector<Fact> Read()
    {
        std::size_t at = 0;
        while (at < m_words.size()) {
            const std::size_t taken = ReadAt(at);
            // A word that no reader takes is stepped over, so it stays part of the reminder's
            // text.
            at += taken > 0 ? taken : 1;
        }
        return std::move(m_facts);
    }

    const std::vector<Word>& Words() const { return m_words; }

private:
    // Past the end this returns an empty string, so readers can look several words ahead without
    // checking the size.
    const std::string& W(std::size_t at) const
    {
        static const std::string kNone;
        return at < m_words.size() ? m_words[at].norm : kNone;
    }
    bool Is(std::size_t at, std::initializer_list<std::string_view> options) const
    {
        if (at >= m_words.size())
            return false;
        return std::find(options.begin(), options.end(), W(at)) != options.end();
    }

    // Returns count so that a reader can hand back the number of words it took in the same
    // statement.
    std::size_t Add(Fact fact, std::size_t first, std::size_t count)
    {
        fact.first = first;
        fact.count = count;
        m_facts.push_back(fact);
        return count;
    }

    // Tries every form at a word; the number of words taken, 0 when none fits.
    std::size_t ReadAt(std::size_t at)
    {
        // The first reader that takes at least one word wins the position. ReadRepeat comes before
        // ReadWeekdays, so "every monday" and "mondays" become repeats. ReadDate comes before
        // ReadWeekdays and ReadTime, whose prefixes "on" and "am" it shares.
        for (auto reader :
             {&Reader::ReadLead, &Reader::ReadRepeat, &Reader::ReadRelative, &Reader::ReadDate,
              &Reader::ReadWeekdays, &Reader::ReadTime, &Reader::ReadPeriod}) {
            if (const std::size_t n = (this->*reader)(at); n > 0)
                return n;
        }
        return 0;
    }

    // An amount and its unit in minutes: "15 min", "15min", "an hour", "2 Stunden", "einen
    // Tag", "half an hour", "einer halben Stunde". The words taken go to taken.
    std::optional<int> Amount(std::size_t at, std::size_t& taken) const
    {
        // The fixed half-hour phrases are checked first, since "half" is not a number word.
        if (!m_german && Is(at, {"half"}) && Is(at + 1, {"an", "a"}) && Is(at + 2, {"hour"})) {
            taken = 3;
            return 30;
        }
        if (m_german && Is(at, {"einer", "eine"}) && Is(at + 1, {"halben", "halbe"}) &&
            Is(at + 2, {"stunde"})) {
            taken = 3;
            return 30;
        }
        std::string_view w = W(at);
        std::optional<int> n;
        std::string_view unit;
        std::size_t digits = 0;
        // Counts the leading digits. "15min" splits into 15 and "min" within one word; "15" alone
        // takes the next word as its unit; a word without digits may be a number word such as
        // "zwei" or "an".
        while (digits < w.size() && w[digits] >= '0' && w[digits] <= '9')
            ++digits;
        if (digits > 0 && digits < w.size()) {
            n = Number(w.substr(0, digits));
            unit = w.substr(digits);
            taken = 1;
        } else {
            n = digits > 0 ? Number(w) : std::nullopt;
            if (!n) {
                const int word = NumberWord(w, m_german);
                if (word >= 0)
                    n = word;
            }
            unit = W(at + 1);
            taken = 2;
        }
        if (!n)
            return std::nullopt;
        // A number without a unit after it is no amount, so "15 apples" reads nothing here.
        const int per = UnitMinutes(unit);
        if (per == 0)
            return std::nullopt;
        // The cap applies before the multiplication, which keeps the product within an int.
        if (*n > kMaxInMinutes)
            return std::nullopt;
        return *n * per;
    }

    // 0 means no unit. The two lists differ: "d", "w" and "hrs" exist only in English, "std" only
    // in German.
    int UnitMinutes(std::string_view u) const
    {
        if (m_german) {
            if (u == "min" || u == "minute" || u == "minuten" || u == "m")
                return 1;
            if (u == "std" || u == "stunde" || u == "stunden" || u == "h")
                return 60;
            if (u == "tag" || u == "tage" || u == "tagen")
                return 1440;
            if (u == "woche" || u == "wochen")
                return 10080;
            return 0;
        }
        if (u == "m" || u == "min" || u == "mins" || u == "minute" || u == "minutes")
            return 1;
        if (u == "h" || u == "hr" || u == "hrs" || u == "hour" || u == "hours")
            return 60;
        if (u == "d" || u == "day" || u == "days")
            return 1440;
        if (u == "w" || u == "week" || u == "weeks")
            return 10080;
        return 0;
    }

    // "remind me 15 min before", "15 minutes early", "alert me an hour ahead",
    // "erinnere mich 10 Minuten vorher", "eine Stunde davor".
    std::size_t ReadLead(std::size_t at)
    {
        // "remind me 15 min before" walks like this: "remind me" is skipped, Amount takes "15 min"
        // as 15 minutes, "before" closes the lead, and the fact covers all five words.
        std::size_t i = at;
        if (m_german) {
            if (Is(i, {"erinnere", "erinnern"}) && Is(i + 1, {"mich"}))
                i += 2;
        } else if (Is(i, {"remind", "alert", "ring", "warn"})) {
            ++i;
            if (Is(i, {"me", "us"}))
                ++i;
        }
        std::size_t taken = 0;
        const std::optional<int> minutes = Amount(i, taken);
        if (!minutes)
            return 0;
        i += taken;
        const bool before = m_german ? Is(i, {"vorher", "davor", "früher", "zuvor", "vor"})
                                     : Is(i, {"before", "early", "earlier", "ahead", "prior"});
        // Without a word meaning "before", the amount is no lead and the words stay free for the
        // other readers.
        if (!before)
            return 0;
        ++i;
        // "ahead of" is one phrase; "of" is taken only after "ahead".
        if (!m_german && W(i - 1) == "ahead" && Is(i, {"of"}))
            ++i;
        // A lead of more than 28 days reads as nothing rather than being cut down.
        if (*minutes > kMaxLeadMinutes) {
            return 0;
        }
        Fact fact;
        fact.kind = Fact::Kind::Lead;
        fact.minutes = *minutes;
        return Add(fact, at, i - at);
    }

    std::size_t RepeatFact(std::size_t at, std::size_t count, RecurKind kind, int mask = 0)
    {
        Fact fact;
        fact.kind = Fact::Kind::Repeat;
        fact.recur = kind;
        fact.mask = mask;
        return Add(fact, at, count);
    }

    // A repeat that the reminder form cannot express. recur and mask hold the nearest kind it can
    // express, so the editor still opens with something close, while Read reports the words.
    std::size_t CannotHold(std::size_t at, std::size_t count, RecurKind closest, int mask = 0)
    {
        Fact fact;
        fact.kind = Fact::Kind::CannotHold;
        fact.recur = closest;
        fact.mask = mask;
        return Add(fact, at, count);
    }

    // The repeat a unit word names ("day", "Woche"), or nothing.
    std::optional<RecurKind> UnitRepeat(std::string_view w) const
    {
        // Plural forms are included so that "alle zwei Wochen" finds its unit. The English reader
        // for "every" refuses a plural unit on its own.
        if (m_german) {
            if (w == "tag" || w == "tage" || w == "werktag")
                return RecurKind::Daily;
            if (w == "woche" || w == "wochen")
                return RecurKind::Weekly;
            if (w == "monat" || w == "monate")
                return RecurKind::Monthly;
            if (w == "jahr" || w == "jahre")
                return RecurKind::Yearly;
            return std::nullopt;
        }
        if (w == "day" || w == "days")
            return RecurKind::Daily;
        if (w == "week" || w == "weeks")
            return RecurKind::Weekly;
        if (w == "month" || w == "months")
            return RecurKind::Monthly;
        if (w == "year" || w == "years")
            return RecurKind::Yearly;
        return std::nullopt;
    }

    // Weekday names joined by "and", "und" or commas: "mon and thu", "Montag, Mittwoch und
    // Freitag". Adds a Weekday fact for each; the words taken.
    std::size_t WeekdayList(std::size_t at, bool next = false)
    {
        std::size_t i = at;
        std::size_t taken = 0;
        while (true) {
            bool plural = false;
            // A default Word past the end has an empty norm and names no weekday, which ends the
            // list.
            const int day =
                WeekdayName(m_words.size() > i ? m_words[i] : Word{}, m_german, &plural);
            if (day < 0)
                break;
            Fact fact;
            fact.kind = Fact::Kind::Weekday;
            fact.weekday = day;
            fact.next = next;
            Add(fact, i, 1);
            ++i;
            taken = i - at;
            // "mon and thu", "mon, thu": a comma closed the word before
            const bool comma = m_words[i - 1].raw.ends_with(',');
            // The joining word is taken only when a weekday follows it. It joins the span of the
            // weekday before it, so it leaves the text together with that weekday.
            if (Is(i, {m_german ? "und" : "and", "&", "+"}) &&
                WeekdayName(m_words.size() > i + 1 ? m_words[i + 1] : Word{}, m_german) >= 0) {
                ++i;
                m_facts.back().count = i - m_facts.back().first;
            } else if (!comma) {
                break;
            }
        }
        // taken runs to the last weekday read; a word after a comma that is no weekday is not
        // counted.
        return taken;
    }

    std::size_t ReadRepeat(std::size_t at)
    {
        return m_german ? ReadGermanRepeat(at) : ReadEnglishRepeat(at);
    }

    std::size_t ReadEnglishRepeat(std::size_t at)
    {
        const std::string& w = W(at);
        if (w == "daily" || w == "everyday")
            return RepeatFact(at, 1, RecurKind::Daily);
        if (w == "weekly")
            return RepeatFact(at, 1, RecurKind::Weekly);
        if (w == "monthly")
            return RepeatFact(at, 1, RecurKind::Monthly);
        if (w == "yearly" || w == "annually")
            return RepeatFact(at, 1, RecurKind::Yearly);
        // "hourly" cannot be held; Daily is the nearest kind.
        if (w == "hourly")
            return CannotHold(at, 1, RecurKind::Daily);
        if (w == "biweekly" || w == "fortnightly")
            return CannotHold(at, 1, RecurKind::Weekly);
        // "twice a day" and "thrice a week" take three words and give the unit's repeat as the
        // nearest kind. Without "a" and a unit, the word reads nothing.
        if (w == "twice" || w == "thrice")
            return Is(at + 1, {"a"}) && UnitRepeat(W(at + 2))
                       ? CannotHold(at, 3, *UnitRepeat(W(at + 2)))
                       : 0;
        // "on" is optional before "weekdays", "weekends" or a plural weekday, so "on mondays" and
        // "mondays" read the same.
        std::size_t on = at;
        if (w == "on")
            ++on;
        if (Is(on, {"weekdays", "workdays"}))
            return RepeatFact(at, on - at + 1, RecurKind::Weekly, kWeekdayMask);
        if (Is(on, {"weekends"}))
            return RepeatFact(at, on - at + 1, RecurKind::Weekly, kWeekendMask);
        bool plural = false;
        // A plural weekday is itself a weekly repeat. The Repeat fact holds only "on" when it was
        // typed and no word otherwise; the Weekday facts hold the days.
        if (on < m_words.size() && WeekdayName(m_words[on], false, &plural) >= 0 && plural) {
            const std::size_t n = WeekdayList(on);
            return RepeatFact(at, on - at, RecurKind::Weekly) + n;
        }
        if (w != "every" && w != "each")
            return 0;
        const std::string& what = W(at + 1);
        if (what == "weekday" || what == "workday")
            return RepeatFact(at, 2, RecurKind::Weekly, kWeekdayMask);
        if (what == "weekend")
            return RepeatFact(at, 2, RecurKind::Weekly, kWeekendMask);
        if (what == "hour" || what == "minute")
            return CannotHold(at, 2, RecurKind::Daily);
        // A singular unit after "every" names the repeat itself: "every month" is Monthly.
        if (const std::optional<RecurKind> unit = UnitRepeat(what); unit && !what.ends_with('s'))
            return RepeatFact(at, 2, *unit);
        // For "every monday and thursday", the Repeat fact holds "every" and each day gets its own
        // Weekday fact.
        if (at + 1 < m_words.size() && WeekdayName(m_words[at + 1], false) >= 0) {
            const std::size_t n = WeekdayList(at + 1);
            return RepeatFact(at, 1, RecurKind::Weekly) + n;
        }
        // "every 12th" is monthly on day 12. When a unit follows, as in "every 2nd week", the
        // ordinal is a step and is read below. The Day fact spans the ordinal alone.
        if (const int day = EnglishOrdinal(what); day > 0 && !IsUnitAfter(at + 2)) {
            Fact fact;
            fact.kind = Fact::Kind::Day;
            fact.form = Fact::DayForm::DayOfMonth;
            fact.date = CalDate(0, 0, day);
            Add(fact, at + 1, 1);
            return RepeatFact(at, 1, RecurKind::Monthly) + 1;
        }
        // "every other day", "every second tuesday", "every 3 weeks", "every last friday"
        static constexpr std::array<std::string_view, 11> kSteps = {
            "other", "second", "third", "fourth", "2nd",      "3rd",
            "4th",   "first",  "last",  "1st",    "alternate"};
        // A step is a word from the list, a number above one or a number word above one: "every 3
        // weeks", "every two days".
        const bool step = IndexIn(kSteps, what) >= 0 || (Number(what) && *Number(what) > 1) ||
                          NumberWord(what, false) > 1;
        if (!step)
            return 0;
        // "every second tuesday" keeps the weekday in the mask: bit 2 for Tuesday.
        if (at + 2 < m_words.size()) {
            const int day = WeekdayName(m_words[at + 2], false);
            if (day >= 0)
                return CannotHold(at, 3, RecurKind::Weekly, 1 << day);
        }
        if (Is(at + 2, {"hour", "hours", "minute", "minutes"}))
            return CannotHold(at, 3, RecurKind::Daily);
        if (const std::optional<RecurKind> unit = UnitRepeat(W(at + 2)))
            return CannotHold(at, 3, *unit);
        if (Is(at + 2, {"weekday", "weekend"}))
            return CannotHold(at, 3, RecurKind::Weekly);
        // A step followed by nothing it can apply to reads nothing, and "every" stays in the text.
        return 0;
    }

    // The words after an ordinal that make it part of a step or a longer phrase rather than a day
    // of the month.
    bool IsUnitAfter(std::size_t at) const { return Is(at, {"day", "week", "month", "of"}); }

    std::size_t ReadGermanRepeat(std::size_t at)
    {
        const std::string& w = W(at);
        // Abbreviations such as "tägl" arrive without their dot, which SplitWords drops from words
        // with letters.
        if (w == "täglich" || w == "tägl")
            return RepeatFact(at, 1, RecurKind::Daily);
        if (w == "wöchentlich" || w == "wöchentl")
            return RepeatFact(at, 1, RecurKind::Weekly);
        if (w == "monatlich" || w == "monatl")
            return RepeatFact(at, 1, RecurKind::Monthly);
        if (w == "jährlich" || w == "alljährlich" || w == "jährl")
            return RepeatFact(at, 1, RecurKind::Yearly);
        if (w == "stündlich")
            return CannotHold(at, 1, RecurKind::Daily);
        if (w == "werktags" || w == "wochentags")
            return RepeatFact(at, 1, RecurKind::Weekly, kWeekdayMask);
        if (w == "wochenends")
            return RepeatFact(at, 1, RecurKind::Weekly, kWeekendMask);
        if (w == "an" && Is(at + 1, {"werktagen", "wochentagen"}))
            return RepeatFact(at, 2, RecurKind::Weekly, kWeekdayMask);
        // For "zweimal die Woche" or "dreimal am Tag", the unit is the third word and the second
        // is one of the listed joining words.
        if (w == "zweimal" || w == "dreimal")
            return UnitRepeat(W(at + 2)) && Is(at + 1, {"am", "im", "pro", "die", "das", "in"})
                       ? CannotHold(at, 3, *UnitRepeat(W(at + 2)))
                       : 0;
        bool plural = false;
        // m_words[at] exists because ReadAt calls readers only at positions inside the words.
        if (WeekdayName(m_words[at], true, &plural) >= 0 && plural) {
            // "montags und donnerstags"
            std::size_t i = at;
            // Each plural weekday gets its own fact. "und" joins the span of the fact before it
            // (count 2) when any weekday follows; after a comma the loop goes on; a singular
            // weekday ends the list.
            while (i < m_words.size()) {
                bool more = false;
                const int day = WeekdayName(m_words[i], true, &more);
                if (day < 0 || !more)
                    break;
                Fact fact;
                fact.kind = Fact::Kind::Weekday;
                fact.weekday = day;
                Add(fact, i, 1);
                ++i;
                if (Is(i, {"und"}) && i + 1 < m_words.size() &&
                    WeekdayName(m_words[i + 1], true) >= 0) {
                    ++i;
                    m_facts.back().count = 2;
                } else if (!m_words[i - 1].raw.ends_with(',')) {
                    break;
                }
            }
            // The Repeat fact spans no words; the weekday facts hold them all, and the return
            // value covers the whole list.
            return RepeatFact(at, 0, RecurKind::Weekly) + (i - at);
        }
        // "alle" with a count above one can only be a stepped repeat, which the form cannot hold.
        // "alle" followed by anything else reads nothing.
        if (w == "alle" && at + 2 < m_words.size()) {
            // "alle zwei Wochen", "alle 3 Tage"
            const std::optional<int> n = Number(W(at + 1));
            const int count = n ? *n : NumberWord(W(at + 1), true);
            if (count > 1) {
                if (Is(at + 2, {"stunden", "minuten"}))
                    return CannotHold(at, 3, RecurKind::Daily);
                if (const std::optional<RecurKind> unit = UnitRepeat(W(at + 2)))
                    return CannotHold(at, 3, *unit);
            }
            return 0;
        }
        if (w != "jeden" && w != "jede" && w != "jedes" && w != "jedem")
            return 0;
        const std::string& what = W(at + 1);
        if (what == "werktag" || what == "wochentag")
            return RepeatFact(at, 2, RecurKind::Weekly, kWeekdayMask);
        if (what == "wochenende")
            return RepeatFact(at, 2, RecurKind::Weekly, kWeekendMask);
        if (what == "stunde")
            return CannotHold(at, 2, RecurKind::Daily);
        // UnitRepeat knows each of these four words, so the optional is never empty here.
        if (what == "tag" || what == "woche" || what == "monat" || what == "jahr")
            return RepeatFact(at, 2, *UnitRepeat(what));
        if (at + 1 < m_words.size() && WeekdayName(m_words[at + 1], true) >= 0) {
            const std::size_t n = WeekdayList(at + 1);
            return RepeatFact(at, 1, RecurKind::Weekly) + n;
        }
        if (at + 1 < m_words.size()) {
            // For "jeden 1. des Monats", n is 4: the Day fact covers "1. des Monats", the Repeat
            // fact covers "jeden", and 1 + 3 words are returned.
            if (const int day = GermanOrdinal(m_words[at + 1]); day > 0) {
                // "jeden 1." or "jeden 1. des Monats"
                std::size_t n = 2;
                if (Is(at + 2, {"des"}) && Is(at + 3, {"monats"}))
                    n = 4;
                Fact fact;
                fact.kind = Fact::Kind::Day;
                fact.form = Fact::DayForm::DayOfMonth;
                fact.date = CalDate(0, 0, day);
                Add(fact, at + 1, n - 1);
                return RepeatFact(at, 1, RecurKind::Monthly) + n - 1;
            }
        }
        // "jeden zweiten Dienstag", "jede zweite Woche", "jeden letzten Freitag"
        static constexpr std::array<std::string_view, 14> kSteps = {
            "zweiten", "zweite",  "zweites", "dritten", "dritte", "drittes", "vierten",
            "vierte",  "anderen", "andere",  "ersten",  "erste",  "letzten", "letzte"};
        // "jeden zweiten Dienstag" keeps Tuesday in the mask, as the English reader does.
        if (IndexIn(kSteps, what) < 0)
            return 0;
        if (at + 2 < m_words.size()) {
            const int day = WeekdayName(m_words[at + 2], true);
            if (day >= 0)
                return CannotHold(at, 3, RecurKind::Weekly, 1 << day);
        }
        if (Is(at + 2, {"stunde"}))
            return CannotHold(at, 3, RecurKind::Daily);
        if (const std::optional<RecurKind> unit = UnitRepeat(W(at + 2)))
            return CannotHold(at, 3, *unit);
        return 0;
    }

    std::size_t DayFact(std::size_t at, std::size_t count, const CalDate& date,
                        Fact::DayForm form = Fact::DayForm::Exact)
    {
        Fact fact;
        fact.kind = Fact::Kind::Day;
        fact.form = form;
        fact.date = date;
        return Add(fact, at, count);
    }

    CalDate Today() const { return m_now.Date(); }
    // Steps one day at a time from today, so month and year ends follow CalDate::NextDay; there
    // are at most kMaxInDays steps.
    CalDate InDays(int days) const
    {
        CalDate d = Today();
        for (int i = 0; i < days; ++i)
            d.NextDay();
        return d;
    }

    std::size_t PeriodFact(std::size_t at, std::size_t count, int hour, bool later)
    {
        Fact fact;
        fact.kind = Fact::Kind::Period;
        fact.hour = hour;
        fact.later = later;
        return Add(fact, at, count);
    }

    // "today", "tomorrow", "day after tomorrow", "tonight", "in 3 days", "in 2 hours",
    // "next week"; "heute", "morgen", "übermorgen", "heute Abend", "morgen früh", "in 3 Tagen".
    std::size_t ReadRelative(std::size_t at)
    {
        const std::string& w = W(at);
        if (m_german) {
            // German "heute morgen" means this morning, not tomorrow. It gives a Day fact for
            // "heute" and an eight o'clock Period for the next word, two words in all.
            if (w == "heute" && Is(at + 1, {"morgen", "früh"})) {
                DayFact(at, 1, Today());
                return 1 + PeriodFact(at + 1, 1, 8, false);
            }
            if (w == "heute")
                return DayFact(at, 1, Today());
            // "morgen früh" is tomorrow at eight.
            if (w == "morgen" && Is(at + 1, {"früh"})) {
                DayFact(at, 1, InDays(1));
                return 1 + PeriodFact(at + 1, 1, 8, false);
            }
            if (w == "morgen")
                return DayFact(at, 1, InDays(1));
            if (w == "übermorgen")
                return DayFact(at, 1, InDays(2));
            // "nächste Woche" and "next week" both give the same weekday seven days on.
            if ((w == "nächste" || w == "kommende") && Is(at + 1, {"woche"}))
                return DayFact(at, 2, InDays(7));
        } else {
            if (w == "today")
                return DayFact(at, 1, Today());
            // "tonight" yields two facts from one word. The Day fact holds the word, and the
            // Period at 19 o'clock with later set has count 0, so the word is taken once. "at 8
            // tonight" then becomes 20:00.
            if (w == "tonight") {
                DayFact(at, 1, Today());
                return PeriodFact(at, 0, 19, true) + 1;
            }
            if (w == "tomorrow" || w == "tmrw" || w == "tmr")
                return DayFact(at, 1, InDays(1));
            if (w == "day" && Is(at + 1, {"after"}) && Is(at + 2, {"tomorrow"}))
                return DayFact(at, 3, InDays(2));
            if (w == "the" && Is(at + 1, {"day"}) && Is(at + 2, {"after"}) &&
                Is(at + 3, {"tomorrow"}))
                return DayFact(at, 4, InDays(2));
            if (w == "next" && Is(at + 1, {"week"}))
                return DayFact(at, 2, InDays(7));
        }
        // "in" followed by an amount: whole days give a Day fact without a time, anything else a
        // Moment that much real time from now. "in 2 weeks" is 20160 minutes, 14 days; "in 90 min"
        // is a Moment.
        if (w != "in")
            return 0;
        std::size_t taken = 0;
        const std::optional<int> minutes = Amount(at + 1, taken);
        if (!minutes)
            return 0;
        if (*minutes % 1440 == 0) {
            if (*minutes / 1440 > kMaxInDays)
                return 0;
            return DayFact(at, 1 + taken, InDays(*minutes / 1440));
        }
        Fact fact;
        fact.kind = Fact::Kind::Moment;
        fact.moment = Later(*minutes);
        return Add(fact, at, 1 + taken);
    }

    // The wall-clock time that much real time from now: across a daylight-saving change the
    // clock face moves by an hour more or less.
    CalDateTime Later(int minutes) const
    {
        // tm_isdst -1 lets mktime work out whether daylight saving applies at the present
        // wall-clock time. Adding the seconds to the time_t and converting back gives the wall
        // clock after that much real time.
        std::tm local{};
        local.tm_year = m_now.year - 1900;
        local.tm_mon = m_now.month - 1;
        local.tm_mday = m_now.day;
        local.tm_hour = m_now.hour;
        local.tm_min = m_now.minute;
        local.tm_isdst = -1;
        const std::time_t start = std::mktime(&local);
        // When the local time cannot be converted, plain calendar arithmetic is used, which
        // ignores any change of offset.
        if (start == static_cast<std::time_t>(-1))
            return m_now.PlusMinutes(minutes);
        const std::time_t end = start + static_cast<std::time_t>(minutes) * 60;
        std::tm out{};
        if (!localtime_r(&end, &out))
            return m_now.PlusMinutes(minutes);
        return CalDateTime(out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour,
                           out.tm_min);
    }

    // A date fact for a day that may be invalid ("Feb 30"): the words stay unplaced then.
    std::size_t DateOrNothing(std::size_t at, std::size_t count, int year, int month, int day)
    {
        if (!ValidDay(year, month, day) || (year != 0 && (year < 1601 || year > 9999))) {
            Fact fact;
            fact.kind = Fact::Kind::Day;
            fact.form = Fact::DayForm::Exact;
            fact.date = CalDate(0, 0, 0); // never used: its words stay in the text
            fact.next = true;             // marks the fact as unusable
            return Add(fact, at, count);
        }
        // A year of 0 means none was typed. MonthDay lets Read choose the next year in which the
        // day still lies ahead.
        return DayFact(at, count, CalDate(year, month, day),
                       year != 0 ? Fact::DayForm::Exact : Fact::DayForm::MonthDay);
    }

    // After a date, only a four-digit number from 1601 to 9999 is a year, so "Dec 24 10" leaves
    // the 10 to the other readers.
    std::optional<int> YearAt(std::size_t at) const
    {
        const std::optional<int> n = Number(W(at));
        if (n && W(at).size() == 4 && *n >= 1601 && *n <= 9999)
            return n;
        return std::nullopt;
    }

    // "Dec 24", "December 24th 2027", "24 Dec", "24th of December", "on the 12th", "24.12.",
    // "2027-12-24", "12/24"; "am 24.12.", "24. Dezember", "am 1.".
    std::size_t ReadDate(std::size_t at)
    {
        std::size_t i = at;
        // The prefix words belong to the fact's span, so they leave the text together with the
        // date.
        if (m_german ? Is(i, {"am", "zum", "bis"}) : Is(i, {"on"}))
            ++i;
        if (!m_german && Is(i, {"the"}))
            ++i;
        if (i >= m_words.size())
            return 0;
        int year = 0;
        int month = 0;
        int day = 0;
        bool invalid = false;
        // Numeric forms are tried first. A word naming no real day, such as "31.2.", is still
        // claimed as an unusable fact covering its words.
        if (NumericDate(W(i), m_german, year, month, day, invalid)) {
            if (invalid)
                return DateOrNothing(at, i + 1 - at, 0, 0, 0);
            return DateOrNothing(at, i + 1 - at, year, month, day);
        }
        const bool german = m_german;
        // Month first: "Dec 24", "December 24th, 2027"
        if (const int m = MonthName(W(i), german); m > 0) {
            // Month first: the day may be a plain number or an ordinal, in the language's own
            // form.
            const std::optional<int> n = Number(W(i + 1));
            const int d =
                n ? *n
                  : (german ? GermanOrdinal(m_words.size() > i + 1 ? m_words[i + 1] : Word{})
                            : EnglishOrdinal(W(i + 1)));
            // Days up to 99 are claimed, so "Dec 45" becomes one unusable fact rather than a month
            // and a stray number. Without a day number the month word reads nothing, which leaves
            // "may" in "may call" as plain text.
            if (d > 0 && d <= 99) {
                std::size_t end = i + 2;
                int y = 0;
                if (const std::optional<int> yy = YearAt(end)) {
                    y = *yy;
                    ++end;
                }
                return DateOrNothing(at, end - at, y, m, d);
            }
            return 0;
        }
        // Day first: "24 Dec", "24th of December", "24. Dezember", "1. Dez 2027"
        int d = 0;
        // Day first: German needs an ordinal such as "24." or a number followed by a month name;
        // English needs an ordinal such as "24th" or a number followed by a month.
        if (german) {
            d = m_words.size() > i ? GermanOrdinal(m_words[i]) : 0;
            if (d == 0 && Number(W(i)) && MonthName(W(i + 1), true) > 0)
                d = *Number(W(i));
        } else {
            d = EnglishOrdinal(W(i));
            if (d == 0 && Number(W(i)) && MonthName(W(i + 1), false) > 0)
                d = *Number(W(i));
        }
        if (d <= 0 || d > 99)
            return 0;
        std::size_t j = i + 1;
        // "24th of December": "of" is taken only when a month name follows it.
        if (!german && Is(j, {"of"}) && MonthName(W(j + 1), false) > 0)
            ++j;
        if (const int m = MonthName(W(j), german); m > 0) {
            std::size_t end = j + 1;
            int y = 0;
            if (const std::optional<int> yy = YearAt(end)) {
                y = *yy;
                ++end;
            }
            return DateOrNothing(at, end - at, y, m, d);
        }
        // A day of the month alone: "on the 12th", "12th"; in German only after "am"
        // ("am 1."), since a numbered list starts lines with "1." too.
        if (german && i == at)
            return 0;
        if (d > 31)
            return 0;
        // DayOfMonth keeps only the day; Read chooses this month or the next month that has that
        // day.
        return DayFact(at, i + 1 - at, CalDate(0, 0, d), Fact::DayForm::DayOfMonth);
    }

    // "fri", "on friday", "next friday", "this friday"; "Freitag", "am Freitag", "nächsten
    // Freitag".
    std::size_t ReadWeekdays(std::size_t at)
    {
        std::size_t i = at;
        bool next = false;
        if (m_german) {
            // "am Freitag" and "diesen Freitag" mean the coming Friday, which may be today.
            // "nächsten" sets next, which skips today.
            if (Is(i, {"am", "diesen", "dieser", "diesem"}))
                ++i;
            else if (Is(i, {"nächsten", "nächster", "nächste", "kommenden", "kommender"})) {
                ++i;
                next = true;
            }
        } else {
            if (Is(i, {"on", "this"}))
                ++i;
            else if (Is(i, {"next", "coming"})) {
                ++i;
                next = true;
            }
        }
        if (i >= m_words.size() || WeekdayName(m_words[i], m_german) < 0)
            return 0;
        // The prefix words join the span of the first weekday fact only, so "next" leaves the text
        // with it. next is passed to every weekday in the list.
        const std::size_t before = m_facts.size();
        const std::size_t n = WeekdayList(i, next);
        if (n == 0)
            return 0;
        m_facts[before].count += i - at;
        m_facts[before].first = at;
        return i - at + n;
    }

    std::size_t TimeFact(std::size_t at, std::size_t count, int hour, int minute)
    {
        Fact fact;
        fact.kind = Fact::Kind::Time;
        fact.hour = hour;
        fact.minute = minute;
        return Add(fact, at, count);
    }

    // A German hour in words or digits, 0-24.
    int GermanHour(std::string_view w) const
    {
        // 24 is allowed in digits. Other words give NumberWord's value, which is -1 for an unknown
        // word.
        if (const std::optional<int> n = Number(w); n && *n <= 24)
            return *n;
        return NumberWord(w, true);
    }

    std::size_t ReadTime(std::size_t at)
    {
        std::size_t i = at;
        bool glued = false;
        // A prefix word such as "at" or "um" lets a bare hour be a time: "at 8" is 8:00, while "8"
        // alone is not read.
        if (m_german ? Is(i, {"um", "gegen", "ab"}) : Is(i, {"at", "@", "by", "around"})) {
            ++i;
            glued = true;
        }
        if (i >= m_words.size())
            return 0;
        const std::string& w = W(i);
        if (m_german) {
            if (w == "mitternacht")
                return TimeFact(at, i + 1 - at, 0, 0);
            // "halb drei" is 2:30; hours one to six in words are the afternoon's
            if (w == "halb" ||
                ((w == "viertel" || w == "dreiviertel") && !Is(i + 1, {"nach", "vor"}))) {
                // "halb drei" is 14:30. The base hour is one less than the hour named, and
                // WordHour moves 1 to 6 into the afternoon. "viertel acht" is 7:15 and
                // "dreiviertel eins" is 12:45.
                const int h = GermanHour(W(i + 1));
                if (h < 1 || h > 12)
                    return 0;
                const int base = h - 1 == 0 ? 12 : h - 1;
                const int minute = w == "halb" ? 30 : (w == "viertel" ? 15 : 45);
                return TimeFact(at, i + 2 - at, WordHour(base), minute);
            }
            // "viertel nach drei" is 15:15 and "viertel vor drei" is 14:45. "viertel vor null"
            // wraps to 23:45. Hours from 13 to 23 in digits are kept as written.
            if (w == "viertel" && Is(i + 1, {"nach", "vor"})) {
                const int h = GermanHour(W(i + 2));
                if (h < 0 || h > 23)
                    return 0;
                if (W(i + 1) == "nach")
                    return TimeFact(at, i + 3 - at, h <= 12 && h > 0 ? WordHour(h) : h, 15);
                const int base = h == 0 ? 23 : h - 1;
                return TimeFact(at, i + 3 - at, base <= 12 && base > 0 ? WordHour(base) : base, 45);
            }
            int hour = 0;
            int minute = 0;
            bool meridiem = false;
            // German accepts no meridiem: "3pm" goes on and then fails as a number below.
            if (TimeWord(w, hour, minute, meridiem) && !meridiem) {
                std::size_t end = i + 1;
                if (Is(end, {"uhr"}))
                    ++end;
                return TimeFact(at, end - at, hour, minute);
            }
            // "15 Uhr", "8 Uhr 30", "um 8", "15.30 Uhr"
            std::optional<int> h = Number(w);
            int m = 0;
            // "15.30" is read as a time only when "Uhr" follows it.
            if (!h && w.size() >= 4 && w.size() <= 5 && w.find('.') != std::string::npos &&
                Is(i + 1, {"uhr"})) {
                const std::size_t dot = w.find('.');
                h = Number(std::string_view(w).substr(0, dot));
                const std::optional<int> mm = Number(std::string_view(w).substr(dot + 1));
                if (!mm || w.size() - dot - 1 != 2 || *mm > 59)
                    return 0;
                m = *mm;
            }
            if (!h || *h > 24)
                return 0;
            // "24 Uhr" becomes 0:00 through the modulo.
            if (Is(i + 1, {"uhr"})) {
                std::size_t end = i + 2;
                // "8 Uhr 30", but not the amount of "15 Uhr 10 Minuten vorher" nor a second
                // time ("15 Uhr 16 Uhr")
                if (m == 0 && UnitMinutes(W(end + 1)) == 0 && !Is(end + 1, {"uhr"})) {
                    if (const std::optional<int> mm = Number(W(end)); mm && *mm <= 59) {
                        m = *mm;
                        ++end;
                    }
                }
                return TimeFact(at, end - at, *h % 24, m);
            }
            // "um 8" without "Uhr" is 8:00; a bare "8" reads nothing.
            if (glued && *h <= 23)
                return TimeFact(at, i + 1 - at, *h, 0);
            return 0;
        }
        if (w == "noon" || w == "midday")
            return TimeFact(at, i + 1 - at, 12, 0);
        if (w == "midnight")
            return TimeFact(at, i + 1 - at, 0, 0);
        int hour = 0;
        int minute = 0;
        bool meridiem = false;
        if (TimeWord(w, hour, minute, meridiem)) {
            std::size_t end = i + 1;
            // "3:30 pm" with a space: the meridiem word after a 12-hour time turns it into 15:30.
            if (!meridiem && Is(end, {"am", "pm"}) && hour >= 1 && hour <= 12) {
                hour = hour % 12 + (W(end) == "pm" ? 12 : 0);
                ++end;
            }
            return TimeFact(at, end - at, hour, minute);
        }
        const std::optional<int> h = Number(w);
        // A bare number of more than two digits is no hour, so years and large amounts are left
        // alone.
        if (!h || w.size() > 2)
            return 0;
        if (Is(i + 1, {"am", "pm"}) && *h >= 1 && *h <= 12)
            return TimeFact(at, i + 2 - at, *h % 12 + (W(i + 1) == "pm" ? 12 : 0), 0);
        // "5 o'clock" is taken as written, 5:00, with no shift into the afternoon.
        if (Is(i + 1, {"o'clock", "oclock", "o’clock"}) && *h >= 1 && *h <= 12)
            return TimeFact(at, i + 2 - at, *h, 0);
        // "at 8", "at 17": the hour as written on a 24-hour clock
        if (glued && *h <= 23)
            return TimeFact(at, i + 1 - at, *h, 0);
        return 0;
    }

    // German hours said in words ("halb drei") mean the afternoon from one to six.
    static int WordHour(int h) { return h >= 1 && h <= 6 ? h + 12 : h; }

    // "morning", "in the afternoon", "this evening"; "morgens", "am Abend", "abends".
    std::size_t ReadPeriod(std::size_t at)
    {
        std::size_t i = at;
        if (m_german) {
            // "am" is taken only directly before a period word, and "in der" only before "Nacht".
            if (Is(i, {"am"}) &&
                Is(i + 1, {"morgen", "vormittag", "mittag", "nachmittag", "abend"}))
                ++i;
            else if (Is(i, {"in"}) && Is(i + 1, {"der"}) && Is(i + 2, {"nacht"}))
                i += 2;
            const std::string& w = W(i);
            // "morgen" is a period only after "am"; on its own, ReadRelative has already read it
            // as tomorrow. The hours are 8, 10, 12, 15, 19 and 22; later marks the periods that
            // move a small hour past noon.
            if (w == "morgens" || w == "früh" || (w == "morgen" && i > at))
                return PeriodTail(at, i, 8, false);
            if (w == "vormittags" || w == "vormittag")
                return PeriodTail(at, i, 10, false);
            if (w == "mittags" || w == "mittag")
                return PeriodTail(at, i, 12, false);
            if (w == "nachmittags" || w == "nachmittag")
                return PeriodTail(at, i, 15, true);
            if (w == "abends" || w == "abend")
                return PeriodTail(at, i, 19, true);
            if (w == "nachts" || w == "nacht")
                return PeriodTail(at, i, 22, true);
            return 0;
        }
        // "this morning" also adds a Day fact for today, which holds the word "this".
        if (Is(i, {"this"}) && Is(i + 1, {"morning", "afternoon", "evening"})) {
            DayFact(i, 1, Today());
            ++i;
        } else if (Is(i, {"in"}) && Is(i + 1, {"the"})) {
            i += 2;
        } else if (Is(i, {"at"}) && Is(i + 1, {"night"})) {
            ++i;
        }
        const std::string& w = W(i);
        if (w == "morning")
            return PeriodTail(at, i, 9, false);
        if (w == "afternoon")
            return PeriodTail(at, i, 15, true);
        if (w == "evening")
            return PeriodTail(at, i, 19, true);
        // "night" alone is not read; it counts only after "at" or "in the".
        if (w == "night" && i > at)
            return PeriodTail(at, i, 21, true);
        return 0;
    }

    // A period ending at word last, starting at at; a "this"/"heute" day fact already holds
    // the first word, so the period holds the rest.
    std::size_t PeriodTail(std::size_t at, std::size_t last, int hour, bool later)
    {
        // When a Day fact for "this" was just added at the same word, the Period starts one word
        // later so the two spans do not overlap. The returned count covers both.
        const bool dayFirst = !m_facts.empty() && m_facts.back().kind == Fact::Kind::Day &&
                              m_facts.back().first == at && m_facts.back().count == 1 &&
                              last > at && W(at) == "this";
        const std::size_t from = dayFirst ? at + 1 : at;
        PeriodFact(from, last + 1 - from, hour, later);
        return last + 1 - at;
    }

    std::vector<Word> m_words;
    CalDateTime m_now;
    bool m_german;
    std::vector<Fact> m_facts;
};

// Strictly later by whole minutes, so the same minute is not later. This free function is separate
// from Reader::Later.
bool Later(const CalDateTime& a, const CalDateTime& b)
{
    return a.MinuteNumber() > b.MinuteNumber();
}

struct Names {
    std::array<std::string_view, 7> weekdays;
    std::array<std::string_view, 12> months;
};

// Capitalised names for display, indexed by weekday with 0 for Sunday and by month minus one.
const Names& NamesOf(QuickEntryLanguage language)
{
    static const Names kEnglish = {
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"}};
    static const Names kGerman = {
        {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
        {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
         "Oktober", "November", "Dezember"}};
    return IsGerman(language) ? kGerman : kEnglish;
}

std::string ClockText(const CalDateTime& t, QuickEntryLanguage language)
{
    // German uses the 24-hour clock with two-digit minutes, such as 9:05 or 15:30; English uses
    // CalDateTime::TimeText.
    if (IsGerman(language))
        return Format("%d:%02d", t.hour, t.minute);
    return t.TimeText();
}

std::string DayText(const CalDate& d, QuickEntryLanguage language)
{
    // "Friday, December 24" in English, "Freitag, 24. Dezember" in German.
    const Names& names = NamesOf(language);
    const std::string weekday(names.weekdays[static_cast<std::size_t>(d.DayOfWeek())]);
    const std::string month(names.months[static_cast<std::size_t>(d.Month() - 1)]);
    if (IsGerman(language))
        return Format("%s, %d. %s", weekday.c_str(), d.Day(), month.c_str());
    return Format("%s, %s %d", weekday.c_str(), month.c_str(), d.Day());
}

std::string WeekdaysText(int mask, QuickEntryLanguage language)
{
    const Names& names = NamesOf(language);
    std::vector<std::string> days;
    // Monday first, Sunday last, as people list a week
    for (int i = 1; i <= 7; ++i) {
        if (mask & (1 << (i % 7)))
            days.emplace_back(names.weekdays[static_cast<std::size_t>(i % 7)]);
    }
    // Commas between the names and "and" or "und" before the last one: "Monday, Wednesday and
    // Friday".
    std::string text;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (i > 0)
            text += i + 1 == days.size() ? (IsGerman(language) ? " und " : " and ") : ", ";
        text += days[i];
    }
    return text;
}

// The repeat of the appointments, which an alarm on the day before shifts in the form.
std::string RepeatText(const QuickEntry& entry)
{
    const bool german = IsGerman(entry.language);
    ReminderForm form = entry.form;
    // shift is the number of days between appointment and alarm. The weekday bits rotate forward
    // by it and the day of the month grows by it, which turns the alarm's days stored by Read back
    // into the appointment's. An alarm on Sunday (bit 0) for a Monday appointment has shift 1 and
    // gives bit 1.
    if (const int shift = entry.when.Date().DaysBetween(entry.rings.Date()); shift > 0) {
        int mask = 0;
        for (int d = 0; d < 7; ++d) {
            if (form.weekdays & (1 << d))
                mask |= 1 << ((d + shift) % 7);
        }
        form.weekdays = mask;
        form.day += shift;
    }
    const Names& names = NamesOf(entry.language);
    switch (form.kind) {
    case RecurKind::Once:
        return german ? "einmal" : "once";
    case RecurKind::Daily:
        return german ? "täglich" : "every day";
    case RecurKind::Weekly:
        // Only the seven weekday bits are compared with the working-day mask.
        if ((form.weekdays & 0x7F) == kWeekdayMask)
            return german ? "werktags" : "every weekday";
        return (german ? "jeden " : "every ") + WeekdaysText(form.weekdays, entry.language);
    case RecurKind::Monthly:
        return german ? Format("monatlich am %d.", form.day)
                      : Format("every month on day %d", form.day);
    case RecurKind::Yearly: {
        // monthIndex counts from zero, so it indexes the month names directly.
        const std::string month(names.months[static_cast<std::size_t>(form.monthIndex)]);
        return german ? Format("jährlich am %d. %s", form.day, month.c_str())
                      : Format("every year on %s %d", month.c_str(), form.day);
    }
    }
    return {};
}

// The words not taken by a fact that was used, joined as typed; a leading "remind me to" goes.
std::string TextOf(const std::vector<Word>& words, const std::vector<bool>& taken, bool german)
{
    // Only the words that no used fact took are left.
    std::vector<const Word*> left;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!taken[i])
            left.push_back(&words[i]);
    }
    auto leading = [&](std::initializer_list<std::string_view> phrase) {
        // A phrase goes only when more words follow it, so a line consisting of just "remind me
        // to" keeps those words.
        if (left.size() <= phrase.size())
            return;
        std::size_t i = 0;
        for (std::string_view w : phrase) {
            if (left[i++]->norm != w)
                return;
        }
        left.erase(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(phrase.size()));
    };
    if (german) {
        leading({"erinnere", "mich", "daran"});
        leading({"erinnere", "mich", "an"});
    } else {
        leading({"remind", "me", "to"});
        leading({"remind", "me", "about"});
        leading({"remind", "me", "of"});
    }
    // Joining words a used day or time leaves dangling at either end: "Dentist at", "- Call".
    auto dangling = [german](const Word& w) {
        static constexpr std::array<std::string_view, 8> kEnglish = {"at", "on", "-",   "–",
                                                                     "—",  "by", "for", ","};
        static constexpr std::array<std::string_view, 8> kGerman = {"um", "am", "-",   "–",
                                                                    "—",  "ab", "für", ","};
        // An empty norm belongs to a word that was punctuation only, such as "(" or a quote mark.
        return IndexIn(german ? kGerman : kEnglish, w.norm) >= 0 || w.norm.empty();
    };
    // "Call Bob - tomorrow" with "tomorrow" used leaves "Call Bob -", and the trailing "-" goes
    // here.
    while (!left.empty() && dangling(*left.back()))
        left.pop_back();
    while (!left.empty() && dangling(*left.front()))
        left.erase(left.begin());
    std::string text;
    for (const Word* w : left) {
        if (!text.empty())
            text += ' ';
        text += w->raw;
    }
    // A comma or semicolon at the end of the last word as typed goes too: "Dentist," becomes
    // "Dentist".
    while (!text.empty() && (text.back() == ',' || text.back() == ';'))
        text.pop_back();
    return text;
}

// A monthly or yearly alarm cannot ring in the month before its day: it rings at the
// appointment's own time instead, and the entry says why.
void RingAtTheTime(ReminderForm& form, int hour, int minute, int& lead, std::string& why,
                   bool german)
{
    // The lead becomes 0, so the first alarm and the texts use none; why names what could not be
    // done, for the CannotHold message.
    form.hour = hour;
    form.minute = minute;
    lead = 0;
    why = german ? "einen Alarm im Monat davor" : "an alarm in the month before";
}

} // namespace

QuickEntryLanguage QuickEntryParser::LanguageFor(std::string_view localeName)
{
    // "de", "de_DE", "de-AT" and "de.UTF-8" in any case are German; "dev" or any other name is
    // English.
    return StartsWithIgnoreCase(localeName, "de") &&
                   (localeName.size() == 2 || localeName[2] == '_' || localeName[2] == '-' ||
                    localeName[2] == '.')
               ? QuickEntryLanguage::German
               : QuickEntryLanguage::English;
}

QuickEntry QuickEntryParser::Read(std::string_view line, const CalDateTime& now,
                                  QuickEntryLanguage language)
{
    QuickEntry entry;
    entry.language = language;
    const bool german = IsGerman(language);
    // The facts arrive in word order; the rest of this method chooses among them, builds the form
    // and reports the outcome.
    Reader reader(SplitWords(line), now, german);
    std::vector<Fact> facts = reader.Read();
    const std::vector<Word>& words = reader.Words();

    // The repeat: the first one named; a second stays unplaced.
    Fact* repeat = nullptr;
    Fact* cannot = nullptr;
    // Whichever Repeat or CannotHold fact comes first in the line wins; any later repeat stays
    // unused.
    for (Fact& fact : facts) {
        if (fact.kind == Fact::Kind::Repeat && !repeat && !cannot)
            repeat = &fact;
        else if (fact.kind == Fact::Kind::CannotHold && !repeat && !cannot)
            cannot = &fact;
    }
    RecurKind kind = RecurKind::Once;
    int mask = 0;
    if (repeat) {
        repeat->used = true;
        kind = repeat->recur;
        mask = repeat->mask;
    } else if (cannot) {
        cannot->used = true;
        kind = cannot->recur;
        mask = cannot->mask;
    }

    // Time of day: the first time named, else a period's hour; a period after a small hour
    // ("8 Uhr abends", "7 in the evening") makes it the afternoon's.
    Fact* time = nullptr;
    Fact* period = nullptr;
    Fact* lead = nullptr;
    // Only the first time, the first period and the first lead are taken; any later ones stay
    // unplaced.
    for (Fact& fact : facts) {
        if (fact.kind == Fact::Kind::Time && !time)
            time = &fact;
        else if (fact.kind == Fact::Kind::Period && !period)
            period = &fact;
        else if (fact.kind == Fact::Kind::Lead && !lead)
            lead = &fact;
    }

    // The day, by the repeat.
    Fact* day = nullptr;
    Fact* moment = nullptr;
    for (Fact& fact : facts) {
        // Skips the facts that DateOrNothing marked unusable: Exact form, next set and month 0.
        const bool unusable = fact.kind == Fact::Kind::Day && fact.next &&
                              fact.form == Fact::DayForm::Exact && fact.date.Month() == 0;
        if (unusable)
            continue;
        switch (kind) {
        case RecurKind::Once:
            // A Moment such as "in 2 hours" counts only when the line has no time at all and no
            // day came before it; otherwise the first day or weekday wins.
            if (fact.kind == Fact::Kind::Moment && !day && !time && !moment)
                moment = &fact;
            else if ((fact.kind == Fact::Kind::Day || fact.kind == Fact::Kind::Weekday) && !day &&
                     !moment)
                day = &fact;
            break;
        // A daily repeat uses no day, so any day words stay unplaced.
        case RecurKind::Daily:
            break;
        case RecurKind::Weekly:
            // Every weekday named adds to the mask: "every monday and thursday" gives bits 1 and
            // 4.
            if (fact.kind == Fact::Kind::Weekday) {
                mask |= 1 << fact.weekday;
                fact.used = true;
            }
            break;
        case RecurKind::Monthly:
            // Any form of day will do: a bare day of the month such as "jeden 1." or a date, of
            // which only the day is used.
            if (fact.kind == Fact::Kind::Day && !day)
                day = &fact;
            break;
        case RecurKind::Yearly:
            // A yearly repeat needs a month, so a bare day of the month is not taken.
            if (fact.kind == Fact::Kind::Day && fact.form != Fact::DayForm::DayOfMonth && !day)
                day = &fact;
            break;
        }
    }
    // "every week on Dec 24" and similar: the weekday of the date named
    if (kind == RecurKind::Weekly && mask == 0) {
        for (Fact& fact : facts) {
            if (fact.kind == Fact::Kind::Day && fact.form == Fact::DayForm::Exact &&
                fact.date.Month() != 0) {
                mask = 1 << fact.date.DayOfWeek();
                fact.used = true;
                break;
            }
        }
    }

    // Without any when, the outcome is NoWhen, but the form and the text are still filled in
    // below; the method returns right after them.
    const bool anyWhen = repeat || cannot || time || period || day || moment;
    if (!anyWhen) {
        entry.outcome = QuickEntry::Outcome::NoWhen;
        entry.problem = german ? "Kein Tag und keine Uhrzeit in dieser Zeile."
                               : "There is no day or time in this line.";
    }
    if (time)
        time->used = true;
    if (period)
        period->used = true;
    if (day)
        day->used = true;
    if (moment)
        moment->used = true;
    if (lead)
        lead->used = true;

    int hour = kDefaultHour;
    int minute = 0;
    const bool timeGiven = time || period || moment;
    if (time) {
        hour = time->hour;
        minute = time->minute;
        // A period with later set moves an hour from 1 to 11 past noon: "at 8 tonight" gives
        // 20:00. Hours 0 and 12 stay as they are.
        if (period && period->later && hour >= 1 && hour < 12)
            hour += 12;
    } else if (period) {
        hour = period->hour;
    }

    const CalDate today = now.Date();
    // Whether day d at the chosen hour and minute lies after now. The comparison is minute-exact,
    // so the present minute counts as past.
    auto ahead = [&](const CalDate& d) {
        return Later(CalDateTime(d.Year(), d.Month(), d.Day(), hour, minute), now);
    };
    CalDateTime when;
    if (kind == RecurKind::Once) {
        CalDate date = today;
        // The Moment decides date and time outright and overwrites hour and minute for the lead
        // arithmetic below.
        if (moment) {
            when = moment->moment;
            date = when.Date();
            hour = when.hour;
            minute = when.minute;
        } else if (!day) {
            // A time alone: today while it is ahead, else tomorrow.
            if (!ahead(date))
                date.NextDay();
        } else if (day->kind == Fact::Kind::Weekday) {
            // Days until the weekday named: today Wednesday (3) and "friday" (5) give 2. The same
            // weekday as today waits 7 days when "next" was typed or the time has already passed
            // today.
            int days = (day->weekday - today.DayOfWeek() + 7) % 7;
            if (days == 0 && (day->next || !ahead(today)))
                days = 7;
            for (int i = 0; i < days; ++i)
                date.NextDay();
        } else if (day->form == Fact::DayForm::Exact) {
            date = day->date;
            // "today" without a time: the next whole hour
            if (!timeGiven && date == today && !ahead(today) && now.hour < 23) {
                // At 14:20, "today" alone rings at 15:00.
                hour = now.hour + 1;
                minute = 0;
            }
        } else if (day->form == Fact::DayForm::MonthDay) {
            date = CalDate(today.Year(), day->date.Month(), day->date.Day());
            // Moves on by years until the day exists and lies ahead: "29.2." read in 2026 gives
            // 2028.
            while (date.Day() > DaysInMonth(date.Month(), date.Year()) || !ahead(date))
                date.NextYear();
        } else {
            date = CalDate(today.Year(), today.Month(), day->date.Day());
            // "the 31st" read in April gives May 31. A day already past this month moves to the
            // next month that has it.
            while (date.Day() > DaysInMonth(date.Month(), date.Year()) || !ahead(date))
                date.NextMonth();
        }
        when = CalDateTime(date.Year(), date.Month(), date.Day(), hour, minute);
    }

    // The alarm rings lead minutes before the appointment; for a repeat that moves it to the
    // day before, the repeat's days move with it.
    const int leadMinutes = lead ? lead->minutes : 0;
    // An appointment at 0:10 with a 30-minute lead gives alarmOfDay -20, daysBack 1 and
    // alarmMinute 1420, which is 23:40 the day before. A two-day lead at 9:00 gives -2340,
    // daysBack 2 and 9:00.
    const int alarmOfDay = hour * 60 + minute - leadMinutes;
    const int daysBack = alarmOfDay >= 0 ? 0 : (-alarmOfDay + 1439) / 1440;
    const int alarmMinute = ((alarmOfDay % 1440) + 1440) % 1440;
    std::string cannotText;
    int appliedLead = leadMinutes;

    ReminderForm& form = entry.form;
    form.kind = kind;
    form.hour = alarmMinute / 60;
    form.minute = alarmMinute % 60;
    form.display = true;
    switch (kind) {
    case RecurKind::Once: {
        // A one-time alarm is computed on the full date and time, so it crosses days, months and
        // years without daysBack.
        const CalDateTime alarm = when.PlusMinutes(-leadMinutes);
        form.date = alarm.Date();
        form.hour = alarm.hour;
        form.minute = alarm.minute;
        break;
    }
    case RecurKind::Daily:
        break;
    case RecurKind::Weekly:
        // When no weekday was named, today's weekday is used.
        if (mask == 0)
            mask = 1 << today.DayOfWeek();
        form.weekdays = 0;
        // Each bit moves back by daysBack days and wraps around: Monday (bit 1) with daysBack 1
        // becomes Sunday (bit 0). The double modulo keeps the index non-negative.
        for (int d = 0; d < 7; ++d) {
            if (mask & (1 << d))
                form.weekdays |= 1 << (((d - daysBack) % 7 + 7) % 7);
        }
        break;
    case RecurKind::Monthly:
        form.day = day ? day->date.Day() : today.Day();
        if (daysBack > 0) {
            // A monthly day 3 with daysBack 2 rings on day 1. With daysBack 3 it would fall into
            // the month before, so RingAtTheTime gives up the lead.
            if (form.day - daysBack < 1)
                RingAtTheTime(form, hour, minute, appliedLead, cannotText, german);
            else
                form.day -= daysBack;
        }
        break;
    case RecurKind::Yearly: {
        CalDate date = day ? day->date : today;
        form.monthIndex = date.Month() - 1;
        form.day = date.Day();
        if (daysBack > 0) {
            if (form.day - daysBack < 1)
                RingAtTheTime(form, hour, minute, appliedLead, cannotText, german);
            else
                form.day -= daysBack;
        }
        break;
    }
    }

    // Words: those of used facts leave the text; those of unused ones stay and are listed.
    std::vector<bool> taken(words.size(), false);
    // A word leaves the text when any used fact covers it.
    for (const Fact& fact : facts) {
        for (std::size_t i = fact.first; i < fact.first + fact.count && i < words.size(); ++i) {
            if (fact.used)
                taken[i] = true;
        }
    }
    // Each unused fact with words becomes one unplaced phrase made of those of its words that no
    // used fact took, such as a second time in the same line.
    for (const Fact& fact : facts) {
        if (fact.used || fact.count == 0)
            continue;
        std::string part;
        for (std::size_t i = fact.first; i < fact.first + fact.count && i < words.size(); ++i) {
            if (taken[i])
                continue;
            if (!part.empty())
                part += ' ';
            part += words[i].raw;
        }
        if (!part.empty())
            entry.unplaced.push_back(part);
    }
    entry.what = TextOf(words, taken, german);
    // "Reminder!" is used when no text is left.
    form.description = entry.what.empty() ? std::string("Reminder!") : entry.what;

    // The first alarm and appointment, as the reminders will compute them.
    entry.leadMinutes = appliedLead;
    ReminderEntry decoded;
    if (kind == RecurKind::Once) {
        entry.when = when;
        entry.rings = FirstExistingWallClock(when.PlusMinutes(-leadMinutes));
    } else if (ReminderEntry::Decode(entry.form.ToRecord(), decoded)) {
        decoded.ComputeNext(now);
        entry.rings = decoded.next;
        entry.when = decoded.next.PlusMinutes(appliedLead);
    }
    // The appointment's time goes with the text, and its day too when a one-time alarm rings
    // on the day before.
    if (appliedLead > 0 && anyWhen) {
        // The description becomes, for example, "Dentist, 15:00", with the appointment's day put
        // before the time when a one-time alarm rings on an earlier day.
        std::string at = ClockText(entry.when, language);
        if (kind == RecurKind::Once && entry.when.Date() != entry.rings.Date())
            at = DayText(entry.when.Date(), language) + ", " + at;
        form.description = entry.what.empty() ? at : entry.what + ", " + at;
    }

    if (!anyWhen)
        return entry;
    // CannotHold is reported before any check for a past time. The phrase is the words of the
    // CannotHold fact, or else the reason set by RingAtTheTime.
    if (cannot || !cannotText.empty()) {
        entry.outcome = QuickEntry::Outcome::CannotHold;
        std::string phrase = cannotText;
        if (cannot) {
            phrase.clear();
            for (std::size_t i = cannot->first; i < cannot->first + cannot->count; ++i)
                phrase += (phrase.empty() ? "" : " ") + words[i].raw;
        }
        entry.problem = german ? "Daybrooks Erinnerungen können „" + phrase +
                                     "“ nicht; der Editor zeigt, was gelesen wurde."
                               : "Daybrook's reminders cannot do \"" + phrase +
                                     "\"; the editor shows what could be read.";
        return entry;
    }
    // Built from the form, which holds the alarm with the lead already subtracted; only a one-time
    // alarm is checked against now.
    const CalDateTime alarm(form.date.Year(), form.date.Month(), form.date.Day(), form.hour,
                            form.minute);
    if (kind == RecurKind::Once && !Later(alarm, now)) {
        entry.outcome = QuickEntry::Outcome::Past;
        entry.problem =
            german ? "Dieser Zeitpunkt ist schon vorbei." : "That time has already passed.";
        return entry;
    }
    entry.outcome = QuickEntry::Outcome::Ready;
    return entry;
}

std::string QuickEntryParser::Summary(const QuickEntry& entry)
{
    // A NoWhen entry has no day to show, so its message is the whole summary.
    if (entry.outcome == QuickEntry::Outcome::NoWhen)
        return entry.problem;
    const QuickEntryLanguage language = entry.language;
    const bool german = IsGerman(language);
    // The appointment's day and time, the repeat, and then when the alarm rings, joined by dashes;
    // the ring day is named only when it differs from the appointment's day.
    std::string text = DayText(entry.when.Date(), language) + ", " +
                       ClockText(entry.when, language) + " — " + RepeatText(entry) + " — ";
    const std::string ringTime = ClockText(entry.rings, language);
    if (entry.rings.Date() == entry.when.Date())
        text += german ? "klingelt um " + ringTime : "rings at " + ringTime;
    else
        text += german ? "klingelt " + DayText(entry.rings.Date(), language) + " um " + ringTime
                       : "rings " + DayText(entry.rings.Date(), language) + " at " + ringTime;
    return text;
}

} // namespace daybrook
