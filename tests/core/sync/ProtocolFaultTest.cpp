// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Faults no real server makes, from a loopback stub: what the client does with answers that
// are broken, odd, endless or huge, and with a refused write.
#include "core/sync/DavStub.h"
#include "platform/HttpClient.h"
#include "sync/CalDavClient.h"
#include "sync/CollectionDiscovery.h"
#include "sync/RemoteChanges.h"

#include <chrono>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::DavStub;
using test::MultistatusXml;
using test::StubAnswer;
using test::StubRequest;

std::string Member(const std::string& href, const std::string& etag)
{
    return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop><d:getetag>" + etag +
           "</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

class ProtocolFaultTest : public ::testing::Test {
protected:
    void SetUp() override { SetHttpLimits({2000, 20000, 4 * 1024 * 1024}); }
    void TearDown() override { SetHttpLimits({}); }

    DavSession m_session{"alice", "p\xC3\xA4ss:word"};
};

TEST_F(ProtocolFaultTest, SendsMethodHeadersBodyAndBasicAuthentication)
{
    DavStub stub([](const StubRequest&) { return StubAnswer{201, "", {"ETag: \"v2\""}}; });
    CalDavClient client(m_session, stub.Address("/cal"));
    std::string etag;
    ASSERT_TRUE(client.Put(client.HrefFor("a-b@c"), "BEGIN:VCALENDAR\r\n", "\"v1\"", etag).Ok());
    EXPECT_EQ(etag, "\"v2\"");
    ASSERT_TRUE(client.Put(client.HrefFor("new"), "X", "", etag).Ok());
    const std::vector<StubRequest> requests = stub.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].target, "/cal/a-b@c.ics");
    EXPECT_EQ(requests[0].Header("If-Match"), "\"v1\"");
    EXPECT_EQ(requests[0].Header("If-None-Match"), "");
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/calendar; charset=utf-8");
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic YWxpY2U6cMOkc3M6d29yZA==");
    EXPECT_EQ(requests[0].body, "BEGIN:VCALENDAR\r\n");
    EXPECT_EQ(requests[1].Header("If-None-Match"), "*");
    EXPECT_EQ(requests[1].Header("If-Match"), "");
    // A UID with characters servers escape differently is named by its hash.
    for (const char* uid : {"c/1", "a b", "%41", ".hidden", ""}) {
        const std::string href = client.HrefFor(uid);
        EXPECT_EQ(href.size(), std::string("/cal/.ics").size() + 40) << uid << " " << href;
        EXPECT_EQ(href.find('/', 5), std::string::npos) << href;
    }
}

TEST_F(ProtocolFaultTest, AChangedObjectRefusesTheWriteAndTheDelete)
{
    DavStub stub([](const StubRequest&) { return StubAnswer{412, "changed"}; });
    CalDavClient client(m_session, stub.Address("/cal/"));
    std::string etag = "untouched";
    const DavOutcome put = client.Put("/cal/x.ics", "X", "\"old\"", etag);
    EXPECT_EQ(put.status, DavStatus::PreconditionFailed);
    EXPECT_EQ(put.httpStatus, 412);
    EXPECT_EQ(etag, "");
    EXPECT_EQ(client.Delete("/cal/x.ics", "\"old\"").status, DavStatus::PreconditionFailed);
    EXPECT_EQ(stub.Requests().back().Header("If-Match"), "\"old\"");
}

TEST_F(ProtocolFaultTest, BrokenAnswersAreRefusedAndNeverTakenForAnEmptyCollection)
{
    // Each answer would, read in part, list fewer members than the collection has.
    const std::string whole =
        MultistatusXml(Member("/cal/a.ics", "\"1\"") + Member("/cal/b.ics", "\"2\""));
    const std::vector<StubAnswer> answers = {
        {207, whole.substr(0, whole.size() - 40)}, // torn XML
        {207, "<html>Welcome</html>"},             // not a multistatus
        {207, whole, {}, 0, true},                 // cut off below its Content-Length
        {200, whole},                              // not a 207
        {207, MultistatusXml("<d:response><d:propstat/></d:response>")}, // no href
    };
    for (const StubAnswer& canned : answers) {
        DavStub stub([&](const StubRequest&) { return canned; });
        CalDavClient client(m_session, stub.Address("/cal/"));
        RemoteChangeList changes;
        const DavOutcome outcome = ListRemoteChanges(
            client, {{"/cal/a.ics", "\"1\""}, {"/cal/b.ics", "\"2\""}}, "", false, changes);
        EXPECT_FALSE(outcome.Ok()) << canned.body;
        EXPECT_FALSE(outcome.message.empty());
        EXPECT_TRUE(changes.removed.empty()) << canned.body;
        EXPECT_TRUE(changes.changed.empty());
    }
}

