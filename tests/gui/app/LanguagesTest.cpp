// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/GuiFixture.h"
#include "gui/app/EveryDialog.h"
#include "gui/app/Translations.h"
#include "gui/calendar/ViewCalendar.h"
#include "gui/desktop/DeskletWindow.h"
#include "gui/find/FindDialog.h"
#include "gui/find/FindResultsModel.h"
#include "gui/options/OptionsPage.h"
#include "gui/options/OptionsSheet.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "todo/TodoStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace daybrook {
namespace {

struct Language {
    const char* name;
    QLocale locale;
    bool translated; // false: the built-in English
    const char* fileMenu;
    const char* qtCancel;  // Qt's own translation of its Cancel button
    const char* oneMinute; // "%n minutes" for 1 (where a translation has it) and for 5
    const char* fiveMinutes;
    const char* guide;      // the help guide's file
    const char* faqHeading; // one of its section headings
};

const Language kLanguages[] = {
    {"English", QLocale(QLocale::English, QLocale::UnitedStates), false, "&File", "Cancel", nullptr,
     "5 minutes", "index.html", "Questions and answers"},
    {"German", QLocale(QLocale::German, QLocale::Germany), true, "&Datei", "Abbrechen", "1 Minute",
     "5 Minuten", "index.html", "Questions and answers"},
    {"French", QLocale(QLocale::French, QLocale::France), true, "&Fichier", "Annuler", "1 minute",
     "5 minutes", "index.fr.html", "Questions et réponses"},
    {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain), true, "&Archivo", "Cancelar", "1 minuto",
     "5 minutos", "index.es.html", "Preguntas y respuestas"},
};

// The language for the life of the object: the locale and the program's and Qt's translations,
// taken away again afterwards so later tests see the built-in English.
class InLanguage {
public:
    explicit InLanguage(const QLocale& locale)
    {
        QLocale::setDefault(locale);
        m_installed = InstallTranslations(*qApp, QLocale());
    }
    ~InLanguage()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool Installed() const { return m_installed; }

private:
    bool m_installed;
};

// The key that opens an item with Alt: the letter after a single '&'; null when there is none.
QChar Accelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i; // "&&" is a shown ampersand
    }
    return {};
}

// The visible items of one menu (or of the menu bar) that share their accelerator with an
// earlier one, as "first / second".
std::vector<std::string> Clashes(const QList<QAction*>& actions)
{
    std::map<QChar, QString> taken;
    std::vector<std::string> clashes;
    for (const QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QChar key = Accelerator(action->text());
        if (key.isNull())
            continue;
        const auto [it, added] = taken.emplace(key, action->text());
        if (!added)
            clashes.push_back((it->second + " / " + action->text()).toStdString());
    }
    return clashes;
}

// The labels and buttons under root that are shown narrower than their text needs.
std::vector<std::string> CutTexts(const QWidget& root)
{
    std::vector<std::string> cut;
    const auto check = [&cut](const QWidget* widget, const QString& text) {
        if (!widget->isVisible() || text.isEmpty())
            return;
        int needed = widget->sizeHint().width();
        // A push button's hint has the style's least width; what counts is the text's.
        if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
            const QStyle* style = push->style();
            needed = push->fontMetrics().size(Qt::TextShowMnemonic, text).width() +
                     style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) +
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
        }
        if (needed > widget->width())
            cut.push_back(text.toStdString() + " (" + std::to_string(widget->width()) + " of " +
                          std::to_string(needed) + " px)");
    };
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->wordWrap())
            check(label, label->text());
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
        check(button, button->text());
    // Column titles need their text's width and the header's margins; the last column of a
    // header that stretches it is as wide as the view allows.
    for (const QHeaderView* header : root.findChildren<QHeaderView*>()) {
        if (!header->isVisible() || !header->model() || header->orientation() != Qt::Horizontal)
            continue;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text =
                header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            const int needed = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
            if (!text.isEmpty() && needed > header->sectionSize(section))
                cut.push_back("column " + text.toStdString() + " (" +
                              std::to_string(header->sectionSize(section)) + " of " +
                              std::to_string(needed) + " px)");
        }
    }
    // The items of a tree (the option pages' one) need their indented text's width.
    for (const QTreeWidget* tree : root.findChildren<QTreeWidget*>()) {
        if (!tree->isVisible())
            continue;
        const int margin =
            tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
            const QRect cell = tree->visualItemRect(*it);
            const QString text = (*it)->text(0);
            const int needed = tree->visualRect(tree->indexFromItem(*it)).left() +
                               tree->fontMetrics().horizontalAdvance(text) + 2 * margin;
            if (cell.isValid() && needed > tree->viewport()->width())
                cut.push_back(text.toStdString() + " (" +
                              std::to_string(tree->viewport()->width()) + " of " +
                              std::to_string(needed) + " px)");
        }
    }
    return cut;
}

