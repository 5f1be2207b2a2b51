// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;

namespace daybrook {

// One page of the options sheet. A page reads its settings when it is constructed and writes
// them in Apply; the sheet calls Apply only for pages that were shown at least once.
class OptionsPage : public QWidget {
    Q_OBJECT

public:
    // caption is the page's place in the tree, parts separated by "::".
    explicit OptionsPage(const QString& caption, QWidget* parent = nullptr);

    const QString& Caption() const { return m_caption; }

    virtual void Apply() = 0;
    // The sheet was cancelled.
    virtual void Cancel() {}
    // The page is shown for the first time.
    virtual void FirstShown() {}

protected:
    // A check box with its role as object name and its tool tip.
    static QCheckBox* MakeCheck(const QString& text, const char* name, const QString& tip,
                                bool checked);

private:
    QString m_caption;
};

} // namespace daybrook
