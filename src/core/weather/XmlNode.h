// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace daybrook {

// One element of a parsed answer: its name, its character data and its attributes as they
// stood in the text (entities undecoded; weather/WeatherText gives each display its form), and
// its children in document order.
class XmlNode {
public:
    explicit XmlNode(std::string name) : m_name(std::move(name)) {}
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    const std::string& Name() const { return m_name; }
    const std::string& Text() const { return m_text; }
    // The value of an attribute; empty when the element has none of that name.
    std::string Attribute(std::string_view name) const;
    const std::map<std::string, std::string, std::less<>>& Attributes() const
    {
        return m_attributes;
    }

    // Appends one piece of character data, a line feed in front when text is already there.
    void AppendText(std::string_view piece);
    // The first value given for a name stays; a repeated name in one tag adds nothing.
    void AddAttribute(std::string name, std::string value);
    XmlNode& AddChild(std::string name);

    // The child one path step leads to: "name" gives the first child of that name,
    // "name//attr=value" the first whose attribute equals value exactly. Nullptr when none.
    const XmlNode* Step(std::string_view step) const;
    // The index-th child (from 0, in document order) that the step matches.
    const XmlNode* NthStep(std::string_view step, int index) const;

private:
    std::string m_name;
    std::string m_text;
    std::map<std::string, std::string, std::less<>> m_attributes;
    // Among equal names a multimap keeps the insertion order, which is document order.
    std::multimap<std::string, std::unique_ptr<XmlNode>, std::less<>> m_children;
};

} // namespace daybrook
