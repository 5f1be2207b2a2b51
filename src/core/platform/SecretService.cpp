#include "platform/SecretService.h"

#include <chrono>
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
// How long a call to the store may take. A locked or missing keyring makes the store ask the
// user through a prompt; where nobody can answer it (no desktop, a program run from cron) the
// call would never end, and with it the synchronisation or the program's exit.
constexpr auto kStoreWait = std::chrono::seconds(20);
constexpr guint kPollMs = 50;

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

// One asynchronous call to the store, run to its end on a main context of its own, cancelled
// when it takes longer than kStoreWait or stop is requested. The callback gets the result to
// finish the call with; a cancelled call finishes with an error.
class StoreCall {
public:
    explicit StoreCall(std::stop_token stop)
        : m_stop(std::move(stop)), m_context(g_main_context_new()), m_cancel(g_cancellable_new())
    {
        g_main_context_push_thread_default(m_context);
    }
    ~StoreCall()
    {
        if (m_result)
            g_object_unref(m_result);
        g_object_unref(m_cancel);
        g_main_context_pop_thread_default(m_context);
        g_main_context_unref(m_context);
    }
    StoreCall(const StoreCall&) = delete;
    StoreCall& operator=(const StoreCall&) = delete;

    GCancellable* Cancellable() const { return m_cancel; }
    static void Done(GObject*, GAsyncResult* result, gpointer self)
    {
        static_cast<StoreCall*>(self)->m_result = G_ASYNC_RESULT(g_object_ref(result));
    }

    // Runs the context until the call answered; the result to pass to its _finish function.
    GAsyncResult* Wait()
    {
        GSource* tick = g_timeout_source_new(kPollMs);
        g_source_set_callback(
            tick, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
        g_source_attach(tick, m_context);
        const auto until = std::chrono::steady_clock::now() + kStoreWait;
        while (!m_result) {
            if (!g_cancellable_is_cancelled(m_cancel) &&
                (m_stop.stop_requested() || std::chrono::steady_clock::now() > until))
                g_cancellable_cancel(m_cancel);
            g_main_context_iteration(m_context, TRUE);
        }
        g_source_destroy(tick);
        g_source_unref(tick);
        return m_result;
    }

private:
    std::stop_token m_stop;
    GMainContext* m_context;
    GCancellable* m_cancel;
    GAsyncResult* m_result = nullptr;
};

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
    StoreCall call({});
    secret_password_store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                          call.Cancellable(), &StoreCall::Done, &call, "address", address.c_str(),
                          "user", user.c_str(), nullptr);
    const gboolean stored = secret_password_store_finish(call.Wait(), &failure);
    if (failure) {
        error = failure->message;
        g_error_free(failure);
    }
    return stored;
}

std::optional<std::string> SecretService::Lookup(const std::string& address,
                                                 const std::string& user, std::stop_token stop)
{
    GError* failure = nullptr;
    StoreCall call(std::move(stop));
    secret_password_lookup(Schema(), call.Cancellable(), &StoreCall::Done, &call, "address",
                           address.c_str(), "user", user.c_str(), nullptr);
    gchar* secret = secret_password_lookup_finish(call.Wait(), &failure);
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
    StoreCall call({});
    secret_password_clear(Schema(), call.Cancellable(), &StoreCall::Done, &call, "address",
                          address.c_str(), "user", user.c_str(), nullptr);
    (void)secret_password_clear_finish(call.Wait(), &failure);
    if (failure)
        g_error_free(failure);
}

} // namespace daybrook
