// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "sync/SyncAccount.h"

#include <optional>
#include <stop_token>
#include <string>

namespace daybrook {

// Where the account's password is kept: in the desktop's secret store when a Secret Service
// answers, else in a file of the data folder that only the user may read (the log says so).
class SyncPassword {
public:
    enum class Place { SecretService, File };

    static constexpr const char* kFileName = "sync-password";

    // dataFolder ends with "/". useSecretService: normally SecretService::Answers().
    SyncPassword(std::string dataFolder, bool useSecretService);

    // Keeps password for the account's collection and user, replacing what was kept before;
    // false with error set when it could be kept nowhere.
    [[nodiscard]] bool Store(const SyncAccount& account, const std::string& password, Place& place,
                             std::string& error) const;
    // The password kept for exactly this account; nullopt when none is. stop ends a wait for the
    // secret store early.
    std::optional<std::string> Read(const SyncAccount& account, std::stop_token stop = {}) const;
    // Forgets the account's password wherever it is kept.
    void Forget(const SyncAccount& account) const;

    std::string FilePath() const { return m_dataFolder + kFileName; }

private:
    std::string m_dataFolder;
    bool m_useSecretService;
};

} // namespace daybrook
