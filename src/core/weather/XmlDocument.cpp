// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/XmlDocument.h"

#include <vector>

namespace daybrook {

namespace {
constexpr std::string_view kCdataOpen = "<![CDATA[";
constexpr std::string_view kCdataClose = "]]>";
// A tag's name ends at the first blank or '>'; '/' is not among them, so "<a/>" yields the word
// "a/", which Load trims.
constexpr std::string_view kTagWordEnd = " \t\r\n\v\f>";
constexpr std::string_view kAttributeBlanks = " \r\n\v\t";

// Strips the attribute blanks from both ends; an empty or all-blank text gives the empty string.
// It serves names and values alike, so ' d = " 0 "' yields the pair d and 0.
std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kAttributeBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kAttributeBlanks);
    return std::string(text.substr(first, last - first + 1));
}

// A CDATA section's text written as character data ("&", "<" and ">" as entities), so every
// text of the tree reads the same way: "&amp;" in a CDATA section stays the text "&amp;".
void AppendCdata(std::string& piece, std::string_view cdata)
{
    for (char c : cdata) {
        if (c == '&')
            piece += "&amp;";
        else if (c == '<')
            piece += "&lt;";
        else if (c == '>')
            piece += "&gt;";
        else
            piece += c;
    }
}

// name="value" or name='value' pairs; scanning ends at the first pair without both quotes.
void ParseAttributes(std::string_view text, XmlNode& node)
{
    // from moves past each closing quote, so each name is the text between the previous pair's
    // quote and its '='. For example, ' d="0" n='x'' gives (d, 0) then (n, x).
    std::size_t from = 0;
    for (;;) {
        const std::size_t equals = text.find('=', from);
        if (equals == std::string_view::npos)
            return;
        const std::size_t open = text.find_first_of("\"'", equals + 1);
        if (open == std::string_view::npos)
            return;
        // The closing quote must be the same character as the opening one, so a value in double
        // quotes may hold apostrophes.
        const std::size_t close = text.find(text[open], open + 1);
        if (close == std::string_view::npos)
            return;
        node.AddAttribute(Trimmed(text.substr(from, equals - from)),
                          Trimmed(text.substr(open + 1, close - open - 1)));
        from = close + 1;
    }
}
} // namespace

// Every document starts with an artificial element "root" that holds the top-level elements and
// any text outside them.
XmlDocument::XmlDocument() : m_root(std::make_unique<XmlNode>("root")) {}

void XmlDocument::Clear()
{
    // Replacing the root frees the old tree through its unique_ptr, so pointers from Find into it
    // dangle afterwards.
    m_root = std::make_unique<XmlNode>("root");
}

