#pragma once

namespace daybrook {

// The weather feeds the settings store keeps alive for the whole session. The weather code
// derives from this; the store only owns it and deletes it in its own destructor.
class HeldFeeds {
public:
    virtual ~HeldFeeds() = default;
};

} // namespace daybrook
