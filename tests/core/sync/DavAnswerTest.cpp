// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The reading of the server's answers: the strict XML reader, the multistatus parser and the
// hrefs in them.
#include "core/sync/DavStub.h"
#include "sync/DavAddress.h"
#include "sync/DavXml.h"
#include "sync/Multistatus.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

// One row of the parameterized table below: a document text and whether DavXml::Parse must take it
// whole.
struct XmlCase {
    const char* text;
    bool accepted;
};

class DavXmlCaseTest : public ::testing::TestWithParam<XmlCase> {};

TEST_P(DavXmlCaseTest, AcceptsWholeDocumentsOnly)
{
    DavXmlElement root;
    std::string error;
    // The text and the parser's message are streamed on failure, so a row that flips verdict shows
    // which document it was and why the parser decided as it did.
    EXPECT_EQ(DavXml::Parse(GetParam().text, root, error), GetParam().accepted)
        << GetParam().text << " -> " << error;
    // The error string must be empty exactly when the document is taken: a refusal without a
    // message fails here, and so does an acceptance that leaves a message behind.
    EXPECT_EQ(error.empty(), GetParam().accepted);
}

// The accepted rows show that a declaration, comments, whitespace between elements and attributes
// in both quote styles are taken; the refused rows cover a document cut off, a mismatched end tag,
// a second root or end tag, text before the root, unquoted or repeated attributes, unterminated
// CDATA or comments, and the empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, DavXmlCaseTest,
    ::testing::Values(
        XmlCase{"<?xml version='1.0'?>\n<!-- c --><a xmlns='DAV:'><b/> <c x=\"1\">t</c></a>\n",
                true},
        XmlCase{"\xEF\xBB\xBF<a/>", true},
        // Torn, unbalanced or stray: refused, never read in part.
        XmlCase{"<a xmlns='DAV:'><b>1</b>", false}, XmlCase{"<a><b>1</c></a>", false},
        XmlCase{"<a></a></a>", false}, XmlCase{"<a/><b/>", false}, XmlCase{"text<a/>", false},
        XmlCase{"<a", false}, XmlCase{"<a x=1/>", false}, XmlCase{"<a x='1' x='2'/>", false},
        XmlCase{"<a><![CDATA[open</a>", false}, XmlCase{"<a><!-- open</a>", false},
        XmlCase{"", false},
        // Entities: the five, character references; no others, no DOCTYPE to define them.
        XmlCase{"<a>&lt;&gt;&amp;&quot;&apos;&#233;&#x1F600;</a>", true},
        XmlCase{"<a>&nbsp;</a>", false}, XmlCase{"<a>&#0;</a>", false},
        XmlCase{"<a>&#xD800;</a>", false}, XmlCase{"<a>&#x110000;</a>", false},
        XmlCase{"<a>& b</a>", false}, XmlCase{"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", false},
        // A prefix must be declared.
        XmlCase{"<d:a/>", false}, XmlCase{"<d:a xmlns:d='DAV:'><e:b/></d:a>", false}));

// The root binds DAV: to D: and makes CalDAV the default namespace, so unprefixed children resolve
// to CalDAV until a nested xmlns overrides it; Is compares the resolved namespace, not the prefix
// written.
TEST(DavXmlTest, ResolvesNamespacesWhateverThePrefix)
{
    DavXmlElement root;
    std::string error;
    ASSERT_TRUE(DavXml::Parse("<D:multistatus xmlns:D='DAV:' xmlns='urn:ietf:params:xml:ns:caldav'>"
                              "<D:x><calendar-data>A&amp;B<![CDATA[<&>]]></calendar-data>"
                              "<y xmlns='other'/><comp name='VTODO'/></D:x></D:multistatus>",
                              root, error))
        << error;
    EXPECT_TRUE(root.Is(kDavSpace, "multistatus"));
    const DavXmlElement& x = root.children.at(0);
    EXPECT_TRUE(x.Is(kDavSpace, "x"));
    ASSERT_EQ(x.children.size(), 3u);
    EXPECT_TRUE(x.children[0].Is(kCalDavSpace, "calendar-data"));
    // The element's text joins the entity-decoded run "A&B" with the CDATA run "<&>" taken as
    // written, giving "A&B<&>".
    EXPECT_EQ(x.children[0].text, "A&B<&>");
    EXPECT_TRUE(x.children[1].Is("other", "y")); // a default namespace declared inside
    // Attribute looks an attribute up by its bare name; this one carries no prefix.
    EXPECT_EQ(x.children[2].Attribute("name"), "VTODO");
}

