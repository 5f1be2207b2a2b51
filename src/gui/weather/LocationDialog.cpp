// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/weather/LocationDialog.h"

#include "base/DataFolderFiles.h"
#include "gui/platform/Prompt.h"
#include "weather/LocationSearch.h"
#include "weather/WeatherRequest.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace daybrook {

namespace {
// Each list entry keeps its location id here.
constexpr int kIdRole = Qt::UserRole;
} // namespace

// Builds every widget as a child of the dialog, so Qt deletes them with it. The list shown at
// first comes from the last search's cache, with currentId selected when it is among the matches.
LocationDialog::LocationDialog(SettingsStore& settings, Prompter& prompter,
                               const std::string& currentId, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_prompter(prompter), m_currentId(currentId),
      m_prompt(new QLabel(tr("Enter your city or zip code and press search:"), this)),
      m_searchText(new QLineEdit(this)), m_search(new QPushButton(tr("Search"), this)),
      m_matches(new QListWidget(this)),
      m_enabled(new QCheckBox(tr("Enable Weather Conditions and Forecasts"), this)),
      m_select(new QPushButton(tr("Select"), this)), m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("findLocation"));
    setWindowTitle(tr("Find Location"));
    m_searchText->setObjectName(QStringLiteral("searchText"));
    m_prompt->setBuddy(m_searchText);
    m_search->setObjectName(QStringLiteral("search"));
    m_matches->setObjectName(QStringLiteral("matches"));
    m_matches->setAccessibleName(tr("Locations found"));
    m_enabled->setObjectName(QStringLiteral("enableWeather"));
    m_select->setObjectName(QStringLiteral("select"));
    m_cancel->setObjectName(QStringLiteral("cancel"));

    // Enter in the edit searches; it never selects.
    m_search->setDefault(true);
    // With auto-default off on Select and Cancel, neither becomes the default button when it has
    // focus, so Search stays the one that Enter triggers.
    m_select->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchText, 1);
    searchRow->addWidget(m_search);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_select);
    buttonRow->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addLayout(searchRow);
    layout->addWidget(m_matches, 1);
    layout->addWidget(m_enabled);
    layout->addLayout(buttonRow);
    resize(360, 340);

    connect(m_search, &QPushButton::clicked, this, &LocationDialog::Search);
    connect(m_select, &QPushButton::clicked, this, &LocationDialog::Select);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The double-clicked item is made current first because Select reads the current item; Select
    // still leaves the dialog open unless that item is selected.
    connect(m_matches, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_matches->setCurrentItem(item);
        Select();
    });
    // These three signals keep the enabled state in step with the edit's text, the list's
    // selection and the check box.
    connect(m_searchText, &QLineEdit::textChanged, this, &LocationDialog::UpdateControls);
    connect(m_matches, &QListWidget::itemSelectionChanged, this, &LocationDialog::UpdateControls);
    connect(m_enabled, &QCheckBox::toggled, this, &LocationDialog::UpdateControls);

    // The box starts unchecked only for "0"; any other id, an empty one included, checks it.
    m_enabled->setChecked(currentId != "0");
    // The matches of the last search, from its cache file.
    const LocationSearch cached(CacheFolder(m_settings));
    FillList(cached);
    UpdateControls();
}

void LocationDialog::FillList(const LocationSearch& search)
{
    // The filled list holds the entries and the index of the one to select; a negative index means
    // currentId is not among the matches, so no row is made current.
    LocationList list;
    search.FillList(list, m_currentId);
    m_matches->clear();
    for (const LocationMatch& match : list.entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(match.name), m_matches);
        // The id is kept on the item under kIdRole, so Select reads it back without relying on the
        // shown name.
        item->setData(kIdRole, QString::fromStdString(match.id));
    }
    if (list.selected >= 0)
        m_matches->setCurrentRow(list.selected);
}

void LocationDialog::Search()
{
    // UpdateControls already disables the button in these cases, but Search is public and can be
    // called directly.
    if (m_searchText->text().isEmpty() || !m_enabled->isChecked())
        return;
    bool found = false;
    std::string errorText;
    {
        // The wait cursor lasts only while the request runs and is restored before any message box
        // opens.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Destroyed at the end of the block, which writes the cache file when the answer is new.
        LocationSearch search(CacheFolder(m_settings));
        search.Search(m_searchText->text().toStdString(), WeatherHost(m_settings));
        FillList(search);
        // The count comes from the list that FillList has just refilled from this search's answer.
        found = m_matches->count() > 0;
        errorText = search.ErrorText();
        QApplication::restoreOverrideCursor();
    }
    // Server error text picks the error box; an answer with no matches and no error text gets the
    // "No locations were found" warning instead.
    if (!found) {
        if (!errorText.empty())
            m_prompter.Ask(this,
                           tr("The following error was returned by the server:\n\n- %1\n\n"
                              "Enter a valid search string (zip code or city with optional "
                              "state) and try again.")
                               .arg(QString::fromStdString(errorText)),
                           tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Error);
        else
            m_prompter.Ask(this, tr("No locations were found for your search request."),
                           tr("Error"), Prompter::Buttons::Ok, Prompter::Icon::Warning);
    }
    // After every search the top match becomes current, replacing any selection of currentId that
    // FillList made, so Select works at once.
    if (m_matches->count() > 0)
        m_matches->setCurrentRow(0);
    UpdateControls();
}

void LocationDialog::Select()
{
    // "0" is the id that switches the weather off.
    QString id = QStringLiteral("0");
    // With weather off, Select closes with "0" whatever the list shows; with weather on it needs a
    // current item that is also selected.
    if (m_enabled->isChecked()) {
        const QListWidgetItem* item = m_matches->currentItem();
        if (!item || !item->isSelected())
            return;
        id = item->data(kIdRole).toString();
    }
    // m_chosenId is set only on this path, so a cancelled dialog leaves it empty.
    m_chosenId = id.toStdString();
    accept();
}

void LocationDialog::UpdateControls()
{
    const bool enabled = m_enabled->isChecked();
    const bool selected = !m_matches->selectedItems().isEmpty();
    m_prompt->setEnabled(enabled);
    m_searchText->setEnabled(enabled);
    m_matches->setEnabled(enabled);
    // Example: box unchecked and nothing selected gives Search disabled and Select enabled, which
    // lets the user commit "0".
    m_search->setEnabled(enabled && !m_searchText->text().isEmpty());
    m_select->setEnabled(!enabled || selected);
}

} // namespace daybrook
