// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <string>
#include <vector>

namespace daybrook {

// Page captions that name their place in a tree: "Tray Icon::Tray Tips" is the item "Tray Tips"
// under "Tray Icon". A "::" after an odd number of backslashes is part of the name; in each part
// backslash-"::" stands for "::" and two backslashes for one.
class CaptionPath {
public:
    static std::vector<std::string> Split(const std::string& caption);
};

} // namespace daybrook