// 100000 opening tags with no end: the message must name nesting, so the depth limit refuses the
// document before the parser reaches the end of input and reports it as torn.
TEST(DavXmlTest, RefusesNestingAndElementCountsBeyondTheirLimits)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    DavXmlElement root;
    std::string error;
    EXPECT_FALSE(DavXml::Parse(deep, root, error));
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;

    // kMaxElements children plus the root make one element more than the limit, in a document that
    // is otherwise balanced, so only the element count can refuse it.
    std::string wide = "<a>";
    for (std::size_t i = 0; i < DavXml::kMaxElements; ++i)
        wide += "<b/>";
    EXPECT_FALSE(DavXml::Parse(wide + "</a>", root, error));
    EXPECT_NE(error.find("too many"), std::string::npos) << error;
}

TEST(MultistatusTest, ReadsPropertiesStatusesAndTheSyncToken)
{
    // Written as different servers write them: full addresses and paths, escapes, a second
    // href in one response, a propstat 404 for properties the server lacks.
    const std::string text = test::MultistatusXml(
        "<d:response><d:href>/cal/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>"
        "<c:calendar/></d:resourcetype><d:displayname>Daybrook</d:displayname>"
        "<d:supported-report-set><d:supported-report><d:report><d:sync-collection/></d:report>"
        "</d:supported-report></d:supported-report-set><c:supported-calendar-component-set>"
        "<c:comp name='vevent'/><c:comp name='VTODO'/></c:supported-calendar-component-set>"
        "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
        "<d:response><d:href>http://h:1/cal/a%40b.ics</d:href><d:propstat><d:prop>"
        "<d:getetag>&quot;e1&quot;</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
        "</d:propstat><d:propstat><d:prop><d:displayname/></d:prop>"
        "<d:status>HTTP/1.1 404 Not Found</d:status></d:propstat></d:response>"
        "<d:response><d:href>/cal/gone1.ics</d:href><d:href>/cal/gone2.ics</d:href>"
        "<d:status>HTTP/1.1 404 Not Found</d:status></d:response>"
        "<d:response><d:href>/cal/odd.ics</d:href><d:status>HTTP/1.1 2x0 Hm</d:status>"
        "</d:response><d:response><d:href>/cal/</d:href>"
        "<d:status>HTTP/1.1 507 Insufficient Storage</d:status></d:response>",
        "<d:sync-token>tok&lt;1&gt;</d:sync-token>");
    // Six hrefs give five entries: the 507 answer on /cal/ is kept as no entry but sets truncated,
    // while the second response's two hrefs become entries 2 and 3, both with its 404.
    Multistatus answer;
    std::string error;
    ASSERT_TRUE(ParseMultistatus(text, "http://h:1/cal/", answer, error)) << error;
    // The token is entity-decoded: "tok&lt;1&gt;" becomes "tok<1>".
    EXPECT_EQ(answer.syncToken, "tok<1>");
    EXPECT_TRUE(answer.truncated);
    ASSERT_EQ(answer.responses.size(), 5u);
    const DavProperties& cal = answer.responses[0].properties;
    EXPECT_TRUE(cal.isCalendar && cal.isCollection && cal.offersSyncCollection);
    EXPECT_EQ(cal.displayName, "Daybrook");
    // Component names are upper-cased, so "vevent" is stored as "VEVENT".
    EXPECT_EQ(cal.components, (std::vector<std::string>{"VEVENT", "VTODO"}));
    EXPECT_EQ(answer.responses[1].status, 200);
    // &quot; decodes to a quote, and the ETag keeps its quotes as part of its value.
    EXPECT_EQ(answer.responses[1].properties.etag, "\"e1\"");
    // The empty displayname sits in a propstat answered 404, and the field stays empty.
    EXPECT_EQ(answer.responses[1].properties.displayName, "");
    EXPECT_EQ(answer.responses[2].href, "/cal/gone1.ics");
    EXPECT_EQ(answer.responses[3].href, "/cal/gone2.ics");
    EXPECT_EQ(answer.responses[3].status, 404);
    // An unreadable status code such as "2x0" leaves that entry with status -1 instead of refusing
    // the whole document.
    EXPECT_EQ(answer.responses[4].status, -1);
}

