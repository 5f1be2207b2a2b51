// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "gui/frame/Feature.h"

#include <memory>
#include <vector>

namespace daybrook {

struct AppContext;

// Every feature of Daybrook, in the order they are asked for commands and started.
std::vector<std::unique_ptr<Feature>> MakeFeatures(AppContext& context);

} // namespace daybrook
