// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "weather/XmlNode.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace daybrook {

// A path from the document's artificial "root": each step names a child, optionally picking
// one of equally named siblings by an attribute ("day//d=0").
using XmlPath = std::initializer_list<std::string_view>;

// A small tolerant parse of a weather answer. There is no validation and no entity decoding;
// a query that leads nowhere gives the empty text.
class XmlDocument {
public:
    // Nesting deeper than this ends the parse, so no input can exhaust the stack when the tree
    // is walked or destroyed.
    static constexpr int kMaxDepth = 256;

    XmlDocument();
    XmlDocument(XmlDocument&&) noexcept = default;
    XmlDocument& operator=(XmlDocument&&) noexcept = default;

    // A fresh, empty "root".
    void Clear();
    // Clear, then parse the whole text. Text that is not XML leaves few or no elements.
    void Load(std::string_view text);

    const XmlNode& Root() const { return *m_root; }
    // The element a path leads to, or nullptr.
    const XmlNode* Find(std::span<const std::string_view> steps) const;
    const XmlNode* Find(XmlPath steps) const { return Find(std::span(steps.begin(), steps.end())); }

    std::string Query(std::span<const std::string_view> steps) const;
    std::string Query(XmlPath steps) const { return Query(std::span(steps.begin(), steps.end())); }
    bool Exists(XmlPath steps) const;
    std::string Attribute(XmlPath steps, std::string_view attribute) const;
    // The text and one attribute of the index-th element (from 0) that the last step matches;
    // false, with both empty, when there is no such element.
    bool NthMatch(XmlPath steps, int index, std::string_view attribute, std::string& text,
                  std::string& value) const;

private:
    std::unique_ptr<XmlNode> m_root;
};

} // namespace daybrook
