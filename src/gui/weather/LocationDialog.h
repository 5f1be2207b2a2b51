// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace daybrook {

class LocationSearch;
class Prompter;
class SettingsStore;

// "Find Location": the user searches the weather service for a city or postal code and picks
// one of its matches, or switches the weather off. The last search's matches show again when
// the dialog next opens.
class LocationDialog : public QDialog {
    Q_OBJECT

public:
    // currentId: the location now in use; it is selected when it is among the matches. The
    // settings name the weather service and the cache folder of the last search.
    LocationDialog(SettingsStore& settings, Prompter& prompter, const std::string& currentId,
                   QWidget* parent = nullptr);

    // After OK: the chosen location id, "0" when weather was switched off.
    const std::string& ChosenId() const { return m_chosenId; }

    // Runs the search for the edit's text, as "Search" does.
    void Search();
    // Takes the selected match (or "0" when weather is off) and closes with OK.
    void Select();

private:
    void FillList(const LocationSearch& search);
    void UpdateControls();

    SettingsStore& m_settings;
    Prompter& m_prompter;
    std::string m_currentId;
    std::string m_chosenId;
    QLabel* m_prompt;
    QLineEdit* m_searchText;
    QPushButton* m_search;
    QListWidget* m_matches;
    QCheckBox* m_enabled;
    QPushButton* m_select;
    QPushButton* m_cancel;
};

} // namespace daybrook
