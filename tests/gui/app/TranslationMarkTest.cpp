// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/app/EveryDialog.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/desktop/DeskletWindow.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "reminders/ReminderStore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>

namespace daybrook {
namespace {

// A pseudo-translation: every text asked for comes back between marks, so a text on screen
// without them never went through translation.
class MarkingTranslator : public QTranslator {
public:
    // Ignores the context, the disambiguation and the count, so plural texts keep their
    // untranslated form: the result is the source between the two marks.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // An empty result makes Qt fall back to the source text, so empty texts stay empty instead
        // of turning into bare marks that would count as translated.
        if (!source || !*source)
            return {};
        return QStringLiteral("\u27e6") + QString::fromUtf8(source) + QStringLiteral("\u27e7");
    }
    // No .qm file is loaded, so the base class would report itself empty; this one reports content
    // instead.
    bool isEmpty() const override { return false; }
};

bool Marked(const QString& text)
{
    // Only the opening mark is looked for, so a text that joins a translated part with shown data
    // still counts as translated.
    return text.contains(QChar(0x27e6));
}

// Texts that need no translation: no letters (numbers, "...", ">"), or the program's name.
bool NeedsMark(QString text)
{
    // Mnemonic ampersands are dropped first: "&..." becomes "...", which has no letter and so
    // needs no mark.
    text.remove(QLatin1Char('&'));
    // The program's name is exempt only as a whole text, after the ampersands are gone.
    if (text == QStringLiteral("Daybrook"))
        return false;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

class TranslationMarkTest : public test::GuiTest {
protected:
    // The clock stays at 15 March 2025, 10:00, the day the second test's reminder is set for and
    // whose cell it reads as today.
    TranslationMarkTest() : m_clock(2025, 3, 15, 10, 0) {}

    // The visible texts under root that did not go through translation, as "what: text".
    // Data shown in labels (dates, notes, weather, the clock) is named in dataLabels.
    static QStringList Unmarked(QWidget* root)
    {
        QStringList found;
        auto check = [&found](const QString& what, const QString& text) {
            if (NeedsMark(text) && !Marked(text))
                found << what + QStringLiteral(": ") + text;
        };
        // Only a window shows a title, so child widgets' titles are not read.
        if (root->isWindow())
            check(QStringLiteral("title"), root->windowTitle());
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            // Hidden children, such as pages not shown or widgets for other states, are skipped so
            // their texts are not reported.
            if (!widget->isVisibleTo(root))
                continue;
            const QString name = widget->objectName();
            // Every visible widget's tooltip is checked; an empty tooltip passes, since NeedsMark
            // finds no letter in it.
            check(QStringLiteral("tip ") + name, widget->toolTip());
            if (auto* label = qobject_cast<QLabel*>(widget); label && !IsDataLabel(name))
                check(QStringLiteral("label ") + name, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                check(QStringLiteral("button ") + name, button->text());
            if (auto* group = qobject_cast<QGroupBox*>(widget))
                check(QStringLiteral("group ") + name, group->title());
            // A header without a model has no section texts to read and is passed over.
            if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
                for (int section = 0; section < header->count(); ++section)
                    check(QStringLiteral("header ") + name,
                          header->model()
                              ->headerData(section, header->orientation(), Qt::DisplayRole)
                              .toString());
            }
        }
        // The same text can be found more than once, for instance several header sections with
        // equal titles, so each is reported once.
        found.removeDuplicates();
        return found;
    }

    static bool IsDataLabel(const QString& name)
    {
        // The date of the notes editor and the reminder's own text in its alarm box.
        static const QStringList data = {QStringLiteral("fullDate"), QStringLiteral("text")};
        // Matched by object name only, so every label with either name anywhere under the root is
        // exempt.
        return data.contains(name);
    }

    // Recurses into submenus; a submenu's own entry is checked as that submenu's title, not as an
    // item.
    static QStringList UnmarkedMenu(QMenu* menu)
    {
        QStringList found;
        if (NeedsMark(menu->title()) && !Marked(menu->title()))
            found << QStringLiteral("menu: ") + menu->title();
        for (QAction* action : menu->actions()) {
            if (action->menu())
                found += UnmarkedMenu(action->menu());
            else if (!action->isSeparator() && NeedsMark(action->text()) && !Marked(action->text()))
                found << QStringLiteral("item: ") + action->text();
        }
        return found;
    }

    // Every dialog that open() raises through the prompter is shown, checked on each of its pages,
    // hidden and rejected, so nothing it holds is saved and open() can return.
    void Walk(const QString& name, const std::function<void()>& open)
    {
        m_prompter.dialogScript = [this, name](QDialog& dialog) {
            dialog.show();
            // Lets pending events run before the texts are read.
            QApplication::processEvents();
            // Appends, so an opener that raises several dialogs gathers what each of them is
            // missing under one name.
            m_table[name] += test::OnEveryPage(&dialog, Unmarked);
            dialog.hide();
            return static_cast<int>(QDialog::Rejected);
        };
        open();
        // Cleared so that dialogs raised after this walk are not checked under this name.
        m_prompter.dialogScript = nullptr;
    }

    test::FixedClock m_clock;
    std::map<QString, QStringList> m_table;
};

TEST_F(TranslationMarkTest, EveryTextOnEveryWindowGoesThroughTranslation)
{
    MarkingTranslator marker;
    // Installed before the application is built, so every text set while windows are created
    // already passes through the marker.
    QCoreApplication::installTranslator(&marker);
    // The guard is declared after the marker and so runs before it is destroyed, also when an
    // ASSERT returns early.
    const auto remove = qScopeGuard([&marker] { QCoreApplication::removeTranslator(&marker); });

    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *app.Frame();
    AppContext& context = app.Objects().Context();

    for (QAction* action : frame.menuBar()->actions()) {
        if (action->menu())
            m_table[QStringLiteral("menu bar")] += UnmarkedMenu(action->menu());
    }
    auto* tray = frame.findChild<QMenu*>(QStringLiteral("trayMenu"));
    ASSERT_NE(tray, nullptr);
    m_table[QStringLiteral("tray menu")] = UnmarkedMenu(tray);
    DeskletWindow* desklet = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        desklet = desklet ? desklet : qobject_cast<DeskletWindow*>(widget);
    ASSERT_NE(desklet, nullptr);
    QMenu deskletMenu;
    desklet->FillMenu(deskletMenu);
    // Proves the menu was filled, so an empty menu cannot pass the check below.
    EXPECT_EQ(deskletMenu.actions().size(), 13);
    m_table[QStringLiteral("desklet menu")] = UnmarkedMenu(&deskletMenu);
    // Each view is shown in turn and the whole frame is read while that view is current.
    test::ForEveryView(frame, [&](const QString& name) { m_table[name] = Unmarked(&frame); });
    test::ForEveryDialog(frame, context, [&](const QString& name, std::function<void()> open) {
        Walk(name, std::move(open));
    });

    QString report;
    for (const auto& [window, unmarked] : m_table) {
        if (!unmarked.isEmpty())
            report += window + QStringLiteral(": ") + unmarked.join(QStringLiteral(" | ")) +
                      QLatin1Char('\n');
    }
    // Guards against a walk that reached too few windows and so passed with nothing checked.
    EXPECT_GE(m_table.size(), 12u);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
}

// The painted month view's words come from core: what a screen reader says for a day and the
// pop-up over its corner.
TEST_F(TranslationMarkTest, MonthViewSpeechAndReminderPopupGoThroughTranslation)
{
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    // Needed for queryAccessibleInterface to return the view's table; the guard switches it off
    // again and removes the marker.
    QAccessible::setActive(true);
    const auto remove = qScopeGuard([&marker] {
        QAccessible::setActive(false);
        QCoreApplication::removeTranslator(&marker);
    });

    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *app.Frame();
    ReminderRecord record;
    record.date = "03152025";
    record.time = "1130";
    record.text = "Standup";
    record.flags = 1;
    ASSERT_EQ(app.Objects().Context().reminders.Add(record), 1);
    test::Trigger(frame, "viewCalendar");
    auto* view = frame.findChild<ViewCalendar*>();
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();

    // March 2025 starts on a Saturday: the 15th is in the third row's last column.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Row 0 ends with the 1st, row 1 with the 8th and row 2 with the 15th.
    QAccessibleInterface* today = table->tableInterface()->cellAt(2, 6);
    ASSERT_NE(today, nullptr);
    const QString name = today->text(QAccessible::Name);
    EXPECT_TRUE(name.contains(QStringLiteral("\u27e6, today\u27e7"))) << name.toStdString();
    // The count is already filled in, but the plural stays as in the source because the marker
    // ignores the count.
    EXPECT_TRUE(name.contains(QStringLiteral("\u27e61 reminders: \u27e7"))) << name.toStdString();

    // The cell's top-left corner is on the screen; it is mapped into the view and moved 10 pixels
    // in each direction so the point falls inside the cell.
    view->ShowPopupAt(view->mapFromGlobal(today->rect().topLeft()) + QPoint(10, 10));
    ASSERT_TRUE(view->Control().PopupVisible());
    // The popup's first line is its title.
    const QString title = view->Control().PopupText().section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(title.startsWith(QStringLiteral("\u27e6Reminders for "))) << title.toStdString();
}

} // namespace
} // namespace daybrook