// The controls of a window (and of the page it shows) that share their Alt key: buttons,
// group boxes and the labels that lead to a field, as "first / second".
std::vector<std::string> DialogClashes(const QWidget& root)
{
    std::map<QChar, QString> taken;
    std::vector<std::string> clashes;
    const auto add = [&](const QWidget* widget, const QString& text) {
        const QChar key = Accelerator(text);
        if (!widget->isVisible() || key.isNull())
            return;
        const auto [it, added] = taken.emplace(key, text);
        if (!added)
            clashes.push_back((it->second + " / " + text).toStdString());
    };
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
        add(button, button->text());
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->buddy())
            add(label, label->text());
    }
    for (const QGroupBox* group : root.findChildren<QGroupBox*>()) {
        if (group->isCheckable())
            add(group, group->title());
    }
    for (const QTabBar* tabs : root.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            add(tabs, tabs->tabText(tab));
    }
    return clashes;
}

QStringList Listed(const std::vector<std::string>& found)
{
    QStringList list;
    for (const std::string& text : found)
        list << QString::fromStdString(text);
    return list;
}

// What is cut or shares its Alt key on the page root shows.
QStringList Faults(QWidget* root)
{
    QStringList faults = Listed(CutTexts(*root));
    for (const QString& clash : Listed(DialogClashes(*root)))
        faults << QStringLiteral("keys ") + clash;
    return faults;
}

class LanguagesTest : public test::GuiTest, public ::testing::WithParamInterface<Language> {
protected:
    // Shows the dialog the command opens, with its layout done, and hands it to look.
    void InDialog(MainWindow& frame, const char* command, const std::function<void(QDialog&)>& look)
    {
        bool ran = false;
        m_prompter.dialogScript = [&](QDialog& dialog) {
            ran = true;
            dialog.show();
            QCoreApplication::processEvents();
            look(dialog);
            return int(QDialog::Rejected);
        };
        test::Trigger(frame, command);
        EXPECT_TRUE(ran) << command << " showed no dialog";
        m_prompter.dialogScript = nullptr;
    }
};

