// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/options/OptionsSheet.h"

#include "base/CaptionPath.h"
#include "gui/options/OptionsPage.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace daybrook {

namespace {

constexpr int kPageRole = Qt::UserRole + 1; // index of the page an item shows, -1 for none

} // namespace

OptionsSheet::OptionsSheet(const QString& caption, QWidget* parent)
    : QDialog(parent), m_tree(new QTreeWidget(this)), m_stack(new QStackedWidget),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                     QDialogButtonBox::Apply))
{
    setWindowTitle(caption);
    setObjectName(QStringLiteral("options"));

    m_tree->setObjectName(QStringLiteral("PageTree"));
    m_tree->setAccessibleName(tr("Option pages"));
    m_tree->setFixedWidth(kTreeWidth);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setIndentation(14);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { OnItemSelected(item); });

    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("PageFrame"));
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(10, 10, 10, 10);
    frameLayout->addWidget(m_stack);

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    body->addWidget(m_tree);
    body->addWidget(frame, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &OptionsSheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &OptionsSheet::reject);
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &OptionsSheet::ApplyPages);
    m_buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("apply"));
}

void OptionsSheet::AddPage(OptionsPage* page)
{
    QStringList path;
    for (const std::string& part : CaptionPath::Split(page->Caption().toStdString()))
        path << QString::fromStdString(part);
    QTreeWidgetItem* item = ItemFor(path);
    const int index = PageCount();
    item->setData(0, kPageRole, index);
    m_pages.push_back({page, item, false});
    m_stack->addWidget(page);
    KeepButtonsLast();
    if (m_active < 0)
        SetActivePage(0);
}

QTreeWidgetItem* OptionsSheet::ItemFor(const QStringList& path)
{
    QTreeWidgetItem* parent = nullptr;
    QTreeWidgetItem* item = nullptr;
    for (const QString& name : path) {
        item = nullptr;
        const int count = parent ? parent->childCount() : m_tree->topLevelItemCount();
        for (int i = 0; i < count && !item; ++i) {
            QTreeWidgetItem* child = parent ? parent->child(i) : m_tree->topLevelItem(i);
            if (child->text(0) == name)
                item = child;
        }
        if (!item) {
            // A part no page is captioned with yet gets an item of its own; a page with that
            // caption added later takes it over.
            item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
            item->setText(0, name);
            item->setData(0, kPageRole, -1);
            item->setExpanded(true);
        }
        if (parent)
            parent->setExpanded(true);
        parent = item;
    }
    return item;
}

void OptionsSheet::SetActivePage(int index)
{
    if (index < 0 || index >= PageCount())
        return;
    Entry& entry = m_pages[static_cast<std::size_t>(index)];
    m_active = index;
    m_stack->setCurrentWidget(entry.page);
    if (m_tree->currentItem() != entry.item)
        m_tree->setCurrentItem(entry.item);
    if (!entry.shown) {
        entry.shown = true;
        entry.page->FirstShown();
    }
}

void OptionsSheet::OnItemSelected(QTreeWidgetItem* item)
{
    if (!item)
        return;
    int index = item->data(0, kPageRole).toInt();
    // An item without a page of its own shows its first page below it.
    for (QTreeWidgetItem* child = item; index < 0 && child->childCount() > 0;) {
        child = child->child(0);
        index = child->data(0, kPageRole).toInt();
    }
    SetActivePage(index);
}

void OptionsSheet::ApplyPages()
{
    for (const Entry& entry : m_pages) {
        if (entry.shown)
            entry.page->Apply();
    }
}

void OptionsSheet::accept()
{
    ApplyPages();
    QDialog::accept();
}

void OptionsSheet::reject()
{
    for (const Entry& entry : m_pages)
        entry.page->Cancel();
    QDialog::reject();
}

void OptionsSheet::KeepButtonsLast()
{
    // A page joins the Tab order at its end, behind the buttons made with the sheet, and the box
    // (which hands the focus on to its first button) would take Tab from the tree past the page.
    // Put back into the layout, the box moves behind the page: Tab reads the tree, the page, then
    // OK, Cancel and Apply.
    layout()->removeWidget(m_buttons);
    m_buttons->setParent(nullptr);
    layout()->addWidget(m_buttons);
}

void OptionsSheet::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool back = event->key() == Qt::Key_Backtab ||
                      (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if (control && PageCount() > 0 && (event->key() == Qt::Key_Tab || back)) {
        const int count = PageCount();
        SetActivePage((m_active + (back ? count - 1 : 1)) % count);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace daybrook
