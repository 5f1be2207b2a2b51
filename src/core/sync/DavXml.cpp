// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/DavXml.h"

#include <map>

namespace daybrook {

namespace {

// This is the namespace the reserved xml prefix is bound to without any declaration. Resolve uses
// it.
constexpr std::string_view kXmlSpace = "http://www.w3.org/XML/1998/namespace";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Any byte at or above 0x80 counts as a name byte, so UTF-8 names pass without decoding. The colon
// is included so a prefixed name is read whole and split later by Resolve.
bool IsNameChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
}

// Encodes a code point as UTF-8 in one to four bytes. AppendDecoded only passes values up to
// 0x10FFFF, excluding zero and surrogates. For example, 0xE9 is below 0x800 and gives the bytes
// 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Appends raw character data with its entities decoded; false on an unknown or broken one.
bool AppendDecoded(std::string& out, std::string_view raw)
{
    // Each pass copies the run up to the next ampersand, then decodes one entity. When find gives
    // npos, amp - at wraps around and substr takes the rest of raw, after which the function
    // returns.
    for (std::size_t at = 0; at < raw.size();) {
        const std::size_t amp = raw.find('&', at);
        out.append(raw.substr(at, amp - at));
        if (amp == std::string_view::npos)
            return true;
        const std::size_t semi = raw.find(';', amp);
        // An entity whose semicolon is more than 12 bytes after the ampersand is refused as
        // broken. "&#x10FFFF;", the longest numeric form that can pass, has its semicolon 9 bytes
        // on.
        if (semi == std::string_view::npos || semi - amp > 12)
            return false;
        const std::string_view entity = raw.substr(amp + 1, semi - amp - 1);
        at = semi + 1;
        if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "amp")
            out += '&';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (entity.size() >= 2 && entity[0] == '#') {
            // Only a lower-case x marks hexadecimal: "&#X41;" leaves "X41" as digits and fails on
            // the X.
            const bool hex = entity[1] == 'x';
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            if (digits.empty())
                return false;
            unsigned long code = 0;
            for (const char c : digits) {
                int value = -1;
                if (c >= '0' && c <= '9')
                    value = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    value = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    value = c - 'A' + 10;
                if (value < 0)
                    return false;
                // Checking after each digit keeps code from overflowing however many digits
                // follow. For example, "&#x41;" gives 0x41 and appends "A".
                code = code * (hex ? 16 : 10) + static_cast<unsigned long>(value);
                if (code > 0x10FFFF)
                    return false;
            }
            // Zero and the UTF-16 surrogate range are not characters, so they are refused rather
            // than written as bytes.
            if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
                return false;
            AppendUtf8(out, code);
        } else {
            return false;
        }
    }
    return true;
}

// The namespace declarations in force, innermost last.
using Scope = std::map<std::string, std::string, std::less<>>;

// An element whose end tag has not been read yet. Its pointer stays valid because only the
// innermost open element gets new children, so an open element's parent vector does not grow until
// that element closes.
struct Open {
    DavXmlElement* element;
    std::string qualifiedName; // as written, for matching the end tag
    // This is a full copy of the declarations in force inside the element, so a declaration ends
    // with its element when the entry is popped.
    Scope scope;
};

// The parser walks the text once, with m_at as the byte position and open elements on a stack.
// m_elements counts start tags against kMaxElements.
class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    bool Run(DavXmlElement& root, std::string& error);

private:
    // Adds the byte position reached, for example "unterminated tag at byte 120", and returns
    // false so a caller can return its result directly.
    bool Fail(std::string& error, const std::string& why)
    {
        error = why + " at byte " + std::to_string(m_at);
        return false;
    }
    void SkipBlanks()
    {
        while (m_at < m_text.size() && IsBlank(m_text[m_at]))
            ++m_at;
    }
    // Returns an empty view when the byte at m_at cannot be part of a name, and every caller tests
    // for that.
    std::string_view Name()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && IsNameChar(m_text[m_at]))
            ++m_at;
        return m_text.substr(start, m_at - start);
    }
    // Used for processing instructions and comments, whose content is skipped without any check.
    bool Skip(std::string_view close, std::string& error, const char* what)
    {
        const std::size_t end = m_text.find(close, m_at);
        if (end == std::string_view::npos)
            return Fail(error, std::string("unterminated ") + what);
        m_at = end + close.size();
        return true;
    }
    bool StartTag(std::vector<Open>& open, DavXmlElement& root, bool& haveRoot, std::string& error);

    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_elements = 0;
};

