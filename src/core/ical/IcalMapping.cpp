// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "ical/IcalMapping.h"

namespace daybrook {

std::mutex& IcalMapping::LibicalLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace daybrook
