#include "desktop/OnlineStatusText.h"

#include "platform/OnlineState.h"
#include "platform/Text.h"

namespace daybrook {

std::string OnlineStatusText::For(const ConnectionState& state)
{
    std::string kinds;
    if (state.modem)
        kinds += "Modem ";
    if (state.lan)
        kinds += "LAN ";
    if (state.offline)
        kinds += "Offline ";
    kinds = std::string(TrimRight(kinds));
    const char* word = state.connected ? "On" : "Off";
    if (kinds.empty())
        return Format("Online Status: %s", word);
    return Format("Online Status: %s (%s)", word, kinds.c_str());
}

} // namespace daybrook
