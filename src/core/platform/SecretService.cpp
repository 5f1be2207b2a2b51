// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "platform/SecretService.h"

#include "platform/OnDemandLibrary.h"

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

// libsecret and the GIO it stands on open on the first question (see OnDemandLibrary); GLib
// itself is loaded with Qt anyway.
struct SecretLibrary {
    OnDemandLibrary library{"libsecret-1.so.0"};
    decltype(&g_bus_get_sync) busGet = library.Find<decltype(busGet)>("g_bus_get_sync");
    decltype(&g_dbus_connection_call_sync) busCall =
        library.Find<decltype(busCall)>("g_dbus_connection_call_sync");
    decltype(&g_object_ref) ref = library.Find<decltype(ref)>("g_object_ref");
    decltype(&g_object_unref) unref = library.Find<decltype(unref)>("g_object_unref");
    decltype(&g_cancellable_new) cancellableNew =
        library.Find<decltype(cancellableNew)>("g_cancellable_new");
    decltype(&g_cancellable_cancel) cancel = library.Find<decltype(cancel)>("g_cancellable_cancel");
    decltype(&g_cancellable_is_cancelled) isCancelled =
        library.Find<decltype(isCancelled)>("g_cancellable_is_cancelled");
    decltype(&secret_password_storev) store =
        library.Find<decltype(store)>("secret_password_storev");
    decltype(&secret_password_store_finish) storeFinish =
        library.Find<decltype(storeFinish)>("secret_password_store_finish");
    decltype(&secret_password_lookupv) lookup =
        library.Find<decltype(lookup)>("secret_password_lookupv");
    decltype(&secret_password_lookup_finish) lookupFinish =
        library.Find<decltype(lookupFinish)>("secret_password_lookup_finish");
    decltype(&secret_password_clearv) clear =
        library.Find<decltype(clear)>("secret_password_clearv");
    decltype(&secret_password_clear_finish) clearFinish =
        library.Find<decltype(clearFinish)>("secret_password_clear_finish");
    decltype(&secret_password_free) free = library.Find<decltype(free)>("secret_password_free");

    bool Complete() const
    {
        return busGet && busCall && ref && unref && cancellableNew && cancel && isCancelled &&
               store && storeFinish && lookup && lookupFinish && clear && clearFinish && free;
    }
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

// One asynchronous call to the store, run to its end on a main context of its own, cancelled
// when it takes longer than kStoreWait or stop is requested. The callback gets the result to
// finish the call with; a cancelled call finishes with an error.
class StoreCall {
public:
    explicit StoreCall(std::stop_token stop)
        : m_stop(std::move(stop)), m_context(g_main_context_new()),
          m_cancel(Secret().cancellableNew())
    {
        g_main_context_push_thread_default(m_context);
    }
    ~StoreCall()
    {
        if (m_result)
            Secret().unref(m_result);
        Secret().unref(m_cancel);
        g_main_context_pop_thread_default(m_context);
        g_main_context_unref(m_context);
    }
    StoreCall(const StoreCall&) = delete;
    StoreCall& operator=(const StoreCall&) = delete;

    GCancellable* Cancellable() const { return m_cancel; }
    static void Done(GObject*, GAsyncResult* result, gpointer self)
    {
        static_cast<StoreCall*>(self)->m_result = static_cast<GAsyncResult*>(Secret().ref(result));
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
            if (!Secret().isCancelled(m_cancel) &&
                (m_stop.stop_requested() || std::chrono::steady_clock::now() > until))
                Secret().cancel(m_cancel);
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
    StoreCall call({});
    Secret().store(Schema(), attributes.Table(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                   secret.c_str(), call.Cancellable(), &StoreCall::Done, &call);
    const gboolean stored = Secret().storeFinish(call.Wait(), &failure);
    if (failure) {
        error = failure->message;
        g_error_free(failure);
    }
    return stored;
}

std::optional<std::string> SecretService::Lookup(const std::string& address,
                                                 const std::string& user, std::stop_token stop)
{
    if (!Secret().Complete())
        return std::nullopt;
    GError* failure = nullptr;
    const Attributes attributes(address, user);
    StoreCall call(std::move(stop));
    Secret().lookup(Schema(), attributes.Table(), call.Cancellable(), &StoreCall::Done, &call);
    gchar* secret = Secret().lookupFinish(call.Wait(), &failure);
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
    StoreCall call({});
    Secret().clear(Schema(), attributes.Table(), call.Cancellable(), &StoreCall::Done, &call);
    (void)Secret().clearFinish(call.Wait(), &failure);
    if (failure)
        g_error_free(failure);
}

} // namespace daybrook
