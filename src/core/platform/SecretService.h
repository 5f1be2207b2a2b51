#pragma once

#include <optional>
#include <string>

namespace daybrook {

// The desktop's secret store (the freedesktop Secret Service on the session bus, through
// libsecret), for the synchronisation's password. Secrets are found by the server address and
// the user name they belong to.
class SecretService {
public:
    // Whether a Secret Service runs on the session bus or can be started there. False without
    // a session bus; never starts one.
    static bool Answers();

    [[nodiscard]] static bool Store(const std::string& address, const std::string& user,
                                    const std::string& secret, std::string& error);
    // The secret kept for address and user; nullopt when there is none or the store is closed.
    static std::optional<std::string> Lookup(const std::string& address, const std::string& user);
    static void Clear(const std::string& address, const std::string& user);
};

} // namespace daybrook
