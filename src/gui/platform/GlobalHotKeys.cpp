// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/GlobalHotKeys.h"

#include "base/AppLog.h"
#include "base/SettingsStore.h"
#include "desktop/VirtualKeyMap.h"

#include <QGuiApplication>
#include <vector>

#ifdef DAYBROOK_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#endif

namespace daybrook {

namespace {
// Caps Lock and Num Lock must not keep a hot key from working, so every combination is
// grabbed with each of their four states.
constexpr std::uint16_t kLockMask = 1 << 1;    // Lock
constexpr std::uint16_t kNumLockMask = 1 << 4; // Mod2 on common keymaps
// Each combination is grabbed once per state here, so a key with two key codes makes eight grab
// requests.
constexpr std::uint16_t kIgnoredStates[] = {0, kLockMask, kNumLockMask, kLockMask | kNumLockMask};
} // namespace

// One registered combination holds every key code that produces its key symbol, with the X
// modifier bits they are grabbed with.
struct GlobalHotKeys::Grab {
    std::vector<std::uint8_t> keyCodes;
    std::uint16_t modifiers = 0;
};

#ifdef DAYBROOK_HAVE_XCB

struct GlobalHotKeys::Connection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_key_symbols_t* symbols = nullptr;

    // Only the key-symbol table is freed; the connection belongs to Qt and stays open.
    ~Connection()
    {
        if (symbols)
            xcb_key_symbols_free(symbols);
    }
};

namespace {
// This is null unless Qt runs on the xcb platform, so elsewhere the hot keys stay off.
xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
} // namespace

