// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The client against a real CalDAV server: Debian's Radicale, started for each test on a free
// loopback port with a store of its own.
#include "core/sync/RadicaleServer.h"
#include "platform/HttpClient.h"
#include "sync/CalDavClient.h"
#include "sync/CollectionDiscovery.h"
#include "sync/DavAddress.h"
#include "sync/RemoteChanges.h"

#include <gtest/gtest.h>

namespace daybrook {
namespace {

using test::RadicaleServer;

// Builds a minimal calendar object holding one event, with CRLF line ends as iCalendar needs. The
// stamp and start time are fixed, so the same uid and summary always give the same text. Only the
// summary tells apart the versions that the tests write over one another.
std::string Event(const std::string& uid, const std::string& summary)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Daybrook//EN\r\nBEGIN:VEVENT\r\nUID:" +
           uid + "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270105T090000Z\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Each test makes its own RadicaleServer, so no store, token or etag carries over from one test to
// the next. The fixture only checks that the server program is installed and sets the HTTP limits
// for the whole process.
class RadicaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A machine without the server program skips these tests instead of failing them.
        if (!RadicaleServer::Installed())
            GTEST_SKIP() << "radicale is not installed (scripts/packages.sh)";
        // The HTTP limits apply to the whole process. TearDown puts back a default-built value, so
        // tests that run later in the same program do not inherit these limits.
        SetHttpLimits({5000, 30000, 4 * 1024 * 1024});
    }
    void TearDown() override { SetHttpLimits({}); }

    // The collection discovery finds (or makes) for alice on server.
    std::string Collection(RadicaleServer& server, const DavSession& session)
    {
        DiscoveredCollection found;
        // This uses EXPECT and not ASSERT because gtest's fatal assertions cannot be used in a
        // function that returns a value. A failed discovery is recorded, and found.address is
        // returned as it stands, which may be empty.
        const DavOutcome outcome = CollectionDiscovery::Find(session, server.Address("/"), found);
        EXPECT_TRUE(outcome.Ok()) << outcome.message;
        return found.address;
    }
};

TEST_F(RadicaleTest, DiscoveryMakesTheDaybrookCalendarOnceAndFindsItFromAnyAddress)
{
    RadicaleServer server;
    ASSERT_TRUE(server.Ok()) << server.Why();
    const DavSession session("alice", "any");
    DiscoveredCollection first;
    // On a fresh store, the first discovery creates the calendar under the user's home. The two
    // checks below confirm that it was created and where it was put.
    ASSERT_TRUE(CollectionDiscovery::Find(session, server.Address("/"), first).Ok());
    EXPECT_TRUE(first.created);
    EXPECT_EQ(first.address, server.Address("/alice/daybrook/"));

    // From the server again, the user's home, the collection itself, and a typed address
    // without its scheme's "/"-ending: always the same collection, never a second one.
    for (const std::string& typed :
         {server.Address("/"), server.Address("/alice/"), server.Address("/alice/daybrook/"),
          server.Address("/alice/daybrook")}) {
        DiscoveredCollection again;
        // Every address form must lead back to the one collection made above. A created flag set
        // here would mean discovery had made a second calendar.
        const DavOutcome outcome = CollectionDiscovery::Find(session, typed, again);
        ASSERT_TRUE(outcome.Ok()) << typed << ": " << outcome.message;
        EXPECT_FALSE(again.created) << typed;
        EXPECT_EQ(again.address, first.address) << typed;
    }

    CalDavClient client(session, first.address);
    CollectionInfo info;
    // Probe reads the collection's properties. The server must report sync-collection support and
    // a starting token, which the token-based listing in the next test depends on.
    ASSERT_TRUE(client.Probe(info).Ok());
    EXPECT_TRUE(info.isCalendar);
    EXPECT_EQ(info.displayName, "Daybrook");
    EXPECT_TRUE(info.offersSyncCollection);
    EXPECT_FALSE(info.syncToken.empty());
}