TEST_P(LanguagesTest, TheMenusAreTranslatedAndNoTwoItemsOfAMenuShareAnAccelerator)
{
    const Language& language = GetParam();
    const InLanguage in(language.locale);
    ASSERT_EQ(in.Installed(), language.translated);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QString::fromUtf8(language.qtCancel));
    if (language.oneMinute) {
        EXPECT_EQ(QCoreApplication::translate("daybrook::SnoozeChoice", "%n minutes", nullptr, 1),
                  QString::fromUtf8(language.oneMinute));
    }
    EXPECT_EQ(QCoreApplication::translate("daybrook::SnoozeChoice", "%n minutes", nullptr, 5),
              QString::fromUtf8(language.fiveMinutes));

    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    const QList<QAction*> titles = frame.menuBar()->actions();
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.front()->text(), QString::fromUtf8(language.fileMenu));
    EXPECT_EQ(Clashes(titles), std::vector<std::string>{}) << "menu bar";
    const QList<QMenu*> menus = frame.findChildren<QMenu*>();
    EXPECT_GE(menus.size(), titles.size());
    for (const QMenu* menu : menus) {
        EXPECT_EQ(Clashes(menu->actions()), std::vector<std::string>{})
            << menu->title().toStdString() << " " << menu->objectName().toStdString();
    }
    // The day's menu of the month view, made when it opens.
    auto* calendar = frame.findChild<ViewCalendar*>();
    ASSERT_NE(calendar, nullptr);
    const std::unique_ptr<QMenu> dayMenu =
        calendar->PrepareContextMenu(QPoint(calendar->width() / 2, calendar->height() / 2));
    ASSERT_NE(dayMenu, nullptr);
    EXPECT_GE(dayMenu->actions().size(), 5);
    EXPECT_EQ(Clashes(dayMenu->actions()), std::vector<std::string>{}) << "day menu";

    // The help guide in the language where there is one, with its headings translated. The
    // program folder gets the shipped guides.
    const std::string shipped = std::string(DAYBROOK_PROGRAM_DIR) + "/help/";
    std::filesystem::create_directories(ProgramFolder() + "/help");
    for (const std::string name : {"index.html", "index.fr.html", "index.es.html"}) {
        std::filesystem::copy_file(shipped + name, ProgramFolder() + "/help/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    test::Trigger(frame, "help");
    test::Trigger(frame, "webFaq");
    const QString guide =
        QString::fromStdString(ProgramFolder()) + "/help/" + QString::fromUtf8(language.guide);
    EXPECT_EQ(m_opened, QStringList({guide, QUrl::fromLocalFile(guide).toString() + "#faq"}));
    std::string html;
    ASSERT_TRUE(ReadFile(guide.toStdString(), html));
    EXPECT_NE(html.find(std::string("<h2 id=\"faq\">") + language.faqHeading + "</h2>"),
              std::string::npos);
}

TEST_P(LanguagesTest, NoLabelOfTheMainWindowOrItsDialogsIsCut)
{
    const InLanguage in(GetParam().locale);
    ASSERT_EQ(in.Installed(), GetParam().translated);
    InstallCurrentConditions();
    test::TestFrame window(Services());
    MainWindow& frame = *window;
    frame.show();
    for (const ViewId view : {ViewId::Calendar, ViewId::Weather, ViewId::Reminders, ViewId::Todo}) {
        frame.ShowView(view);
        QCoreApplication::processEvents();
        EXPECT_EQ(CutTexts(frame), std::vector<std::string>{}) << int(view);
    }

    InDialog(frame, "options", [](QDialog& dialog) {
        auto& sheet = dynamic_cast<OptionsSheet&>(dialog);
        for (int i = 0; i < sheet.PageCount(); ++i) {
            sheet.SetActivePage(i);
            QCoreApplication::processEvents();
            EXPECT_EQ(CutTexts(sheet), std::vector<std::string>{})
                << sheet.Page(i)->Caption().toStdString();
        }
    });
    // Every other dialog, on each of its pages.
    AppContext& context = window.Context();
    test::ForEveryDialog(frame, context, [&](const QString& name, std::function<void()> open) {
        if (name == QStringLiteral("Options"))
            return;
        bool shown = false;
        m_prompter.dialogScript = [&](QDialog& dialog) {
            shown = true;
            dialog.show();
            QCoreApplication::processEvents();
            EXPECT_EQ(test::OnEveryPage(&dialog, Faults).join(u'\n').toStdString(), "")
                << name.toStdString();
            return int(QDialog::Rejected);
        };
        open();
        m_prompter.dialogScript = nullptr;
        EXPECT_TRUE(shown) << name.toStdString() << " showed no dialog";
    });

    // Find, with a result in its list.
    TodoItem milk;
    milk.completion = "0%";
    milk.desc = "Buy oat milk";
    ASSERT_EQ(context.todo.Add(milk), 1);
    test::Trigger(frame, "find");
    auto* find = frame.findChild<FindDialog*>(QStringLiteral("findDialog"));
    ASSERT_NE(find, nullptr);
    QTest::keyClicks(find->Field(), QStringLiteral("milk"));
    QTRY_COMPARE(find->Model().rowCount(), 1);
    EXPECT_EQ(Faults(find).join(u'\n').toStdString(), "");
    find->hide();

    // The tray's menu and the desklet's, with its window.
    auto* tray = frame.findChild<QMenu*>(QStringLiteral("trayMenu"));
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(Clashes(tray->actions()), std::vector<std::string>{}) << "tray menu";
    test::Trigger(frame, "showDesklet");
    DeskletWindow* desklet = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        desklet = desklet ? desklet : qobject_cast<DeskletWindow*>(widget);
    ASSERT_NE(desklet, nullptr);
    QMenu deskletMenu;
    desklet->FillMenu(deskletMenu);
    EXPECT_EQ(Clashes(deskletMenu.actions()), std::vector<std::string>{}) << "desklet menu";
    desklet->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(CutTexts(*desklet), std::vector<std::string>{}) << "desklet";
}

INSTANTIATE_TEST_SUITE_P(, LanguagesTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace daybrook