// An unprefixed element takes the default namespace, if one is declared, while an unprefixed
// attribute takes none. Resolution fails on an empty local part, a second colon, or a prefix that
// is undeclared or bound to an empty string. For example, with xmlns:d="DAV:", "d:href" gives
// space "DAV:" and local "href".
bool Resolve(const Scope& scope, std::string_view qualified, bool isElement, std::string& space,
             std::string& local)
{
    const std::size_t colon = qualified.find(':');
    if (colon == std::string_view::npos) {
        local = std::string(qualified);
        space.clear();
        if (isElement) {
            const auto found = scope.find("");
            if (found != scope.end())
                space = found->second;
        }
        return true;
    }
    const std::string_view prefix = qualified.substr(0, colon);
    local = std::string(qualified.substr(colon + 1));
    if (local.empty() || local.find(':') != std::string::npos)
        return false;
    // The xml prefix is bound by the XML rules themselves, so it needs no declaration in scope.
    if (prefix == "xml") {
        space = std::string(kXmlSpace);
        return true;
    }
    const auto found = scope.find(prefix);
    if (found == scope.end() || found->second.empty())
        return false;
    space = found->second;
    return true;
}

bool Parser::StartTag(std::vector<Open>& open, DavXmlElement& root, bool& haveRoot,
                      std::string& error)
{
    // Entered with m_at just past the '<'. Attributes are read until '>' or '/>' is reached.
    const std::string_view qualified = Name();
    if (qualified.empty())
        return Fail(error, "a tag without a name");
    std::vector<std::pair<std::string, std::string>> rawAttributes;
    bool selfClosing = false;
    for (;;) {
        SkipBlanks();
        if (m_at >= m_text.size())
            return Fail(error, "unterminated tag");
        if (m_text[m_at] == '>') {
            ++m_at;
            break;
        }
        if (m_text.substr(m_at, 2) == "/>") {
            m_at += 2;
            selfClosing = true;
            break;
        }
        const std::string_view attribute = Name();
        SkipBlanks();
        if (attribute.empty() || m_at >= m_text.size() || m_text[m_at] != '=')
            return Fail(error, "a broken attribute");
        ++m_at;
        SkipBlanks();
        if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\''))
            return Fail(error, "an attribute without quotes");
        const char quote = m_text[m_at++];
        const std::size_t close = m_text.find(quote, m_at);
        if (close == std::string_view::npos)
            return Fail(error, "unterminated attribute");
        const std::string_view raw = m_text.substr(m_at, close - m_at);
        // XML does not allow a literal '<' inside an attribute value.
        if (raw.find('<') != std::string_view::npos)
            return Fail(error, "'<' in an attribute");
        std::string value;
        if (!AppendDecoded(value, raw))
            return Fail(error, "a broken entity");
        // Repeated attributes are found by comparing names as written.
        for (const auto& [name, _] : rawAttributes) {
            if (name == attribute)
                return Fail(error, "a repeated attribute");
        }
        rawAttributes.emplace_back(std::string(attribute), std::move(value));
        m_at = close + 1;
    }

    // Depth, count and single-root limits are checked before the element is added to the tree.
    if (open.size() >= static_cast<std::size_t>(DavXml::kMaxDepth))
        return Fail(error, "nesting too deep");
    if (++m_elements > DavXml::kMaxElements)
        return Fail(error, "too many elements");
    // A start tag with nothing open after the root has closed would be a second top element.
    if (open.empty() && haveRoot)
        return Fail(error, "a second top element");

    // A child starts from a copy of its parent's declarations, and its own xmlns attributes then
    // add or override entries. This is why they are read before Resolve: they apply to the
    // element's own name too.
    Scope scope = open.empty() ? Scope() : open.back().scope;
    for (const auto& [name, value] : rawAttributes) {
        if (name == "xmlns")
            scope[""] = value;
        else if (name.starts_with("xmlns:"))
            scope[name.substr(6)] = value;
    }
    DavXmlElement* element = nullptr;
    if (open.empty()) {
        element = &root;
        haveRoot = true;
    } else {
        // New elements go at the end of the innermost open element's children, while the top
        // element is the caller's root itself.
        element = &open.back().element->children.emplace_back();
    }
    if (!Resolve(scope, qualified, true, element->space, element->name))
        return Fail(error, "an undeclared prefix in <" + std::string(qualified) + ">");
    for (auto& [name, value] : rawAttributes) {
        // Namespace declarations and prefixed attributes are dropped, so attributes holds only
        // unprefixed names.
        if (name == "xmlns" || name.starts_with("xmlns:") || name.find(':') != std::string::npos)
            continue;
        element->attributes.emplace_back(std::move(name), std::move(value));
    }
    // A self-closing element is complete at once and never goes on the stack.
    if (!selfClosing)
        open.push_back({element, std::string(qualified), std::move(scope)});
    return true;
}

