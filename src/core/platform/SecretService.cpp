#include "platform/SecretService.h"

#include <cstdlib>
#include <gio/gio.h>
#include <libsecret/secret.h>
#include <string_view>
#include <sys/stat.h>

namespace daybrook {

namespace {

constexpr const char* kServiceName = "org.freedesktop.secrets";
// How long a question to the bus may take before the store counts as absent.
constexpr int kBusTimeoutMs = 2000;

const SecretSchema* Schema()
{
    static const SecretSchema schema = {"org.daybrook.Sync",
                                        SECRET_SCHEMA_NONE,
                                        {{"address", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// A session bus that exists: without one GLib would try to launch a bus through X11, which a
// program started from a terminal or a test must never do.
bool HasSessionBus()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    struct stat info;
    const std::string socket = std::string(runtime) + "/bus";
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool AskBus(GDBusConnection* bus, const char* method, GVariant* arguments, const GVariantType* type,
            GVariant** reply)
{
    GError* error = nullptr;
    *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                         "org.freedesktop.DBus", method, arguments, type,
                                         G_DBUS_CALL_FLAGS_NONE, kBusTimeoutMs, nullptr, &error);
    if (error)
        g_error_free(error);
    return *reply != nullptr;
}

} // namespace

bool SecretService::Answers()
{
    if (!HasSessionBus())
        return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        if (error)
            g_error_free(error);
        return false;
    }
    bool answers = false;
    GVariant* reply = nullptr;
    if (AskBus(bus, "NameHasOwner", g_variant_new("(s)", kServiceName), G_VARIANT_TYPE("(b)"),
               &reply)) {
        gboolean owned = FALSE;
        g_variant_get(reply, "(b)", &owned);
        answers = owned;
        g_variant_unref(reply);
    }
    if (!answers && AskBus(bus, "ListActivatableNames", nullptr, G_VARIANT_TYPE("(as)"), &reply)) {
        GVariantIter* names = nullptr;
        g_variant_get(reply, "(as)", &names);
        const gchar* name = nullptr;
        while (g_variant_iter_loop(names, "&s", &name)) {
            if (std::string_view(name) == kServiceName)
                answers = true;
        }
        g_variant_iter_free(names);
        g_variant_unref(reply);
    }
    g_object_unref(bus);
    return answers;
}

bool SecretService::Store(const std::string& address, const std::string& user,
                          const std::string& secret, std::string& error)
{
    GError* failure = nullptr;
    const std::string label = "Daybrook synchronization (" + user + " at " + address + ")";
    const gboolean stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &failure,
        "address", address.c_str(), "user", user.c_str(), nullptr);
    if (failure) {
        error = failure->message;
        g_error_free(failure);
    }
    return stored;
}

std::optional<std::string> SecretService::Lookup(const std::string& address,
                                                 const std::string& user)
{
    GError* failure = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &failure, "address",
                                                address.c_str(), "user", user.c_str(), nullptr);
    if (failure)
        g_error_free(failure);
    if (!secret)
        return std::nullopt;
    std::string text = secret;
    secret_password_free(secret);
    return text;
}

void SecretService::Clear(const std::string& address, const std::string& user)
{
    GError* failure = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &failure, "address", address.c_str(), "user",
                               user.c_str(), nullptr);
    if (failure)
        g_error_free(failure);
}

} // namespace daybrook
