// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/OptionsPage.h"

#include <QCheckBox>

namespace daybrook {

// The caption is kept exactly as given. The sheet splits it on "::" to find the page's place in
// its tree, so a nested page must give its full path.
OptionsPage::OptionsPage(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption)
{
}

// The box is created without a parent. It belongs to the page once the caller adds it to a layout
// installed on the page.
QCheckBox* OptionsPage::MakeCheck(const QString& text, const char* name, const QString& tip,
                                  bool checked)
{
    auto* box = new QCheckBox(text);
    // The object name is set from the Latin-1 role string, so the role must be plain ASCII-style
    // text, not a translated string.
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    box->setChecked(checked);
    return box;
}

} // namespace daybrook