bool Parser::Run(DavXmlElement& root, std::string& error)
{
    // root is reset first so that a second Run never appends to an earlier tree.
    root = DavXmlElement();
    std::vector<Open> open;
    bool haveRoot = false;
    // The byte order mark some servers put in front.
    if (m_text.starts_with("\xEF\xBB\xBF"))
        m_at = 3;
    // Each pass takes the text up to the next '<' as character data, then handles one piece of
    // markup. Inside an element, that text is decoded onto the element's text, so text split by
    // child elements is joined.
    while (m_at < m_text.size()) {
        const std::size_t less = m_text.find('<', m_at);
        const std::string_view raw =
            m_text.substr(m_at, (less == std::string_view::npos ? m_text.size() : less) - m_at);
        // Outside the top element, before or after it, only white space may stand between pieces
        // of markup.
        if (open.empty()) {
            for (const char c : raw) {
                if (!IsBlank(c))
                    return Fail(error, "text outside the top element");
            }
        } else if (!AppendDecoded(open.back().element->text, raw)) {
            return Fail(error, "a broken entity");
        }
        if (less == std::string_view::npos) {
            m_at = m_text.size();
            break;
        }
        m_at = less + 1;
        const std::string_view rest = m_text.substr(m_at);
        if (rest.starts_with("?")) {
            if (!Skip("?>", error, "processing instruction"))
                return false;
        } else if (rest.starts_with("!--")) {
            m_at += 3;
            if (!Skip("-->", error, "comment"))
                return false;
        } else if (rest.starts_with("![CDATA[")) {
            if (open.empty())
                return Fail(error, "CDATA outside the top element");
            m_at += 8;
            const std::size_t end = m_text.find("]]>", m_at);
            if (end == std::string_view::npos)
                return Fail(error, "unterminated CDATA");
            // CDATA content is appended as it stands, with no entity decoding, to the same text as
            // the surrounding character data.
            open.back().element->text.append(m_text.substr(m_at, end - m_at));
            m_at = end + 3;
        } else if (rest.starts_with("!")) {
            // A DOCTYPE could define entities of any size; no WebDAV answer needs one.
            return Fail(error, "a DOCTYPE or declaration");
        } else if (rest.starts_with("/")) {
            // The end tag must match the innermost open name exactly as written, prefix included:
            // <d:prop> closes only with </d:prop>.
            ++m_at;
            const std::string_view name = Name();
            SkipBlanks();
            if (m_at >= m_text.size() || m_text[m_at] != '>')
                return Fail(error, "unterminated end tag");
            ++m_at;
            if (open.empty() || open.back().qualifiedName != name)
                return Fail(error, "an end tag </" + std::string(name) + "> that closes nothing");
            open.pop_back();
        } else if (!StartTag(open, root, haveRoot, error)) {
            return false;
        }
    }
    // Text that ends with elements still open is refused, so a torn answer never gives a partial
    // tree.
    if (!open.empty())
        return Fail(error, "the answer ends inside <" + open.back().qualifiedName + ">");
    if (!haveRoot)
        return Fail(error, "no element");
    return true;
}

} // namespace

// Searches in document order and returns the first match. The pointer stays valid only while
// children is not changed.
const DavXmlElement* DavXmlElement::Child(std::string_view elementSpace,
                                          std::string_view elementName) const
{
    for (const DavXmlElement& child : children) {
        if (child.Is(elementSpace, elementName))
            return &child;
    }
    return nullptr;
}

// An absent attribute and one with an empty value both give an empty string.
std::string DavXmlElement::Attribute(std::string_view attributeName) const
{
    for (const auto& [name, value] : attributes) {
        if (name == attributeName)
            return value;
    }
    return {};
}

// On refusal root is cleared, so a caller never sees the part read before the error.
bool DavXml::Parse(std::string_view text, DavXmlElement& root, std::string& error)
{
    Parser parser(text);
    const bool ok = parser.Run(root, error);
    if (!ok)
        root = DavXmlElement();
    return ok;
}

} // namespace daybrook
