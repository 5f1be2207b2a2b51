// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/GuiFixture.h"
#include "gui/app/DaybrookApp.h"
#include "gui/app/EveryDialog.h"
#include "gui/calendar/EditNotesDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/options/OptionsSheet.h"
#include "gui/reminders/ReminderEditorDialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace daybrook {
namespace {

QString Describe(const QWidget* widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
           widget->objectName();
}

// Whether b comes before a as the eye reads: wholly above it, or beside it on the same rows and
// wholly to its left.
bool ReadBefore(const QRect& b, const QRect& a)
{
    if (b.bottom() < a.top())
        return true;
    const bool sameRows = b.top() <= a.bottom() && a.top() <= b.bottom();
    return sameRows && b.right() < a.left();
}

// The child of ancestor that holds widget (or widget itself).
const QWidget* BranchUnder(const QWidget* ancestor, const QWidget* widget)
{
    while (widget->parentWidget() && widget->parentWidget() != ancestor)
        widget = widget->parentWidget();
    return widget;
}

// Where a widget stands in root; a radio button reads as its whole column of choices, which is
// one Tab stop.
QRect BlockRect(const QWidget* widget, const QWidget* root)
{
    QRect rect(widget->mapTo(root, QPoint()), widget->size());
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    if (!radio || !radio->autoExclusive() || !radio->parentWidget())
        return rect;
    for (const QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (other->autoExclusive() && other->isVisibleTo(root))
            rect |= QRect(other->mapTo(root, QPoint()), other->size());
    }
    return rect;
}

// Whether going from a to b keeps the reading order. Controls in one group read in order among
// themselves, and a group reads as one block among its neighbours: the two are compared as the
// children of their nearest common container that hold them.
bool InReadingOrder(const QWidget* a, const QWidget* b, const QWidget* root)
{
    const QWidget* common = a->parentWidget();
    while (common && common != root && !common->isAncestorOf(b))
        common = common->parentWidget();
    if (!common)
        return true;
    return !ReadBefore(BlockRect(BranchUnder(common, b), root),
                       BlockRect(BranchUnder(common, a), root));
}

// The controls of root a keyboard user can reach with Tab on the page shown.
QList<QWidget*> TabStops(QWidget* root)
{
    QList<QWidget*> stops;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(root) && widget->isEnabled() && !widget->focusProxy() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            stops << widget;
    }
    return stops;
}

// Tab stops once in a group of radio buttons, on the chosen one; the arrows choose.
bool GroupReached(const QWidget* stop, const QList<QWidget*>& visited)
{
    const auto* radio = qobject_cast<const QRadioButton*>(stop);
    if (!radio || !radio->autoExclusive())
        return false;
    return std::any_of(visited.begin(), visited.end(), [radio](const QWidget* reached) {
        const auto* other = qobject_cast<const QRadioButton*>(reached);
        return other && other->autoExclusive() && other->parentWidget() == radio->parentWidget();
    });
}

// A control on which Return is not the control's own key, so it goes to the dialog.
bool PassesReturnOn(const QWidget* widget)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return !combo->isEditable();
    return qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QCheckBox*>(widget);
}

// Keys reach the focus as they do for a user only in the active window; the offscreen platform
// activates none by itself.
void Activate(QDialog& dialog)
{
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
}

// Every dialog of the program (the list the accessible-names test walks), used with the keyboard
// alone: Tab reaches every control once, in reading order; Escape cancels; Return presses the
// default button.
class KeyboardDialogsTest : public test::GuiTest {
protected:
    KeyboardDialogsTest() : m_clock(2025, 3, 15, 10, 0) {}

    // Tabs around the page shown, from the control that has the focus back to it.
    QStringList TabFaults(QDialog& dialog, const QString& page)
    {
        QStringList faults;
        const QList<QWidget*> stops = TabStops(&dialog);
        if (stops.isEmpty())
            return faults;
        QWidget* first = dialog.focusWidget();
        if (!first || !stops.contains(first)) {
            stops.first()->setFocus(Qt::TabFocusReason);
            first = dialog.focusWidget();
        }
        if (!first)
            return {page + QStringLiteral(": nothing takes the focus")};
        QList<QWidget*> visited{first};
        bool round = false;
        for (int press = 0; press < 8 * stops.size() + 8; ++press) {
            QWidget* before = dialog.focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            QWidget* now = dialog.focusWidget();
            // Tab walks through a date's or a time's fields before it leaves the control.
            if (now == before && qobject_cast<QAbstractSpinBox*>(now))
                continue;
            if (now == first) {
                round = true;
                break;
            }
            if (now == before) {
                faults << page + QStringLiteral(": Tab stays in ") + Describe(now);
                break;
            }
            if (visited.contains(now)) {
                faults << page + QStringLiteral(": Tab circles without coming back, at ") +
                              Describe(now);
                break;
            }
            visited << now;
        }
        if (!round && faults.isEmpty())
            faults << page + QStringLiteral(": Tab does not come back to ") + Describe(first);
        // Where the round starts is the dialog's choice; the order is checked from the stop that
        // reads first.
        int start = 0;
        for (int i = 1; i < visited.size(); ++i) {
            if (ReadBefore(QRect(visited[i]->mapTo(&dialog, QPoint()), visited[i]->size()),
                           QRect(visited[start]->mapTo(&dialog, QPoint()), visited[start]->size())))
                start = i;
        }
        for (int step = 0; step + 1 < visited.size(); ++step) {
            const QWidget* from = visited[(start + step) % visited.size()];
            const QWidget* to = visited[(start + step + 1) % visited.size()];
            if (!InReadingOrder(from, to, &dialog))
                faults << page + QStringLiteral(": ") + Describe(from) + QStringLiteral(" -> ") +
                              Describe(to);
        }
        for (QWidget* stop : stops) {
            if (!visited.contains(stop) && !GroupReached(stop, visited))
                faults << page + QStringLiteral(": never reached ") + Describe(stop);
        }
        return faults;
    }

