// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/DbSyncState.h"

#include "db/SyncStateTables.h"
#include "platform/OnDemandLibrary.h"
#include "platform/SqlConnection.h"

#include <openssl/evp.h>

namespace daybrook {

// Returns 0 when the database is not open or table creation throws. The exception is logged, not
// rethrown.
int DbSyncState::EnsureTables()
{
    if (!IsOpen())
        return 0;
    try {
        CreateSyncStateTables(Connection());
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbSyncState::EnsureTables()", error);
        return 0;
    }
}

// Rows come in _uid order. Columns are read by name, so SELECT * relies on the names
// CreateSyncStateTables gives them.
bool DbSyncState::ReadAll(std::vector<SyncStateRow>& rows)
{
    rows.clear();
    if (!IsOpen())
        return false;
    try {
        SqlStatement read = Connection().Prepare("SELECT * FROM SyncState ORDER BY _uid");
        while (read.Step()) {
            rows.push_back({read.GetText("_uid"), read.GetText("_kind"), read.GetText("_href"),
                            read.GetText("_etag"), read.GetText("_hash")});
        }
        return true;
    } catch (const std::exception& error) {
        LogFailure("DbSyncState::ReadAll()", error);
        // Rows read before the exception are dropped, keeping the false-means-empty rule.
        rows.clear();
        return false;
    }
}

// On a UID conflict, every column of the existing row is overwritten by row's values, so an empty
// etag or hash in row replaces a stored one.
int DbSyncState::Put(const SyncStateRow& row)
{
    if (!IsOpen())
        return 0;
    try {
        Connection()
            // An upsert on the UID alone: another item's row at the same href is a fault to
            // report, not a row to replace.
            .Prepare("INSERT INTO SyncState (_uid, _kind, _href, _etag, _hash) "
                     "VALUES (?, ?, ?, ?, ?) ON CONFLICT(_uid) DO UPDATE SET "
                     "_kind = excluded._kind, _href = excluded._href, _etag = excluded._etag, "
                     "_hash = excluded._hash")
            .Bind(1, row.uid)
            .Bind(2, row.kind)
            .Bind(3, row.href)
            .Bind(4, row.etag)
            .Bind(5, row.hash)
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbSyncState::Put()", error);
        return 0;
    }
}

int DbSyncState::Remove(const std::string& uid)
{
    if (!IsOpen())
        return 0;
    try {
        // Removing a UID that has no row still returns 1.
        Connection().Prepare("DELETE FROM SyncState WHERE _uid = ?").Bind(1, uid).Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbSyncState::Remove()", error);
        return 0;
    }
}

// A missing row and a failed read both give an empty string, and callers cannot tell them apart.
std::string DbSyncState::Token(const std::string& collection)
{
    if (!IsOpen())
        return {};
    try {
        SqlStatement read =
            Connection().Prepare("SELECT _token FROM SyncCollection WHERE _address = ?");
        read.Bind(1, collection);
        return read.Step() ? read.GetText("_token") : std::string();
    } catch (const std::exception& error) {
        LogFailure("DbSyncState::Token()", error);
        return {};
    }
}

// With OR REPLACE, a stored row that conflicts with the new one on a key is deleted before the
// insert.
int DbSyncState::SetToken(const std::string& collection, const std::string& token)
{
    if (!IsOpen())
        return 0;
    try {
        Connection()
            .Prepare("INSERT OR REPLACE INTO SyncCollection (_address, _token) VALUES (?, ?)")
            .Bind(1, collection)
            .Bind(2, token)
            .Execute();
        return 1;
    } catch (const std::exception& error) {
        LogFailure("DbSyncState::SetToken()", error);
        return 0;
    }
}

int DbSyncState::Clear()
{
    if (!IsOpen())
        return 0;
    try {
        // Both deletes run under one transaction, and the result of Commit is what the caller
        // gets.
        Database::Transaction transaction(Db());
        Connection().Execute("DELETE FROM SyncState");
        Connection().Execute("DELETE FROM SyncCollection");
        return transaction.Commit();
    } catch (const std::exception& error) {
        LogFailure("DbSyncState::Clear()", error);
        return 0;
    }
}

// The library and both symbols are looked up once, on the first call, and kept in statics. A
// missing symbol or a failed digest gives an empty string rather than a hash.
std::string DbSyncState::ContentHash(std::string_view text)
{
    // libcrypto opens with the first hash, not with the program (see OnDemandLibrary).
    static OnDemandLibrary crypto("libcrypto.so.3");
    static const auto digestOf = crypto.Find<decltype(&EVP_Digest)>("EVP_Digest");
    static const auto sha256 = crypto.Find<decltype(&EVP_sha256)>("EVP_sha256");
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!digestOf || !sha256 ||
        digestOf(text.data(), text.size(), digest, &length, sha256(), nullptr) != 1)
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // Each byte gives two digits, high half first, so 0xA5 gives "a5". SHA-256's 32 bytes give 64
    // digits.
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

} // namespace daybrook
