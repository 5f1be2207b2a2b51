// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "weather/XmlDocument.h"

#include "core/weather/LoopbackServer.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

struct QueryCase {
    const char* xml;
    std::vector<std::string> path;
    const char* expected;
};

class XmlQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(XmlQueryTest, GivesTheElementText)
{
    const QueryCase& c = GetParam();
    XmlDocument doc;
    doc.Load(c.xml);
    std::vector<std::string_view> steps(c.path.begin(), c.path.end());
    EXPECT_EQ(doc.Query(std::span<const std::string_view>(steps)), c.expected) << c.xml;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlQueryTest,
    ::testing::Values(
        // Equally named siblings picked by an attribute.
        QueryCase{"<a><b>1</b><b d=\"2\">x</b></a>", {"a", "b"}, "1"},
        QueryCase{"<a><b>1</b><b d=\"2\">x</b></a>", {"a", "b//d=2"}, "x"},
        QueryCase{"<a><b>1</b><b d=\"2\">x</b></a>", {"a", "b//d=3"}, ""},
        QueryCase{"<a><b>1</b></a>", {"a", "c"}, ""},
        // Text around a child joins with a line feed; blanks stay part of the text.
        QueryCase{"<a>one<b>in</b>two</a>", {"a"}, "one\ntwo"},
        QueryCase{"<a> x </a>", {"a"}, " x "},
        // Text stays as written, entities and all; CDATA, also between other text, comes in
        // written as character data.
        QueryCase{"<a>R&amp;D</a>", {"a"}, "R&amp;D"},
        QueryCase{"<a><![CDATA[x & <y> &amp;]]></a>", {"a"}, "x &amp; &lt;y&gt; &amp;amp;"},
        QueryCase{"<a>\n <![CDATA[R&D]]> tail</a>", {"a"}, "\n R&amp;D tail"},
        // Any closing tag ends the innermost element.
        QueryCase{"<a><b>1</c><d>2</d></a>", {"a", "d"}, "2"},
        // A self-closing tag is an empty element, not the parent of what follows.
        QueryCase{"<w><a/><b>2</b></w>", {"w", "b"}, "2"},
        QueryCase{"<w><a x='1' /><b>2</b></w>", {"w", "b"}, "2"},
        // Declaration, comments (even holding ">") and DOCTYPE make no nodes.
        QueryCase{"<?xml version='1.0'?><!-- a > b --><!DOCTYPE w><w>1</w>", {"w"}, "1"},
        // An unterminated tag ends the parse; what came before stays.
        QueryCase{"<a><b>1</b><c", {"a", "b"}, "1"},
        QueryCase{"<a><b>1</b><![CDATA[open", {"a", "b"}, "1"}));

TEST(XmlDocumentTest, ReadsAttributesWithEitherQuoteAndKeepsTheFirstOfAName)
{
    XmlDocument doc;
    doc.Load("<a x='1' y=\"it's\" x='2' z = ' padded ' bare=3><b/></a>");
    EXPECT_EQ(doc.Attribute({"a"}, "x"), "1");
    EXPECT_EQ(doc.Attribute({"a"}, "y"), "it's");
    EXPECT_EQ(doc.Attribute({"a"}, "z"), "padded");
    EXPECT_EQ(doc.Attribute({"a"}, "missing"), "");
    EXPECT_EQ(doc.Root().Step("a")->Attributes().size(), 3u); // "bare=3" has no quotes
}

TEST(XmlDocumentTest, NthMatchListsMatchesInDocumentOrder)
{
    XmlDocument doc;
    doc.Load(test::Fixture("search.xml"));
    std::string text;
    std::string id;
    ASSERT_TRUE(doc.NthMatch({"search", "loc"}, 1, "id", text, id));
    EXPECT_EQ(text, "New York/Central Park, NY");
    EXPECT_EQ(id, "USNY0998");
    EXPECT_FALSE(doc.NthMatch({"search", "loc"}, 3, "id", text, id));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(doc.NthMatch({"nothing", "loc"}, 0, "id", text, id));
}

TEST(XmlDocumentTest, ClearedAndNonXmlDocumentsAnswerEmpty)
{
    XmlDocument doc;
    doc.Load(test::Fixture("current.xml"));
    ASSERT_EQ(doc.Query({"weather", "cc", "tmp"}), "72");
    doc.Clear();
    EXPECT_EQ(doc.Query({"weather", "cc", "tmp"}), "");
    EXPECT_FALSE(doc.Exists({"weather"}));
    EXPECT_EQ(doc.Root().Name(), "root");

    doc.Load(test::Fixture("proxy-page.html"));
    EXPECT_FALSE(doc.Exists({"weather"}));
    EXPECT_FALSE(doc.Exists({"search"}));
}

TEST(XmlDocumentTest, DeepNestingStopsTheParseInsteadOfTheProgram)
{
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    XmlDocument doc;
    doc.Load(deep);
    int depth = 0;
    for (const XmlNode* node = &doc.Root(); (node = node->Step("a")) != nullptr;)
        ++depth;
    EXPECT_EQ(depth, XmlDocument::kMaxDepth);

    // Ordinary nesting below the limit parses completely.
    std::string fine = "<x>";
    for (int i = 0; i < 100; ++i)
        fine += "<a>";
    fine += "deep";
    XmlDocument ok;
    ok.Load(fine + "</a></x>");
    const XmlNode* node = ok.Root().Step("x");
    for (int i = 0; i < 100 && node; ++i)
        node = node->Step("a");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Text(), "deep");
}

} // namespace
} // namespace daybrook
