#include "platform/SecretService.h"

#include "platform/OnDemandLibrary.h"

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

// libsecret and the GIO it stands on open on the first question (see OnDemandLibrary); GLib
// itself is loaded with Qt anyway.
struct SecretLibrary {
    OnDemandLibrary library{"libsecret-1.so.0"};
    decltype(&g_bus_get_sync) busGet = library.Find<decltype(busGet)>("g_bus_get_sync");
    decltype(&g_dbus_connection_call_sync) busCall =
        library.Find<decltype(busCall)>("g_dbus_connection_call_sync");
    decltype(&g_object_unref) unref = library.Find<decltype(unref)>("g_object_unref");
    decltype(&secret_password_storev_sync) store =
        library.Find<decltype(store)>("secret_password_storev_sync");
    decltype(&secret_password_lookupv_sync) lookup =
        library.Find<decltype(lookup)>("secret_password_lookupv_sync");
    decltype(&secret_password_clearv_sync) clear =
        library.Find<decltype(clear)>("secret_password_clearv_sync");
    decltype(&secret_password_free) free = library.Find<decltype(free)>("secret_password_free");

    bool Complete() const { return busGet && busCall && unref && store && lookup && clear && free; }
};

SecretLibrary& Secret()
{
    static SecretLibrary library;
    return library;
}

// The attributes that name one stored password.
class Attributes {
public:
    Attributes(const std::string& address, const std::string& user)
        : m_table(g_hash_table_new(g_str_hash, g_str_equal))
    {
        g_hash_table_insert(m_table, const_cast<char*>("address"),
                            const_cast<char*>(address.c_str()));
        g_hash_table_insert(m_table, const_cast<char*>("user"), const_cast<char*>(user.c_str()));
    }
    ~Attributes() { g_hash_table_unref(m_table); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    GHashTable* Table() const { return m_table; }

private:
    GHashTable* m_table;
};

bool AskBus(GDBusConnection* bus, const char* method, GVariant* arguments, const GVariantType* type,
            GVariant** reply)
{
    GError* error = nullptr;
    *reply = Secret().busCall(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", method, arguments, type,
                              G_DBUS_CALL_FLAGS_NONE, kBusTimeoutMs, nullptr, &error);
    if (error)
        g_error_free(error);
    return *reply != nullptr;
}

} // namespace

bool SecretService::Answers()
{
    if (!HasSessionBus() || !Secret().Complete())
        return false;
    GError* error = nullptr;
    GDBusConnection* bus = Secret().busGet(G_BUS_TYPE_SESSION, nullptr, &error);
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
    Secret().unref(bus);
    return answers;
}

bool SecretService::Store(const std::string& address, const std::string& user,
                          const std::string& secret, std::string& error)
{
    if (!Secret().Complete()) {
        error = "The secret store's library (libsecret) is not installed.";
        return false;
    }
    GError* failure = nullptr;
    const std::string label = "Daybrook synchronization (" + user + " at " + address + ")";
    const Attributes attributes(address, user);
    const gboolean stored = Secret().store(Schema(), attributes.Table(), SECRET_COLLECTION_DEFAULT,
                                           label.c_str(), secret.c_str(), nullptr, &failure);
    if (failure) {
        error = failure->message;
        g_error_free(failure);
    }
    return stored;
}

std::optional<std::string> SecretService::Lookup(const std::string& address,
                                                 const std::string& user)
{
    if (!Secret().Complete())
        return std::nullopt;
    GError* failure = nullptr;
    const Attributes attributes(address, user);
    gchar* secret = Secret().lookup(Schema(), attributes.Table(), nullptr, &failure);
    if (failure)
        g_error_free(failure);
    if (!secret)
        return std::nullopt;
    std::string text = secret;
    Secret().free(secret);
    return text;
}

void SecretService::Clear(const std::string& address, const std::string& user)
{
    if (!Secret().Complete())
        return;
    GError* failure = nullptr;
    const Attributes attributes(address, user);
    Secret().clear(Schema(), attributes.Table(), nullptr, &failure);
    if (failure)
        g_error_free(failure);
}

} // namespace daybrook