    QStringList PageFaults(QDialog& dialog)
    {
        QStringList faults = TabFaults(dialog, QStringLiteral("first page"));
        if (auto* sheet = qobject_cast<OptionsSheet*>(&dialog)) {
            for (int page = 0; page < sheet->PageCount(); ++page) {
                sheet->SetActivePage(page);
                sheet->Tree()->setFocus(Qt::TabFocusReason);
                faults += TabFaults(dialog, QStringLiteral("page %1").arg(page + 1));
            }
        }
        // A choice among radio buttons may show other controls (the date or the weekdays).
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            if (!radio->isVisibleTo(&dialog) || radio->isChecked() || !radio->isEnabled())
                continue;
            radio->setChecked(true);
            radio->setFocus(Qt::TabFocusReason);
            faults += TabFaults(dialog, QStringLiteral("with ") + radio->objectName());
        }
        for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                tabs->tabBar()->setFocus(Qt::TabFocusReason);
                faults += TabFaults(dialog, QStringLiteral("tab %1").arg(page + 1));
            }
        }
        return faults;
    }

    QStringList KeyFaults(QDialog& dialog)
    {
        QStringList faults;
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
        if (rejected.count() != 1)
            faults << QStringLiteral("Escape does not cancel");

        dialog.show();
        Activate(dialog);
        QWidget* target = &dialog;
        for (QWidget* stop : TabStops(&dialog)) {
            if (PassesReturnOn(stop)) {
                target = stop;
                break;
            }
        }
        target->setFocus(Qt::TabFocusReason);
        QPushButton* chosen = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisibleTo(&dialog))
                chosen = button;
        }
        if (!chosen)
            return faults << QStringLiteral("no default button");
        // A default button that waits for input (Search before a text is typed) takes no key.
        if (!chosen->isEnabled())
            return faults;
        QSignalSpy clicked(chosen, &QAbstractButton::clicked);
        QTest::keyClick(target, Qt::Key_Return);
        if (clicked.count() != 1)
            faults << QStringLiteral("Return on ") + Describe(target) +
                          QStringLiteral(" does not press ") + chosen->text();
        return faults;
    }

    void Walk(const QString& name, const std::function<void()>& open)
    {
        m_prompter.dialogScript = [this, name](QDialog& dialog) {
            // A dialog the default button opens is not walked again.
            if (m_walking)
                return static_cast<int>(QDialog::Rejected);
            m_walking = true;
            dialog.show();
            Activate(dialog);
            m_table[name] += PageFaults(dialog);
            m_table[name] += KeyFaults(dialog); // last: the keys close the dialog
            dialog.hide();
            m_walking = false;
            return static_cast<int>(QDialog::Rejected);
        };
        open();
        m_prompter.dialogScript = nullptr;
    }

    test::FixedClock m_clock;
    bool m_walking = false;
    std::map<QString, QStringList> m_table;
};

TEST_F(KeyboardDialogsTest, EveryDialogTabsInReadingOrderAndKnowsReturnAndEscape)
{
    DaybrookApp app(UniqueInstanceName(), Services());
    ASSERT_EQ(app.Start({}), DaybrookApp::kStarted);
    MainWindow& frame = *app.Frame();
    AppContext& context = app.Objects().Context();

    test::ForEveryDialog(frame, context, [&](const QString& name, std::function<void()> open) {
        Walk(name, std::move(open));
    });

    QString report;
    for (const auto& [dialog, faults] : m_table) {
        if (!faults.isEmpty())
            report += dialog + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  ")) +
                      QLatin1Char('\n');
    }
    EXPECT_EQ(m_table.size(), 17u);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
}

} // namespace
} // namespace daybrook
