/*
 * Holds one process-wide DesktopLink pointer, null until SetDesktopLink stores one, which
 * TheDesktopLink returns.
 */
#include "gui/options/DesktopLink.h"

namespace daybrook {

namespace {
DesktopLink* g_link = nullptr;
} // namespace

DesktopLink* TheDesktopLink()
{
    return g_link;
}

void SetDesktopLink(DesktopLink* link)
{
    g_link = link;
}

} // namespace daybrook