TEST_F(RadicaleTest, WritesAreGuardedByTheirEtags)
{
    RadicaleServer server;
    ASSERT_TRUE(server.Ok()) << server.Why();
    const DavSession session("alice", "any");
    CalDavClient client(session, Collection(server, session));
    // The same UID must give the same href each time. The later refusals and the comparison of the
    // missing list depend on that.
    const std::string href = client.HrefFor("uid-1@daybrook");

    std::string etag1;
    // An empty etag makes this a create: it succeeds only where no object exists yet. The refused
    // second create with an empty etag shows this.
    ASSERT_TRUE(client.Put(href, Event("uid-1@daybrook", "One"), "", etag1).Ok());
    EXPECT_FALSE(etag1.empty());
    // A second "new" object where one is: refused, the first kept.
    std::string ignored;
    EXPECT_EQ(client.Put(href, Event("uid-1@daybrook", "Two"), "", ignored).status,
              DavStatus::PreconditionFailed);
    std::string etag2;
    // Writing over the current etag replaces the object and yields a new etag. After this, etag1
    // names a version the server no longer holds.
    ASSERT_TRUE(client.Put(href, Event("uid-1@daybrook", "Two"), etag1, etag2).Ok());
    EXPECT_NE(etag2, etag1);
    // Writing or deleting over a version that is no longer there: refused.
    EXPECT_EQ(client.Put(href, Event("uid-1@daybrook", "Three"), etag1, ignored).status,
              DavStatus::PreconditionFailed);
    // A delete over the stale etag1 is refused in the same way as the write, so the "Two" version
    // survives both attempts.
    EXPECT_EQ(client.Delete(href, etag1).status, DavStatus::PreconditionFailed);

    std::vector<DavObject> objects;
    std::vector<std::string> missing;
    // One present href and one absent href. The absent one goes into missing instead of failing
    // the whole fetch, and only the present object comes back.
    ASSERT_TRUE(client.Fetch({href, client.HrefFor("nothing")}, objects, missing).Ok());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_NE(objects[0].data.find("SUMMARY:Two"), std::string::npos);
    EXPECT_EQ(objects[0].etag, etag2);
    EXPECT_EQ(missing, std::vector<std::string>{client.HrefFor("nothing")});

    ASSERT_TRUE(client.Delete(href, etag2).Ok());
    // Deleting an object that is already gone still reports Ok, so a repeated delete does not
    // count as a failure.
    EXPECT_TRUE(client.Delete(href, etag2).Ok()); // already gone
    std::vector<DavEntry> entries;
    std::vector<std::string> unreadable;
    ASSERT_TRUE(client.ListAll(entries, unreadable).Ok());
    EXPECT_TRUE(entries.empty());
}