void XmlDocument::Load(std::string_view text)
{
    Clear();
    // The stack of elements still open, innermost last; the root is never popped, so back() always
    // exists.
    std::vector<XmlNode*> open{m_root.get()};
    std::size_t position = 0;
    std::string piece;
    while (position < text.size()) {
        // Character data up to the next tag; CDATA sections inside it lose their brackets and
        // come in written as ordinary character data would be.
        piece.clear();
        std::size_t less = text.find('<', position);
        // Each CDATA section found where the next tag would begin is folded into piece after the
        // character data before it, and the search for a tag restarts behind its "]]>".
        while (less != std::string_view::npos &&
               text.substr(less, kCdataOpen.size()) == kCdataOpen) {
            const std::size_t end = text.find(kCdataClose, less + kCdataOpen.size());
            // An unclosed CDATA section ends the parse; what was read before it stays in the tree.
            if (end == std::string_view::npos)
                return;
            piece.append(text.substr(position, less - position));
            AppendCdata(piece,
                        text.substr(less + kCdataOpen.size(), end - less - kCdataOpen.size()));
            position = end + kCdataClose.size();
            less = text.find('<', position);
        }
        // Character data after the last tag, CDATA folded into piece included, is never appended
        // to any element.
        if (less == std::string_view::npos)
            return;
        const std::size_t greater = text.find('>', less + 1);
        // A '<' without a later '>' ends the parse.
        if (greater == std::string_view::npos)
            return;
        piece.append(text.substr(position, less - position));
        // AppendText joins the pieces of one element with a line feed: "<a>x<b/>y</a>" gives a the
        // text "x\ny". Whitespace between elements is kept as a piece too.
        open.back()->AppendText(piece);

        const std::size_t wordEnd = text.find_first_of(kTagWordEnd, less + 1);
        std::string_view word = text.substr(less + 1, wordEnd - less - 1);
        // position moves past the '>' before the tag is classified; only a comment moves it again.
        position = greater + 1;

        if (word.starts_with("!--")) {
            // A comment may hold ">"; it ends only at "-->".
            const std::size_t end = text.find("-->", less + 4);
            if (end == std::string_view::npos)
                return;
            position = end + 3;
            continue;
        }
        if (word.starts_with('?') || word.starts_with('!'))
            continue; // the declaration, processing instructions, DOCTYPE
        if (word.starts_with('/')) {
            // Any closing tag ends the innermost open element; at the top it ends the parse.
            if (open.size() == 1)
                return;
            open.pop_back();
            continue;
        }

        // A tag is self-closing when the character before its '>' is '/'; its attributes then end
        // before that slash, so '<w a="1"/>' parses a="1" and opens nothing.
        const bool selfClosing = greater > less + 1 && text[greater - 1] == '/';
        std::size_t attributesEnd = selfClosing ? greater - 1 : greater;
        if (selfClosing && word.ends_with('/'))
            word.remove_suffix(1);
        // open holds the root plus every open element, so at most kMaxDepth elements nest below
        // the root; one more opening tag ends the parse without being added.
        if (static_cast<int>(open.size()) > kMaxDepth)
            return;
        XmlNode& child = open.back()->AddChild(std::string(word));
        // Attributes start right behind the name. After remove_suffix the word no longer covers
        // the slash, so for "<a/>" start and end both sit at the slash and no attributes are
        // parsed.
        const std::size_t attributesStart = less + 1 + word.size();
        if (attributesEnd > attributesStart)
            ParseAttributes(text.substr(attributesStart, attributesEnd - attributesStart), child);
        // Only an element that is not self-closing becomes the target of the text and children
        // that follow.
        if (!selfClosing)
            open.push_back(&child);
    }
}

const XmlNode* XmlDocument::Find(std::span<const std::string_view> steps) const
{
    // An empty path leads to the root itself.
    const XmlNode* node = m_root.get();
    for (std::string_view step : steps) {
        node = node->Step(step);
        if (!node)
            return nullptr;
    }
    return node;
}

std::string XmlDocument::Query(std::span<const std::string_view> steps) const
{
    const XmlNode* node = Find(steps);
    // The text comes back as stored: pieces joined by line feeds.
    return node ? node->Text() : std::string();
}

bool XmlDocument::Exists(XmlPath steps) const
{
    return Find(steps) != nullptr;
}

std::string XmlDocument::Attribute(XmlPath steps, std::string_view attribute) const
{
    const XmlNode* node = Find(steps);
    return node ? node->Attribute(attribute) : std::string();
}

bool XmlDocument::NthMatch(XmlPath steps, int index, std::string_view attribute, std::string& text,
                           std::string& value) const
{
    text.clear();
    value.clear();
    // An empty path has no last step to count, so it matches nothing rather than the root.
    if (steps.size() == 0)
        return false;
    const XmlNode* parent = m_root.get();
    const std::string_view* last = steps.end() - 1;
    // Every step but the last picks its first match, as Find does; a dead end stops the walk with
    // parent null.
    for (const std::string_view* step = steps.begin(); step != last && parent; ++step)
        parent = parent->Step(*step);
    // Only the last step counts matches: {"days", "day//d=1"} with index 2 gives the third "day"
    // with d="1" under the first "days".
    const XmlNode* node = parent ? parent->NthStep(*last, index) : nullptr;
    if (!node)
        return false;
    text = node->Text();
    // A missing attribute gives an empty value while true is still returned.
    value = node->Attribute(attribute);
    return true;
}

} // namespace daybrook
