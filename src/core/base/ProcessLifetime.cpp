/*
 * Holds one process-wide atomic flag: EndProcess sets it, RestartProcessForTests clears it,
 * ProcessEnded reads it for ProcessSlot::Get, and LogUseAfterShutdown records each late Instance()
 * call.
 */
#include "base/ProcessLifetime.h"

#include "base/AppLog.h"

#include <atomic>
#include <string>

namespace daybrook {

namespace {
std::atomic<bool> g_ended{false};
} // namespace

void EndProcess()
{
    g_ended.store(true);
}

bool ProcessEnded()
{
    return g_ended.load();
}

void RestartProcessForTests()
{
    g_ended.store(false);
}

void LogUseAfterShutdown(const char* name)
{
    AppLog::Instance().Add(
        std::string(name) + "::Instance()",
        std::string("Programming error: ") + name +
            " used after shutdown; an inert stand-in answers and stores nothing");
}

} // namespace daybrook