TEST_F(RadicaleTest, ChangesAreListedByTokenOrByEtagsAlike)
{
    RadicaleServer server;
    ASSERT_TRUE(server.Ok()) << server.Why();
    const DavSession session("alice", "any");
    CalDavClient client(session, Collection(server, session));
    // Maps each href to the etag this side last saw. ListRemoteChanges compares the server's
    // listing against this map.
    std::map<std::string, std::string> known;
    // UIDs as other programs make them: an "@", a blank, a slash.
    const std::string a = "a@host.example", b = "b c", c = "c/1";
    for (const std::string& uid : {a, b, c}) {
        std::string etag;
        ASSERT_TRUE(client.Put(client.HrefFor(uid), Event(uid, uid), "", etag).Ok());
        known[client.HrefFor(uid)] = etag;
    }
    // The first listing through sync-collection gives every member and a token.
    RemoteChangeList first;
    // With an empty map and no token, every member counts as changed: 3 here. The server must also
    // hand out a token for the next listing.
    ASSERT_TRUE(ListRemoteChanges(client, {}, "", true, first).Ok());
    EXPECT_EQ(first.changed.size(), 3u);
    ASSERT_FALSE(first.token.empty());

    // Another machine changes b, deletes c and adds d.
    std::string etag;
    // Measured against known, this step and the next two leave b changed (new etag), c removed and
    // d added. So the expected result is changed {b, d} and removed {c}.
    ASSERT_TRUE(client.Put(client.HrefFor(b), Event(b, "B2"), known[client.HrefFor(b)], etag).Ok());
    ASSERT_TRUE(client.Delete(client.HrefFor(c), known[client.HrefFor(c)]).Ok());
    ASSERT_TRUE(client.Put(client.HrefFor("d"), Event("d", "d"), "", etag).Ok());

    // Normalises each returned href with CanonicalPath before it is compared with HrefFor's form.
    // The set makes the comparison ignore the order in which the server lists them.
    const auto hrefs = [](const RemoteChangeList& changes) {
        std::set<std::string> changed;
        for (const DavEntry& entry : changes.changed)
            changed.insert(DavAddress::CanonicalPath(entry.href));
        return changed;
    };
    const std::set<std::string> expected = {client.HrefFor(b), client.HrefFor("d")};
    RemoteChangeList byToken;
    // Given the first token, the server reports only what changed since that token, and
    // fullListing stays false. The new token must differ because the collection changed.
    ASSERT_TRUE(ListRemoteChanges(client, known, first.token, true, byToken).Ok());
    EXPECT_FALSE(byToken.fullListing);
    EXPECT_EQ(hrefs(byToken), expected);
    EXPECT_EQ(byToken.removed, std::vector<std::string>{client.HrefFor(c)});
    EXPECT_NE(byToken.token, first.token);

    RemoteChangeList byEtags;
    // With tokens turned off, the whole collection is listed and compared with known's etags. The
    // result must match the token path exactly, including the removal of c.
    ASSERT_TRUE(ListRemoteChanges(client, known, "", false, byEtags).Ok());
    EXPECT_TRUE(byEtags.fullListing);
    EXPECT_EQ(hrefs(byEtags), expected);
    EXPECT_EQ(byEtags.removed, std::vector<std::string>{client.HrefFor(c)});

    // A token the server never gave: the whole collection, compared by ETags.
    RemoteChangeList refused;
    // A token the server never issued still gives Ok. The call falls back to a full etag
    // comparison and returns a fresh token to use next time.
    ASSERT_TRUE(
        ListRemoteChanges(client, known, "http://radicale.org/ns/sync/bogus", true, refused).Ok());
    EXPECT_TRUE(refused.fullListing);
    EXPECT_EQ(hrefs(refused), expected);
    EXPECT_EQ(refused.removed, std::vector<std::string>{client.HrefFor(c)});
    EXPECT_FALSE(refused.token.empty());
}

TEST_F(RadicaleTest, ARefusedPasswordAndAStoppedServerAreToldApart)
{
    // With passwords on, the server checks credentials, so "wrong" is refused and "secret" is
    // accepted.
    RadicaleServer server({.passwords = true});
    ASSERT_TRUE(server.Ok()) << server.Why();
    DiscoveredCollection found;
    const DavOutcome refused =
        CollectionDiscovery::Find(DavSession("alice", "wrong"), server.Address("/"), found);
    EXPECT_EQ(refused.status, DavStatus::PasswordRefused) << refused.message;
    // On refusal, found is left without an address, so no half-discovered collection leaks out.
    EXPECT_TRUE(found.address.empty());

    const DavSession session("alice", "secret");
    const std::string collection = Collection(server, session);
    ASSERT_FALSE(collection.empty());
    CalDavClient client(session, collection);
    // Once the server stops, the same client reports Unreachable and not PasswordRefused. After
    // Start on the same server object, the client works again with no new discovery.
    server.Stop();
    CollectionInfo info;
    EXPECT_EQ(client.Probe(info).status, DavStatus::Unreachable);
    ASSERT_TRUE(server.Start());
    EXPECT_TRUE(client.Probe(info).Ok());
}

TEST_F(RadicaleTest, AnUntrustedCertificateIsRefusedWithItsReason)
{
    // Over https the server presents a certificate the client does not trust. Discovery must then
    // fail with Certificate, not with a plain connection error.
    RadicaleServer server({.https = true});
    ASSERT_TRUE(server.Ok()) << server.Why();
    DiscoveredCollection found;
    const DavOutcome outcome =
        CollectionDiscovery::Find(DavSession("alice", "any"), server.Address("/"), found);
    EXPECT_EQ(outcome.status, DavStatus::Certificate);
    EXPECT_NE(outcome.message.find("certificate"), std::string::npos) << outcome.message;
    // DavUserText is the text shown to the user. For this outcome it must name a self-signed
    // certificate as the cause.
    EXPECT_NE(DavUserText(outcome).find("self-signed"), std::string::npos) << DavUserText(outcome);
}

} // namespace
} // namespace daybrook
