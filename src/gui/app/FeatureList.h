#pragma once

#include "gui/mainwindow/Feature.h"

#include <memory>
#include <vector>

namespace daybrook {

// Every feature of Daybrook, in the order they are told of commands and messages.
std::vector<std::unique_ptr<Feature>> MakeFeatures();

} // namespace daybrook
