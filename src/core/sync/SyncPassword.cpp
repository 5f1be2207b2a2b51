// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "sync/SyncPassword.h"

#include "base/AppLog.h"
#include "base/DataFolderFiles.h"
#include "platform/FileSystem.h"
#include "platform/SecretService.h"

namespace daybrook {

namespace {

constexpr const char* kLogPlace = "Sync";
constexpr int kOwnerOnly = 0600;

// The file names the account it belongs to, so that a password is never sent to another
// server: collection, line feed, user, line feed, password.
std::string FileText(const SyncAccount& account, const std::string& password)
{
    return account.collection + "\n" + account.user + "\n" + password;
}

} // namespace

SyncPassword::SyncPassword(std::string dataFolder, bool useSecretService)
    : m_dataFolder(std::move(dataFolder)), m_useSecretService(useSecretService)
{
}

bool SyncPassword::Store(const SyncAccount& account, const std::string& password, Place& place,
                         std::string& error) const
{
    if (m_useSecretService) {
        std::string why;
        if (SecretService::Store(account.collection, account.user, password, why)) {
            place = Place::SecretService;
            // A copy left in the file by an earlier setup must not outlive the new password.
            if (FileExists(FilePath()) && !RemoveFile(FilePath()))
                Log(kLogPlace, "cannot remove " + FilePath());
            return true;
        }
        Log(kLogPlace, "the secret store did not keep the password: " + why);
    }
    if (!CreateFolderPath(m_dataFolder) ||
        !WriteFileAtomic(FilePath(), FileText(account, password), kOwnerOnly)) {
        error = "The password could not be saved in " + FilePath() + ".";
        return false;
    }
    place = Place::File;
    Log(kLogPlace, "No secret store answers: the password is kept in " + FilePath() +
                       ", readable by this user only");
    return true;
}

std::optional<std::string> SyncPassword::Read(const SyncAccount& account,
                                              std::stop_token stop) const
{
    if (m_useSecretService) {
        if (std::optional<std::string> secret =
                SecretService::Lookup(account.collection, account.user, std::move(stop)))
            return secret;
    }
    std::string text;
    if (!ReadFile(FilePath(), text))
        return std::nullopt;
    const std::string head = account.collection + "\n" + account.user + "\n";
    if (!text.starts_with(head))
        return std::nullopt;
    return text.substr(head.size());
}

void SyncPassword::Forget(const SyncAccount& account) const
{
    if (m_useSecretService)
        SecretService::Clear(account.collection, account.user);
    if (FileExists(FilePath()) && !RemoveFile(FilePath()))
        Log(kLogPlace, "cannot remove " + FilePath());
}

} // namespace daybrook