// An HTML login page, a torn root, a response without an href and an unclosed response: each must
// fail with a message.
TEST(MultistatusTest, RefusesWhatIsNoUsableMultistatus)
{
    for (const std::string& text :
         {std::string("<html><body>Login</body></html>"), std::string("<d:multistatus"),
          test::MultistatusXml("<d:response><d:status>HTTP/1.1 200 OK</d:status></d:response>"),
          test::MultistatusXml("<d:response><d:href>/a</d:href>")}) {
        Multistatus answer;
        std::string error;
        EXPECT_FALSE(ParseMultistatus(text, "http://h/", answer, error)) << text;
        EXPECT_FALSE(error.empty());
        // A refusal leaves no partly read responses for the caller to act on.
        EXPECT_TRUE(answer.responses.empty());
    }
}

TEST(MultistatusTest, StatusLinesAndErrorConditions)
{
    // Whitespace before the version and a trailing newline are tolerated.
    EXPECT_EQ(ParseStatusLine(" HTTP/1.1 412 Precondition Failed\n"), 412);
    // The reason phrase after the code is optional.
    EXPECT_EQ(ParseStatusLine("HTTP/1.1 200"), 200);
    // Refused: no HTTP version, a two-digit code, letters, and 600; both 99 and 600 lie outside
    // the accepted range.
    for (const char* odd : {"", "200 OK", "HTTP/1.1 99 x", "HTTP/1.1 abc", "HTTP/1.1 600 x"})
        EXPECT_EQ(ParseStatusLine(odd), -1) << odd;
    // The condition is matched by namespace and local name, with whitespace before "/>" allowed;
    // text that is not XML gives false rather than an error.
    EXPECT_TRUE(
        HasDavCondition("<error xmlns=\"DAV:\"><valid-sync-token /></error>", "valid-sync-token"));
    EXPECT_FALSE(HasDavCondition("<error xmlns=\"DAV:\"><other/></error>", "valid-sync-token"));
    EXPECT_FALSE(HasDavCondition("not xml", "valid-sync-token"));
}

TEST(DavAddressTest, ComparesHrefsByTheirCanonicalPath)
{
    // Scheme, host, port, query and fragment are dropped and %40 is decoded to "@".
    EXPECT_EQ(DavAddress::CanonicalPath("https://h:8/a/b%40c.ics?x#y"), "/a/b@c.ics");
    // Trace: the space becomes %20, %2f stays encoded but upper-cased as %2F, the invalid "%zz"
    // has its percent encoded as %25, and %41 decodes to "A".
    EXPECT_EQ(DavAddress::CanonicalPath("/a/b c%2fd%zz%41"), "/a/b%20c%2Fd%25zzA");
    // The host and a trailing slash play no part in sameness.
    EXPECT_TRUE(DavAddress::SameResource("/cal", "http://h/cal/"));
    // %7E decodes to "~", so the two spellings name one resource.
    EXPECT_TRUE(DavAddress::SameResource("/cal/%7Euser/", "/cal/~user"));
    EXPECT_FALSE(DavAddress::SameResource("/cal/a", "/cal/b"));
    // A relative name joins the base's folder, an absolute path keeps only the base's origin, and
    // a full http(s) address stands alone.
    EXPECT_EQ(DavAddress::Resolve("http://h:5/a/b/", "c.ics"), "http://h:5/a/b/c.ics");
    EXPECT_EQ(DavAddress::Resolve("http://h:5/a/b/", "/x/"), "http://h:5/x/");
    EXPECT_EQ(DavAddress::Resolve("http://h:5/a/", "https://o/y"), "https://o/y");
    // A scheme other than http or https resolves to "".
    EXPECT_EQ(DavAddress::Resolve("http://h:5/a/", "file:///etc/passwd"), "");
    // Origin drops the user part and the path but keeps the host's case and the port.
    EXPECT_EQ(DavAddress::Origin("https://User@Host.example:8443/dav/"),
              "https://Host.example:8443");
    EXPECT_EQ(DavAddress::Origin("not an address"), "");
}

} // namespace
} // namespace daybrook
