// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QDialog>
#include <vector>

class QDialogButtonBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace daybrook {

class OptionsPage;

// A property sheet whose pages are chosen in a tree on the left instead of a row of tabs. Page
// captions are tree paths ("Tray Icon::Tray Tips" sits under the page "Tray Icon"). OK and Apply
// run the apply step of every page shown so far; Cancel runs every page's cancel step.
class OptionsSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTreeWidth = 150;

    explicit OptionsSheet(const QString& caption, QWidget* parent = nullptr);

    // Takes the page; pages are shown in the tree in the order they are added.
    void AddPage(OptionsPage* page);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    OptionsPage* Page(int index) const { return m_pages[static_cast<std::size_t>(index)].page; }
    int ActiveIndex() const { return m_active; }
    OptionsPage* ActivePage() const { return m_active < 0 ? nullptr : Page(m_active); }
    void SetActivePage(int index);
    QTreeWidget* Tree() const { return m_tree; }

    // The Apply button: the apply step of every page shown so far.
    void ApplyPages();

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Entry {
        OptionsPage* page;
        QTreeWidgetItem* item;
        bool shown;
    };

    QTreeWidgetItem* ItemFor(const QStringList& path);
    void OnItemSelected(QTreeWidgetItem* item);
    void KeepButtonsLast();

    QTreeWidget* m_tree;
    QStackedWidget* m_stack;
    QDialogButtonBox* m_buttons;
    std::vector<Entry> m_pages;
    int m_active = -1;
};

} // namespace daybrook
