// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <optional>
#include <stop_token>
#include <string>

namespace daybrook {

// The desktop's secret store (the freedesktop Secret Service on the session bus, through
// libsecret), for the synchronisation's password. Secrets are found by the server address and
// the user name they belong to. A call that waits for a prompt nobody answers (a locked keyring
// on a machine without a desktop) gives up after a few seconds, as if no store answered.
class SecretService {
public:
    // Whether a Secret Service runs on the session bus or can be started there. False without
    // a session bus; never starts one.
    static bool Answers();

    [[nodiscard]] static bool Store(const std::string& address, const std::string& user,
                                    const std::string& secret, std::string& error);
    // The secret kept for address and user; nullopt when there is none or the store is closed.
    // Gives up early when stop is requested.
    static std::optional<std::string> Lookup(const std::string& address, const std::string& user,
                                             std::stop_token stop = {});
    static void Clear(const std::string& address, const std::string& user);
};

} // namespace daybrook
