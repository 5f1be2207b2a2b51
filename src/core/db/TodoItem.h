// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <cstdint>
#include <string>

namespace daybrook {

// One row of the todo list.
struct TodoItem {
    std::int32_t id = -1;    // -1: not stored yet
    std::int32_t order = -1; // position in the list from 0; -1 on add: append
    std::string completion;  // "0%" .. "100%"; "100%" means done
    std::string desc;
    std::string notes;

    bool IsCompleted() const { return completion == "100%"; }
    bool operator==(const TodoItem&) const = default;
};

} // namespace daybrook
