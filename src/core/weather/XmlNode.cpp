// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/XmlNode.h"

namespace daybrook {

namespace {
struct ParsedStep {
    std::string_view name;
    std::string_view attribute;
    std::string_view value;
    bool hasCondition = false;
};

// Splits at the first "//": "day//d=0" gives name day, attribute d, value 0. "day//d" without '='
// has an empty value, so it matches only children whose d is present and empty; a step without
// "//" has no condition.
ParsedStep ParseStep(std::string_view step)
{
    ParsedStep parsed;
    const std::size_t split = step.find("//");
    parsed.name = step.substr(0, split);
    if (split != std::string_view::npos) {
        const std::string_view condition = step.substr(split + 2);
        const std::size_t equals = condition.find('=');
        parsed.hasCondition = true;
        parsed.attribute = condition.substr(0, equals);
        if (equals != std::string_view::npos)
            parsed.value = condition.substr(equals + 1);
    }
    return parsed;
}
} // namespace

std::string XmlNode::Attribute(std::string_view name) const
{
    const auto found = m_attributes.find(name);
    return found == m_attributes.end() ? std::string() : found->second;
}

void XmlNode::AppendText(std::string_view piece)
{
    if (piece.empty())
        return;
    if (!m_text.empty())
        m_text += '\n';
    m_text.append(piece);
}

void XmlNode::AddAttribute(std::string name, std::string value)
{
    m_attributes.emplace(std::move(name), std::move(value));
}

XmlNode& XmlNode::AddChild(std::string name)
{
    // The child is made from a copy of name before name is moved into the map key, so both keep
    // it; the returned reference stays valid because the map holds the node through unique_ptr.
    auto child = std::make_unique<XmlNode>(name);
    XmlNode& added = *child;
    m_children.emplace(std::move(name), std::move(child));
    return added;
}

const XmlNode* XmlNode::Step(std::string_view step) const
{
    return NthStep(step, 0);
}

const XmlNode* XmlNode::NthStep(std::string_view step, int index) const
{
    if (step.empty() || index < 0)
        return nullptr;
    const ParsedStep parsed = ParseStep(step);
    // The transparent comparator lets equal_range find the children named exactly the step's name
    // without building a string.
    const auto [first, last] = m_children.equal_range(parsed.name);
    for (auto it = first; it != last; ++it) {
        const XmlNode& child = *it->second;
        if (parsed.hasCondition) {
            const auto attribute = child.m_attributes.find(parsed.attribute);
            if (attribute == child.m_attributes.end() || attribute->second != parsed.value)
                continue;
        }
        // index counts down only on matching children, so siblings that fail the condition don't
        // use it up.
        if (index-- == 0)
            return &child;
    }
    return nullptr;
}

} // namespace daybrook