TEST_F(ProtocolFaultTest, MembersWithOddStatusesAreNeitherChangedNorRemoved)
{
    DavStub stub([](const StubRequest&) {
        return StubAnswer{
            207, MultistatusXml(
                     "<d:response><d:href>/cal/</d:href><d:propstat><d:prop><d:resourcetype>"
                     "<d:collection/></d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK"
                     "</d:status></d:propstat></d:response>" +
                     Member("/cal/same.ics", "\"1\"") + Member("/cal/new.ics", "\"n\"") +
                     "<d:response><d:href>/cal/locked.ics</d:href><d:status>HTTP/1.1 423 Locked"
                     "</d:status></d:response><d:response><d:href>/cal/odd.ics</d:href>"
                     "<d:propstat><d:prop><d:getetag>\"9\"</d:getetag></d:prop>"
                     "<d:status>nonsense</d:status></d:propstat></d:response>" +
                     "<d:response><d:href>/cal/sub/</d:href><d:propstat><d:prop><d:resourcetype>"
                     "<d:collection/></d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK"
                     "</d:status></d:propstat></d:response>")};
    });
    CalDavClient client(m_session, stub.Address("/cal/"));
    RemoteChangeList changes;
    ASSERT_TRUE(ListRemoteChanges(client,
                                  {{"/cal/same.ics", "\"1\""},
                                   {"/cal/locked.ics", "\"2\""},
                                   {"/cal/odd.ics", "\"3\""},
                                   {"/cal/deleted.ics", "\"4\""}},
                                  "", false, changes)
                    .Ok());
    ASSERT_EQ(changes.changed.size(), 1u);
    EXPECT_EQ(changes.changed[0].href, "/cal/new.ics");
    EXPECT_EQ(changes.removed, std::vector<std::string>{"/cal/deleted.ics"});
    EXPECT_TRUE(changes.fullListing);
    EXPECT_EQ(stub.Requests().front().method, "PROPFIND");
    EXPECT_EQ(stub.Requests().front().Header("Depth"), "1");
}

TEST_F(ProtocolFaultTest, EndlessRedirectsEndAtTheBound)
{
    DavStub stub([](const StubRequest& request) {
        return StubAnswer{301, "", {"Location: " + request.target + "x"}};
    });
    CalDavClient client(m_session, stub.Address("/cal/"));
    CollectionInfo info;
    const DavOutcome outcome = client.Probe(info);
    EXPECT_EQ(outcome.status, DavStatus::TooManyRedirects);
    EXPECT_EQ(stub.Requests().size(), static_cast<std::size_t>(DavSession::kMaxRedirects + 1));
    // A redirected PROPFIND stays a PROPFIND with its body.
    EXPECT_EQ(stub.Requests().back().method, "PROPFIND");
    EXPECT_NE(stub.Requests().back().body.find("resourcetype"), std::string::npos);
}

TEST_F(ProtocolFaultTest, AHugeAnswerIsCutAtTheLimit)
{
    DavStub stub([](const StubRequest&) {
        StubAnswer answer;
        answer.streamBytes = 100 * 1024 * 1024;
        return answer;
    });
    CalDavClient client(m_session, stub.Address("/cal/"));
    std::vector<DavEntry> entries;
    std::vector<std::string> unreadable;
    const auto started = std::chrono::steady_clock::now();
    const DavOutcome outcome = client.ListAll(entries, unreadable);
    EXPECT_EQ(outcome.status, DavStatus::TooLarge);
    EXPECT_NE(outcome.message.find("larger than 33554432 bytes"), std::string::npos)
        << outcome.message;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_TRUE(entries.empty());
}

