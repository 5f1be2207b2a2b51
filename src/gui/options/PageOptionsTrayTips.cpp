// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/PageOptionsTrayTips.h"

#include "base/SettingsStore.h"
#include "gui/options/DesktopLink.h"
#include "gui/platform/TrayIcon.h"
#include "weather/WeatherFeeds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace daybrook {

namespace {

// A label, an object name and a pointer to the matching TrayTipChoices member, so the same table
// drives both building the boxes and reading them back.
struct Box {
    const char* text;
    const char* name;
    bool TrayTipChoices::*choice;
};

// The order of the boxes on the page.
constexpr Box kBoxes[] = {
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Temperature"), "temperature",
     &TrayTipChoices::temperature},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Feels Like"), "feelsLike",
     &TrayTipChoices::feelsLike},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Conditions"), "conditions",
     &TrayTipChoices::conditions},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Humidity"), "humidity",
     &TrayTipChoices::humidity},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Barometer"), "barometer",
     &TrayTipChoices::barometer},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Location"), "location",
     &TrayTipChoices::location},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Visibility"), "visibility",
     &TrayTipChoices::visibility},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "UV Index"), "uvIndex",
     &TrayTipChoices::uvIndex},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Dew Point"), "dewPoint",
     &TrayTipChoices::dewPoint},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Wind"), "wind", &TrayTipChoices::wind},
    {QT_TRANSLATE_NOOP("daybrook::PageOptionsTrayTips", "Sun Rise/Set"), "sunTimes",
     &TrayTipChoices::sunTimes},
};

// The edit box is one line: line breaks are written as backslash-n, as the format allows.
QString OneLine(QString format)
{
    // "\r\n" is replaced first; otherwise the second pass would turn only its "\n" and leave a
    // stray "\r". For example, "a\r\nb" becomes "a\\nb".
    format.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    format.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return format;
}

} // namespace

PageOptionsTrayTips::PageOptionsTrayTips(const OptionsContext& context, QWidget* parent)
    : OptionsPage(tr("Tray Icon::Tray Tips"), parent), m_context(context), m_format(new QLineEdit),
      m_example(new QLabel(QStringLiteral("[Example]"))),
      m_count(new QLabel(QStringLiteral("[est]"))),
      // The tray says how much its tooltip holds; without one, the short limit.
      m_tipLimit(context.tray && context.tray->IsCreated() ? TrayIcon::TooltipLimit() : 64)
{
    const std::string stored = m_context.settings.Get(setting::kTipFormat);
    // The initial ticks are derived from the stored format, not stored separately.
    const TrayTipChoices choices = TrayTipFormat::ChoicesFor(stored);

    auto* grid = new QGridLayout;
    // kBoxCount must equal the number of entries in kBoxes. The boxes go three to a row, so box 4
    // lands at row 1, column 1.
    for (int i = 0; i < kBoxCount; ++i) {
        const Box& box = kBoxes[i];
        QCheckBox* check =
            MakeCheck(tr(box.text), box.name,
                      tr("The information to display when you hover your mouse over the tray "
                         "icon."),
                      choices.*box.choice);
        // The connection is made after MakeCheck has set the initial tick, so building the page
        // does not rewrite the stored format.
        connect(check, &QCheckBox::toggled, this, &PageOptionsTrayTips::OnBoxToggled);
        grid->addWidget(check, i / 3, i % 3);
        m_boxes[static_cast<std::size_t>(i)] = check;
    }

    m_format->setObjectName(QStringLiteral("tipFormat"));
    m_format->setAccessibleName(tr("Tooltip format"));
    m_format->setToolTip(tr("Allows you to fine-tune the text and format of the tooltip text"));
    m_format->setText(OneLine(QString::fromStdString(stored)));
    m_example->setObjectName(QStringLiteral("tipExample"));
    m_example->setToolTip(
        tr("Uses current weather data to display what the tooltip would display"));
    m_example->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_example->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Four lines of text plus 6 pixels for the sunken frame.
    m_example->setMinimumHeight(m_example->fontMetrics().lineSpacing() * 4 + 6);
    m_example->setWordWrap(true);
    // Plain text, so weather values are never read as markup.
    m_example->setTextFormat(Qt::PlainText);
    m_count->setObjectName(QStringLiteral("tipCount"));
    m_count->setToolTip(
        tr("Estimated/Max number of characters; actual number depends on weather data"));
    // textChanged fires both for typing and for OnBoxToggled's setText, so the example follows
    // both.
    connect(m_format, &QLineEdit::textChanged, this, &PageOptionsTrayTips::UpdateExample);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Estimated Characters:")));
    countRow->addWidget(m_count);
    countRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_format);
    layout->addWidget(m_example, 1);
    layout->addLayout(countRow);
    // Needed because the format text was set before the connection existed.
    UpdateExample();
}

// Reads the ticks back in kBoxes order into a fresh TrayTipChoices.
TrayTipChoices PageOptionsTrayTips::Choices() const
{
    TrayTipChoices choices;
    for (int i = 0; i < kBoxCount; ++i)
        choices.*kBoxes[i].choice = m_boxes[static_cast<std::size_t>(i)]->isChecked();
    return choices;
}

// The setText below also triggers UpdateExample through textChanged.
void PageOptionsTrayTips::OnBoxToggled()
{
    // The boxes write the whole format, replacing hand edits.
    m_format->setText(QString::fromStdString(TrayTipFormat::Build(Choices())));
}

// The example is formatted from the current weather. "\r\n" becomes "\n" only for the label, while
// the count is taken from the unconverted text against m_tipLimit.
void PageOptionsTrayTips::UpdateExample()
{
    const std::string example =
        TrayTipFormat::Format(m_format->text().toStdString(), m_context.weather.Current());
    QString shown = QString::fromStdString(example);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_example->setText(shown);
    m_count->setText(QString::fromStdString(TrayTipFormat::CountText(example, m_tipLimit)));
}

// The edit's text is stored exactly as shown, including any backslash-n written by OneLine. The
// tray is refreshed if a desktop link exists.
void PageOptionsTrayTips::Apply()
{
    m_context.settings.Set(setting::kTipFormat, m_format->text().toStdString());
    if (DesktopLink* link = m_context.desktop)
        link->RefreshTray();
}

} // namespace daybrook