GlobalHotKeys::GlobalHotKeys(QObject* parent) : QObject(parent)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        Log("GlobalHotKeys::GlobalHotKeys()", "Global hot keys are unavailable: no X11 display");
        return;
    }
    m_x = std::make_unique<Connection>();
    m_x->connection = connection;
    // Grabs go on the root window of the display's first screen.
    m_x->root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    m_x->symbols = xcb_key_symbols_alloc(connection);
    // Without this filter the grabbed presses would reach no code here.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalHotKeys::~GlobalHotKeys()
{
    UnregisterAll();
    // The filter is removed only if it was installed and the application still exists.
    if (m_x && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool GlobalHotKeys::Available()
{
    return X11Connection() != nullptr;
}

bool GlobalHotKeys::Register(int id, const HotKey& combo)
{
    // Registering an id again replaces its old combination, and a failure leaves the id
    // unregistered.
    Unregister(id);
    if (!m_x)
        return false;
    const std::uint32_t keySym = VirtualKeyMap::KeySym(combo.key);
    // A symbol of 0 means the key has no X key symbol.
    if (keySym == 0)
        return false;
    auto grab = std::make_unique<Grab>();
    grab->modifiers = VirtualKeyMap::X11Modifiers(combo.modifiers);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_x->symbols, keySym);
    // xcb returns a list that ends at XCB_NO_SYMBOL and is allocated by xcb, so it is released
    // with free.
    for (xcb_keycode_t* code = codes; code && *code != XCB_NO_SYMBOL; ++code)
        grab->keyCodes.push_back(*code);
    std::free(codes);
    if (grab->keyCodes.empty())
        return false;
    // X lets one client grab a combination twice without complaint; the first action keeps it.
    for (const auto& [otherId, other] : m_grabs) {
        if (other->modifiers == grab->modifiers && other->keyCodes == grab->keyCodes)
            return false;
    }
    // All grab requests are sent before any is checked, so the first check's wait covers the whole
    // batch.
    std::vector<xcb_void_cookie_t> cookies;
    for (std::uint8_t code : grab->keyCodes) {
        for (std::uint16_t ignored : kIgnoredStates) {
            cookies.push_back(xcb_grab_key_checked(m_x->connection, 1, m_x->root,
                                                   grab->modifiers | ignored, code,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    bool taken = false;
    for (xcb_void_cookie_t cookie : cookies) {
        // Each failed request yields an error that must be freed, and one failure is enough to
        // give up the whole combination.
        if (xcb_generic_error_t* error = xcb_request_check(m_x->connection, cookie)) {
            taken = true;
            std::free(error);
        }
    }
    if (taken) {
        // Another program holds the combination: release the parts we did get.
        for (std::uint8_t code : grab->keyCodes) {
            for (std::uint16_t ignored : kIgnoredStates)
                xcb_ungrab_key(m_x->connection, code, m_x->root, grab->modifiers | ignored);
        }
        // Ungrab requests wait for no answer, so the buffer is flushed to send them now.
        xcb_flush(m_x->connection);
        return false;
    }
    m_grabs[id] = std::move(grab);
    return true;
}

void GlobalHotKeys::Unregister(int id)
{
    const auto found = m_grabs.find(id);
    if (found == m_grabs.end())
        return;
    if (m_x) {
        for (std::uint8_t code : found->second->keyCodes) {
            for (std::uint16_t ignored : kIgnoredStates)
                xcb_ungrab_key(m_x->connection, code, m_x->root,
                               found->second->modifiers | ignored);
        }
        // As in Register, the flush sends the ungrabs at once.
        xcb_flush(m_x->connection);
    }
    m_grabs.erase(found);
}

bool GlobalHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // With no grabs there is nothing to match; m_x is always set when a grab exists, since
    // Register adds one only after checking m_x.
    if (eventType != "xcb_generic_event_t" || m_grabs.empty())
        return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit of response_type marks an event sent by another client; masking it off lets
    // those presses match too.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Only presses delivered to the root window are hot keys; others go on to Qt.
    if (press->event != m_x->root)
        return false;
    // For example, Ctrl with Num Lock on gives state 0x14; dropping the lock bits leaves 0x4,
    // which matches a Ctrl grab. Bits above 0xff, such as mouse buttons, are cleared.
    const std::uint16_t state = press->state & ~(kLockMask | kNumLockMask) & 0xff;
    for (const auto& [id, grab] : m_grabs) {
        if (grab->modifiers != state)
            continue;
        for (std::uint8_t code : grab->keyCodes) {
            if (code == press->detail) {
                emit hotKeyPressed(id);
                // Returning true swallows the press, so Qt does not handle it too.
                return true;
            }
        }
    }
    return false;
}

#else // no xcb at build time: the hot keys are never available

struct GlobalHotKeys::Connection {};

GlobalHotKeys::GlobalHotKeys(QObject* parent) : QObject(parent)
{
    Log("GlobalHotKeys::GlobalHotKeys()", "Global hot keys are unavailable: built without X11");
}

GlobalHotKeys::~GlobalHotKeys() = default;

bool GlobalHotKeys::Available()
{
    return false;
}

bool GlobalHotKeys::Register(int, const HotKey&)
{
    return false;
}

void GlobalHotKeys::Unregister(int id)
{
    // m_grabs stays empty in this build, since Register never adds to it.
    m_grabs.erase(id);
}

bool GlobalHotKeys::nativeEventFilter(const QByteArray&, void*, qintptr*)
{
    return false;
}

#endif

void GlobalHotKeys::UnregisterAll()
{
    // Unregister erases the entry, so the loop ends once every id is released.
    while (!m_grabs.empty())
        Unregister(m_grabs.begin()->first);
}

bool GlobalHotKeys::IsRegistered(int id) const
{
    return m_grabs.count(id) != 0;
}

int GlobalHotKeys::RegisterStored(const SettingsStore& settings)
{
    UnregisterAll();
    int registered = 0;
    const auto& actions = HotKeyText::Actions();
    // Each action's position is its id, and its setting is read from the slot with the same index.
    for (std::size_t index = 0; index < actions.size(); ++index) {
        const std::optional<HotKey> combo =
            HotKeyText::ParseForRegistration(settings.Get(setting::kHotKeys[index]));
        // A combination that fails to parse or to register is skipped, and the others are still
        // tried.
        if (combo && Register(static_cast<int>(index), *combo))
            ++registered;
    }
    // The result is the number registered, from 0 up to the number of actions.
    return registered;
}

} // namespace daybrook
