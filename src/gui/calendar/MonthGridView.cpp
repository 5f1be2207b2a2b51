/*
 * Draws a plain six-week month grid with a title and a row of day names, and frames today's cell.
 * ShowMonth and OnDateChanged only store the shown month's first day and today's date, then
 * schedule a repaint. paintEvent works out the whole layout again from the widget's current size
 * on each paint. Showing another month also tells the theme pack, which loads that month's theme.
 */
#include "gui/calendar/MonthGridView.h"

#include "calendar/DateUtils.h"
#include "platform/LocaleText.h"
#include "themes/ThemePack.h"

#include <QPainter>

namespace daybrook {

MonthGridView::MonthGridView(QWidget* parent) : CalendarViewBase(parent)
{
    setObjectName(QStringLiteral("calendarView"));
    m_today = CalDate::Today();
    // The shown month is kept as its first day, so any date in the same month compares equal in
    // ShowMonth.
    m_shown = CalDate(m_today.Year(), m_today.Month(), 1);
}

void MonthGridView::ShowMonth(const CalDate& date)
{
    const CalDate first(date.Year(), date.Month(), 1);
    // The same month needs no theme load and no repaint.
    if (first == m_shown)
        return;
    m_shown = first;
    // The theme pack loads the month's theme, which the views then take.
    ThemePack::Instance().OnMonthShown(m_shown);
    update();
}

void MonthGridView::OnDateChanged(const CalDate& today)
{
    m_today = today;
    update();
}

void MonthGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(250, 250, 252));

    const int headerHeight = 56;
    const int dowHeight = 22;
    QFont titleFont(QStringLiteral("Times New Roman"), 26);
    painter.setFont(titleFont);
    painter.setPen(QColor(196, 0, 0));
    const QString title = QString::fromStdString(m_shown.MonthName("%B")) + QLatin1Char(' ') +
                          QString::number(m_shown.Year());
    painter.drawText(QRect(12, 0, width() - 24, headerHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     title);

    const double cellWidth = width() / 7.0;
    // Six rows of seven cells fill the height left below the title and the day-name band. For
    // example, a height of 400 gives (400 - 56 - 22) / 6 ≈ 53.7 px per row.
    const double cellHeight = (height() - headerHeight - dowHeight) / 6.0;
    painter.fillRect(QRect(0, headerHeight, width(), dowHeight), QColor(196, 196, 196));
    painter.setFont(QFont(QStringLiteral("Arial"), 9));
    painter.setPen(Qt::black);
    for (int column = 0; column < 7; ++column) {
        // 2 January 2000 was a Sunday, so column c is named after the weekday of 2 + c, and the
        // columns run Sunday to Saturday.
        const CalDate sunday(2000, 1, 2 + column);
        painter.drawText(QRectF(column * cellWidth, headerHeight, cellWidth, dowHeight),
                         Qt::AlignCenter,
                         QString::fromStdString(
                             FormatDateText("%A", sunday.Year(), sunday.Month(), sunday.Day())));
    }

    CalDate day(m_shown.Year(), m_shown.Month(), 1);
    // Walks back from the 1st by as many days as DayOfWeek() returns, so the 1st lands in that
    // column of the first row.
    for (int back = day.DayOfWeek(); back > 0; --back)
        day.PrevDay();
    const double top = headerHeight + dowHeight;
    painter.setFont(QFont(QStringLiteral("Arial"), 11));
    for (int cell = 0; cell < 42; ++cell, day.NextDay()) {
        const QRectF box((cell % 7) * cellWidth, top + (cell / 7) * cellHeight, cellWidth,
                         cellHeight);
        painter.setPen(QColor(224, 224, 224));
        painter.drawRect(box);
        // Days of the neighbouring months, which pad the 42 cells, are drawn grey.
        const bool inMonth = day.Month() == m_shown.Month();
        painter.setPen(inMonth ? QColor(40, 40, 40) : QColor(164, 164, 164));
        painter.drawText(box.adjusted(6, 4, -6, -4), Qt::AlignTop | Qt::AlignRight,
                         QString::number(day.Day()));
        // Today's frame is drawn 2 px inside the cell border, in red, whether or not today falls
        // in the shown month.
        if (day == m_today) {
            painter.setPen(QPen(QColor(255, 0, 0), 2));
            painter.drawRect(box.adjusted(2, 2, -2, -2));
        }
    }
}

} // namespace daybrook
