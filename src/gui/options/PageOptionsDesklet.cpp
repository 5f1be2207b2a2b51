// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsDesklet.h"

#include "base/SettingsStore.h"
#include "gui/options/ColourButton.h"
#include "gui/options/DesktopLink.h"
#include "gui/options/TickSlider.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace daybrook {

// The colour button starts from the stored colour and receives the prompter from the context's
// services.
PageOptionsDesklet::PageOptionsDesklet(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Desklet"), parent), m_context(context),
      m_colour(new ColourButton(context.settings.Get(setting::kDeskletColour),
                                context.services.prompter)),
      m_translucency(new TickSlider({25, 50, 75})), m_percent(new QLabel)
{
    const SettingsStore& settings = m_context.settings;
    m_enabled = MakeCheck(tr("Enable Desklet"), "enabled", tr("Show or Hide the desklet"),
                          settings.Get(setting::kDeskletEnabled));
    m_lock = MakeCheck(tr("Lock Desklet"), "lock",
                       tr("Embeds the desklet into your desktop; mouse clicks will "
                          "have no effect"),
                       settings.Get(setting::kDeskletLock));
    m_colour->setObjectName(QStringLiteral("rgbBack"));
    m_colour->setToolTip(tr("Set the background color of the desklet"));
    m_translucency->setObjectName(QStringLiteral("translucency"));
    m_translucency->setToolTip(tr("Set the translucency level of the desklet"));
    // The range is set before the stored value because setValue clamps to the current range. With
    // the slider's default 0 to 99, a stored 100 would otherwise become 99.
    m_translucency->setRange(setting::kDeskletTranslucency.minimum,
                             setting::kDeskletTranslucency.maximum);
    m_translucency->setValue(settings.Get(setting::kDeskletTranslucency));
    m_percent->setObjectName(QStringLiteral("percent"));
    // The label is kept as wide as "100%", so changing the value does not resize it or shift the
    // slider.
    m_percent->setMinimumWidth(m_percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    // The stored value was set before the connection below, so the label text has to be filled in
    // here by hand.
    m_percent->setText(QString::number(m_translucency->value()) + QLatin1Char('%'));

    // Every slider move updates the percentage and previews the new look on the running desklet
    // straight away.
    connect(m_translucency, &QSlider::valueChanged, this, [this](int value) {
        m_percent->setText(QString::number(value) + QLatin1Char('%'));
        Preview();
    });
    // A new colour is previewed at once, in the same way as a new translucency.
    connect(m_colour, &ColourButton::colourChanged, this, &PageOptionsDesklet::Preview);

    auto* grid = new QGridLayout;
    auto* colourLabel = new QLabel(tr("Background Color:"));
    colourLabel->setBuddy(m_colour);
    grid->addWidget(colourLabel, 0, 0);
    // The colour button spans the slider and percentage columns, left-aligned, so it keeps its own
    // width.
    grid->addWidget(m_colour, 0, 1, 1, 2, Qt::AlignLeft);
    auto* translucencyLabel = new QLabel(tr("Translucency:"));
    translucencyLabel->setBuddy(m_translucency);
    grid->addWidget(translucencyLabel, 1, 0);
    grid->addWidget(m_translucency, 1, 1);
    grid->addWidget(m_percent, 1, 2);
    // Only the slider column stretches, so the labels keep their width and the slider takes the
    // rest.
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    layout->addWidget(m_lock);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addStretch(1);
}

// Preview does nothing without a desktop link. m_previewed records that the running desklet may
// now differ from the stored settings.
void PageOptionsDesklet::Preview()
{
    if (DesktopLink* link = m_context.desktop) {
        link->PreviewDesklet(m_colour->Colour(), m_translucency->value());
        m_previewed = true;
    }
}

// All four values are stored first, so the desklet recreated afterwards matches them. The flag is
// cleared because the stored look now equals the shown one.
void PageOptionsDesklet::Apply()
{
    SettingsStore& settings = m_context.settings;
    settings.Set(setting::kDeskletEnabled, m_enabled->isChecked());
    settings.Set(setting::kDeskletLock, m_lock->isChecked());
    settings.Set(setting::kDeskletColour, m_colour->Colour());
    settings.Set(setting::kDeskletTranslucency, m_translucency->value());
    m_previewed = false;
    if (DesktopLink* link = m_context.desktop)
        link->RecreateDesklet();
}

void PageOptionsDesklet::Cancel()
{
    // The stored colour and translucency were never changed: the desklet takes them back.
    if (m_previewed) {
        // When nothing was previewed since the last Apply, the desklet already shows the stored
        // look and is left alone.
        if (DesktopLink* link = m_context.desktop)
            link->RecreateDesklet();
    }
}

} // namespace daybrook