TEST_F(ProtocolFaultTest, ARefusedTokenFallsBackToAFullListing)
{
    DavStub stub([](const StubRequest& request) {
        if (request.method == "REPORT" && request.body.find("old-token") != std::string::npos)
            return StubAnswer{403, "<error xmlns=\"DAV:\"><valid-sync-token/></error>"};
        if (request.method == "REPORT")
            return StubAnswer{207, MultistatusXml(Member("/cal/a.ics", "\"1\""),
                                                  "<d:sync-token>fresh</d:sync-token>")};
        return StubAnswer{404};
    });
    CalDavClient client(m_session, stub.Address("/cal/"));
    RemoteChangeList changes;
    ASSERT_TRUE(ListRemoteChanges(client, {{"/cal/a.ics", "\"1\""}, {"/cal/b.ics", "\"2\""}},
                                  "old-token", true, changes)
                    .Ok());
    EXPECT_TRUE(changes.fullListing);
    EXPECT_TRUE(changes.changed.empty());
    EXPECT_EQ(changes.removed, std::vector<std::string>{"/cal/b.ics"});
    EXPECT_EQ(changes.token, "fresh");
    ASSERT_EQ(stub.Requests().size(), 2u);
    EXPECT_NE(stub.Requests()[1].body.find("<d:sync-token></d:sync-token>"), std::string::npos);
}

TEST_F(ProtocolFaultTest, ATruncatedSyncReportIsAskedForAgainUntilWhole)
{
    DavStub stub([](const StubRequest& request) {
        const bool first = request.body.find(">t0<") != std::string::npos;
        const std::string truncated =
            "<d:response><d:href>/cal/</d:href><d:status>HTTP/1.1 507 Insufficient Storage"
            "</d:status></d:response>";
        return first ? StubAnswer{207, MultistatusXml(Member("/cal/a.ics", "\"1\"") + truncated,
                                                      "<d:sync-token>t1</d:sync-token>")}
                     : StubAnswer{207, MultistatusXml("<d:response><d:href>/cal/b.ics</d:href>"
                                                      "<d:status>HTTP/1.1 404 Not Found"
                                                      "</d:status></d:response>",
                                                      "<d:sync-token>t2</d:sync-token>")};
    });
    CalDavClient client(m_session, stub.Address("/cal/"));
    SyncChanges changes;
    ASSERT_TRUE(client.SyncCollection("t0", changes).Ok());
    ASSERT_EQ(changes.changed.size(), 1u);
    EXPECT_EQ(changes.removed, std::vector<std::string>{"/cal/b.ics"});
    EXPECT_EQ(changes.token, "t2");
    EXPECT_EQ(stub.Requests().size(), 2u);
}

TEST_F(ProtocolFaultTest, FetchNamesWhatTheServerPassedOver)
{
    DavStub stub([](const StubRequest&) {
        return StubAnswer{
            207, MultistatusXml("<d:response><d:href>/cal/a.ics</d:href><d:propstat><d:prop>"
                                "<d:getetag>\"1\"</d:getetag><c:calendar-data>BEGIN:VCALENDAR"
                                "</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
                                "</d:propstat></d:response><d:response><d:href>/cal/x.ics"
                                "</d:href><d:propstat><d:prop><c:calendar-data>BEGIN:VCALENDAR"
                                "</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
                                "</d:propstat></d:response>")};
    });
    CalDavClient client(m_session, stub.Address("/cal/"));
    std::vector<DavObject> objects;
    std::vector<std::string> missing;
    ASSERT_TRUE(client.Fetch({"/cal/a.ics", "/cal/b.ics"}, objects, missing).Ok());
    ASSERT_EQ(objects.size(), 1u); // x.ics was not asked for
    EXPECT_EQ(objects[0].data, "BEGIN:VCALENDAR");
    EXPECT_EQ(missing, std::vector<std::string>{"/cal/b.ics"});
}

TEST_F(ProtocolFaultTest, UnreachableAndRefusedServersSayWhatToDo)
{
    std::string closed;
    {
        DavStub gone([](const StubRequest&) { return StubAnswer{}; });
        closed = gone.Address("/cal/");
    }
    CalDavClient unreachable(m_session, closed);
    CollectionInfo info;
    const DavOutcome down = unreachable.Probe(info);
    EXPECT_EQ(down.status, DavStatus::Unreachable);
    EXPECT_EQ(DavUserText(down), "The server could not be reached; changes will be sent later.");

    DavStub refusing([](const StubRequest&) { return StubAnswer{401, "no"}; });
    DiscoveredCollection found;
    const DavOutcome refused = CollectionDiscovery::Find(m_session, refusing.Address("/"), found);
    EXPECT_EQ(refused.status, DavStatus::PasswordRefused);
    EXPECT_EQ(DavUserText(refused), "The server refused the password.");
    EXPECT_EQ(refusing.Requests().size(), 1u); // a refused password is not tried elsewhere
}

} // namespace
} // namespace daybrook
