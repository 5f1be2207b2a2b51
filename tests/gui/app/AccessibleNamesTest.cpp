// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/app/EveryDialog.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/reminders/ReminderEditorDialog.h"
#include "notes/NoteCache.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace daybrook {
namespace {

// Every window and dialog of the program, walked as a keyboard and screen-reader user meets
// them: each control that takes the focus has a name assistive technology can say, and each
// dialog has a default button for Enter.
class AccessibleNamesTest : public test::GuiTest {
protected:
    AccessibleNamesTest() : m_clock(2025, 3, 15, 10, 0) {}

    // The focusable controls under root without an accessible name, as "Class objectName".
    static QStringList Unnamed(QWidget* root)
    {
        QStringList unnamed;
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(root) || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            // The editor inside a spin box or combo box is spoken through its owner.
            QWidget* owner = widget->parentWidget();
            if (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            // "<" names no purpose: a name says something in words or numbers.
            const QString name = face ? face->text(QAccessible::Name) : QString();
            if (std::none_of(name.begin(), name.end(),
                             [](QChar c) { return c.isLetterOrNumber(); }))
                unnamed << QString::fromLatin1(widget->metaObject()->className()) +
                               QLatin1Char(' ') + widget->objectName();
        }
        return unnamed;
    }

    // Enter presses the default button: the dialog picks one when it shows.
    static bool HasDefaultButton(QDialog& dialog)
    {
        dialog.show();
        QApplication::processEvents();
        const auto hide = qScopeGuard([&dialog] { dialog.hide(); });
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisibleTo(&dialog))
                return true;
        }
        return false;
    }

    // Runs a command and records each dialog it opens.
    void Walk(MainWindow& frame, const QString& name, const std::function<void()>& open)
    {
        m_prompter.dialogScript = [this, name](QDialog& dialog) {
            m_table[name + QStringLiteral(" (") +
                    QString::fromLatin1(dialog.metaObject()->className()) + QLatin1Char(')')] =
                test::OnEveryPage(&dialog, Unnamed);
            if (!HasDefaultButton(dialog))
                m_noDefault << name;
            return static_cast<int>(QDialog::Rejected);
        };
        open();
        m_prompter.dialogScript = nullptr;
        Q_UNUSED(frame);
    }

    test::FixedClock m_clock;
    std::map<QString, QStringList> m_table;
    QStringList m_noDefault;
};

TEST_F(AccessibleNamesTest, EveryFocusableControlOfEveryWindowHasAName)
{
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *app.Frame();
    AppContext& context = app.Objects().Context();

    test::ForEveryView(frame, [&](const QString& name) { m_table[name] = Unnamed(&frame); });
    test::ForEveryDialog(frame, context, [&](const QString& name, std::function<void()> open) {
        Walk(frame, name, std::move(open));
    });

    test::Trigger(frame, "showDesklet");
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != &frame && !qobject_cast<QDialog*>(window))
            m_table[QStringLiteral("window ") + window->objectName()] = Unnamed(window);
    }

    QString report;
    for (const auto& [window, unnamed] : m_table) {
        if (!unnamed.isEmpty())
            report += window + QStringLiteral(": ") + unnamed.join(QStringLiteral(", ")) +
                      QLatin1Char('\n');
    }
    EXPECT_GE(m_table.size(), 13u);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
    EXPECT_TRUE(m_noDefault.isEmpty()) << m_noDefault.join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace daybrook
