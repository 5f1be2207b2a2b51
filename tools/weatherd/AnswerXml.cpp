// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "AnswerXml.h"

#include "platform/Text.h"

#include <cctype>

namespace daybrook::weatherd {

namespace {

// Indexed by (month + 11) % 12, so month 1 is "Jan" and month 12 is "Dec".
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// Every line starts with indent, and the child elements get two more spaces. The texts go in as
// they are.
std::string WindXml(const std::string& speed, const std::string& direction,
                    const std::string& indent)
{
    return indent + "<wind>\n" + indent + "  " + Element("s", speed) + "\n" + indent + "  " +
           Element("t", direction) + "\n" + indent + "</wind>\n";
}

std::string PartXml(const PartBlock& part)
{
    // The attribute p is "n" for a night part and "d" for a day part. The fixed indents place the
    // part inside a day element.
    std::string xml = Format("      <part p=\"%s\">\n", part.night ? "n" : "d");
    xml += "        " + Element("icon", part.icon) + "\n";
    xml += "        " + Element("t", part.t) + "\n";
    xml += "        " + Element("bt", part.bt) + "\n";
    xml += WindXml(part.windSpeed, part.windDirection, "        ");
    xml += "        " + Element("ppcp", part.ppcp) + "\n";
    xml += "        " + Element("hmid", part.hmid) + "\n";
    return xml + "      </part>\n";
}

// d is the index from zero. For example, index 0, dayOfWeek 5 and 10/5 give d="0" t="Friday"
// dt="Oct 5".
std::string DayAttributes(const AnswerDate& date, std::size_t index)
{
    return Format("d=\"%zu\" t=\"%s\" dt=\"%s\"", index, WeekdayName(date.dayOfWeek),
                  DateText(date.month, date.day).c_str());
}

} // namespace

// Only the night flag is taken from the argument; every text field becomes kNotAvailable.
PartBlock PartBlock::Missing(bool night)
{
    PartBlock part;
    part.night = night;
    part.icon = part.t = part.bt = part.windSpeed = part.windDirection = part.ppcp = part.hmid =
        kNotAvailable;
    return part;
}

// The text is not escaped, so any "&" or "<" in it must already be an entity.
std::string Element(const char* name, const std::string& text)
{
    return Format("<%s>%s</%s>", name, text.c_str(), name);
}

std::string HeadXml(bool metric)
{
    return std::string("  <head>\n") + "    " + Element("ut", metric ? "C" : "F") + "\n" + "    " +
           Element("ud", metric ? "km" : "mi") + "\n" + "    " +
           Element("us", metric ? "km/h" : "mph") + "\n" + "    " +
           Element("up", metric ? "mm" : "in") + "\n" + "    " +
           Element("ur", metric ? "mb" : "in") + "\n" + "  </head>\n";
}

// The id also goes into the attribute unescaped.
std::string LocXml(const std::string& id, const std::string& name, const std::string& sunrise,
                   const std::string& sunset)
{
    return Format("  <loc id=\"%s\">\n", id.c_str()) + "    " + Element("dnam", name) + "\n    " +
           Element("sunr", sunrise) + "\n    " + Element("suns", sunset) + "\n  </loc>\n";
}

std::string CurrentXml(const CurrentBlock& c)
{
    std::string xml = "  <cc>\n";
    xml += "    " + Element("lsup", c.lsup) + "\n";
    xml += "    " + Element("tmp", c.tmp) + "\n";
    xml += "    " + Element("flik", c.flik) + "\n";
    xml += "    " + Element("t", c.t) + "\n";
    xml += "    " + Element("icon", c.icon) + "\n";
    xml += "    <bar>\n      " + Element("r", c.pressure) + "\n      " + Element("d", c.trend) +
           "\n    </bar>\n";
    // This wind element has a gust child, so it is built here instead of through WindXml.
    xml += "    <wind>\n      " + Element("s", c.windSpeed) + "\n      " +
           Element("gust", c.windGust) + "\n      " + Element("t", c.windDirection) +
           "\n    </wind>\n";
    xml += "    " + Element("hmid", c.hmid) + "\n";
    xml += "    " + Element("vis", c.vis) + "\n";
    xml += "    <uv>\n      " + Element("i", c.uvIndex) + "\n      " + Element("t", c.uvText) +
           "\n    </uv>\n";
    xml += "    " + Element("dewp", c.dewp) + "\n";
    return xml + "  </cc>\n";
}

// Each day's d attribute is its position in the vector, counted from zero.
std::string DailyXml(const std::string& lsup, const std::vector<DayBlock>& days)
{
    std::string xml = "  <dayf>\n    " + Element("lsup", lsup) + "\n";
    for (std::size_t d = 0; d < days.size(); ++d) {
        const DayBlock& day = days[d];
        xml += "    <day " + DayAttributes(day.date, d) + ">\n";
        xml += "      " + Element("hi", day.hi) + "\n";
        xml += "      " + Element("low", day.low) + "\n";
        xml += "      " + Element("sunr", day.sunr) + "\n";
        xml += "      " + Element("suns", day.suns) + "\n";
        xml += PartXml(day.day);
        xml += PartXml(day.night);
        xml += "    </day>\n";
    }
    return xml + "  </dayf>\n";
}

std::string DetailedXml(const std::string& lsup, const std::vector<DetailBlock>& days)
{
    std::string xml = "  <dayd>\n    " + Element("lsup", lsup) + "\n";
    for (std::size_t d = 0; d < days.size(); ++d) {
        xml += "    <day " + DayAttributes(days[d].date, d) + ">\n";
        xml += "      <part p=\"d\">\n        " + Element("t", days[d].day) + "\n      </part>\n";
        xml += "      <part p=\"n\">\n        " + Element("t", days[d].night) + "\n      </part>\n";
        xml += "    </day>\n";
    }
    return xml + "  </dayd>\n";
}

std::string HourlyXml(const std::string& lsup, const std::vector<HourBlock>& hours)
{
    std::string xml = "  <hbhf>\n    " + Element("lsup", lsup) + "\n";
    for (std::size_t h = 0; h < hours.size(); ++h) {
        const HourBlock& hour = hours[h];
        // The attribute h counts hours from 1, and c is the hour's clock hour.
        xml += Format("    <hour h=\"%zu\" c=\"%d\">\n", h + 1, hour.clockHour);
        xml += "      " + Element("tmp", hour.tmp) + "\n";
        xml += "      " + Element("flik", hour.flik) + "\n";
        xml += "      " + Element("dewp", hour.dewp) + "\n";
        xml += "      " + Element("t", hour.t) + "\n";
        xml += "      " + Element("icon", hour.icon) + "\n";
        xml += WindXml(hour.windSpeed, hour.windDirection, "      ");
        xml += "      " + Element("ppcp", hour.ppcp) + "\n";
        xml += "      " + Element("hmid", hour.hmid) + "\n";
        xml += "    </hour>\n";
    }
    return xml + "  </hbhf>\n";
}

// In each pair, first becomes the title t and second becomes the link l. The attribute pos counts
// from 1.
std::string LinksXml(const std::vector<std::pair<std::string, std::string>>& links)
{
    std::string xml = "  <lnks>\n";
    for (std::size_t i = 0; i < links.size(); ++i) {
        xml += Format("    <link pos=\"%zu\">\n", i + 1);
        xml += "      " + Element("l", links[i].second) + "\n";
        xml += "      " + Element("t", links[i].first) + "\n";
        xml += "    </link>\n";
    }
    return xml + "  </lnks>\n";
}

std::string AlertXml(const std::string& title, const std::string& link)
{
    return "  <swa>\n    <a>\n      " + Element("t", title) + "\n      " + Element("l", link) +
           "\n    </a>\n  </swa>\n";
}

std::string XmlDocumentText(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body;
}

std::string ErrorXml(std::string_view message)
{
    // The message passes through SafeText, because Element would insert it as it is.
    return XmlDocumentText("<error>\n  <err>" + SafeText(message) + "</err>\n</error>\n");
}

// Drops characters rather than escaping them: "<", ">", "&", '"', every byte below 0x20 and DEL.
// Bytes from 0x80 up are kept, so UTF-8 text passes through. For example, a<b & "c" becomes "ab
// c".
std::string SafeText(std::string_view text)
{
    std::string safe;
    for (char c : text) {
        if (c != '<' && c != '>' && c != '&' && c != '"' && static_cast<unsigned char>(c) >= 0x20 &&
            c != 0x7F)
            safe += c;
    }
    return safe;
}

std::string ClockText(int hour, int minute)
{
    // Hour 0 shows as 12 AM and hour 12 as 12 PM. For example, 13:05 becomes "1:05 PM".
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return Format("%d:%02d %s", shown, minute, hour < 12 ? "AM" : "PM");
}

std::string UpdateText(int year, int month, int day, int hour, int minute)
{
    // The year has two digits. For example, 2007-10-05 22:00 gives "10/5/07 10:00 PM Local Time".
    return Format("%d/%d/%02d %s Local Time", month, day, year % 100,
                  ClockText(hour, minute).c_str());
}

std::string DateText(int month, int day)
{
    return Format("%s %d", kMonths[(month + 11) % 12], day);
}

const char* WeekdayName(int dayOfWeek)
{
    // The double modulo maps a negative day into range: -1 gives ((-1 + 7) % 7) = 6, which is
    // "Saturday".
    return kWeekdays[((dayOfWeek % 7) + 7) % 7];
}

const char* CompassText(int degrees)
{
    static const char* const kPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                          "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // Sixteen points, each 22.5 degrees wide and centred on its direction. Adding 11.25 makes N
    // cover 348.75 to 11.25. For example, 350 gives 16 % 16 = 0, "N"; -90 becomes 270 and gives
    // 12, "W".
    const int normalised = ((degrees % 360) + 360) % 360;
    return kPoints[static_cast<int>((normalised + 11.25) / 22.5) % 16];
}

const char* UvText(int index)
{
    // Ranges: up to 2 is Low (negatives included), 3 to 5 Moderate, 6 to 7 High, 8 to 10 Very
    // High, and above that Extreme.
    if (index <= 2)
        return "Low";
    if (index <= 5)
        return "Moderate";
    if (index <= 7)
        return "High";
    if (index <= 10)
        return "Very High";
    return "Extreme";
}

const char* PressureTrendText(double change)
{
    // The change must go strictly beyond 0.7 in either direction, so exactly 0.7 is "steady".
    return change > 0.7 ? "rising" : (change < -0.7 ? "falling" : "steady");
}

std::string Narrative(const NarrativeInput& in)
{
    std::string condition = in.condition;
    // The first character is kept as it is and the rest is lowered, so "PARTLY CLOUDY" becomes
    // "Partly cloudy". The cast to unsigned char keeps std::tolower defined for bytes above 0x7F.
    for (std::size_t i = 1; i < condition.size(); ++i)
        condition[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(condition[i])));
    std::string narrative = condition + ". ";
    narrative += (in.night ? "Low " : "High ") + in.temperature + (in.metric ? "C" : "F") + ".";
    // Wind speeds are rounded down to bands of 10 km/h or 5 mph. For example, 17 mph gives " Winds
    // W at 15 to 20 mph."; a speed below one band gives light and variable, and a negative speed
    // gives no wind sentence.
    const long step = in.metric ? 10 : 5;
    if (in.speed >= 0 && in.speed < step) {
        narrative += " Winds light and variable.";
    } else if (in.speed >= step) {
        const long from = in.speed / step * step;
        narrative += Format(" Winds %s at %ld to %ld %s.", in.direction.c_str(), from, from + step,
                            in.metric ? "km/h" : "mph");
    }
    // A chance below 30 adds no precipitation sentence.
    if (in.precipitationChance >= 30)
        narrative += Format(" Chance of %s %d%%.", in.precipitationWord, in.precipitationChance);
    return narrative;
}

} // namespace daybrook::weatherd
