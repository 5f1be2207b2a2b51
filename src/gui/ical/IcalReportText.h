// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QCoreApplication>
#include <QString>

namespace daybrook {

struct IcalRemark;
struct IcalReport;

// An import's or export's report in the user's language, as the report dialog shows it and the
// command line prints it: the counts, then each item left out and each item taken with a
// change, one whole sentence per line.
class IcalReportText {
    Q_DECLARE_TR_FUNCTIONS(IcalReportText)

public:
    static QString Text(const IcalReport& report, bool import);
    // One line of the report, without its indent.
    static QString Remark(const IcalRemark& remark);
    // Why the whole file was refused.
    static QString Failure(const IcalReport& report);
};

} // namespace daybrook
