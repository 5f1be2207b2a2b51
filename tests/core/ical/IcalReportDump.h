// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include "ical/IcalReport.h"

#include <ostream>
#include <string>

namespace daybrook::test {

// One remark as a line of a failing test's message: its kind's number and what it names.
inline std::string Describe(const IcalRemark& remark)
{
    return std::to_string(static_cast<int>(remark.kind)) + " \"" + remark.summary +
           "\" when=" + remark.when + " rule=" + remark.rule +
           " reason=" + std::to_string(static_cast<int>(remark.reason)) +
           " limit=" + std::to_string(static_cast<int>(remark.limit)) +
           " count=" + std::to_string(remark.count) + (remark.allDay ? " all-day" : "") +
           (remark.cancelled ? " cancelled" : "");
}

// What a report holds, for a failing test's message.
inline std::string Describe(const IcalReport& report)
{
    std::string text = report.ok ? "ok"
                                 : "failed " + std::to_string(static_cast<int>(report.failure)) +
                                       " " + report.failurePath;
    text += "\n" + std::to_string(report.reminders) + " reminders, " +
            std::to_string(report.notes) + " notes, " + std::to_string(report.todos) + " todos, " +
            std::to_string(report.events) + " events\n";
    for (const IcalRemark& problem : report.problems)
        text += "problem " + Describe(problem) + "\n";
    for (const IcalRemark& remark : report.remarks)
        text += "remark " + Describe(remark) + "\n";
    return text;
}

} // namespace daybrook::test

namespace daybrook {

// gtest names a remark by what it holds.
inline void PrintTo(const IcalRemark& remark, std::ostream* out)
{
    *out << test::Describe(remark);
}

} // namespace daybrook
