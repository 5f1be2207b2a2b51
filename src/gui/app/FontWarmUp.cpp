// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/app/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <dlfcn.h>

namespace daybrook {

FontWarmUp::FontWarmUp() : m_thread([this] { Run(); }) {}

FontWarmUp::~FontWarmUp()
{
    Wait();
}

void FontWarmUp::Run()
{
    // Qt's own fontconfig, loaded with Qt: looked up rather than linked. Loading the
    // configuration is safe on any thread; should another get there first, fontconfig keeps one.
    using InitFunction = int (*)();
    if (const auto init = reinterpret_cast<InitFunction>(dlsym(RTLD_DEFAULT, "FcInit")))
        init();
    std::unique_lock lock(m_mutex);
    m_told.wait(lock, [this] { return m_decided; });
    if (!m_application)
        return;
    lock.unlock();
    // Every font listed, and the default font with its fallbacks resolved.
    static_cast<void>(QFontDatabase::families());
    static_cast<void>(QFontMetrics(QGuiApplication::font()).height());
}

void FontWarmUp::ApplicationMade()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_decided)
            return;
        m_decided = true;
        m_application = true;
    }
    m_told.notify_one();
}

void FontWarmUp::Wait()
{
    {
        std::lock_guard lock(m_mutex);
        m_decided = true;
    }
    m_told.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace daybrook
