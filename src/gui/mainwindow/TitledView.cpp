/*
 * Paints a placeholder view pane: a light fill, the title in 18-point bold Arial and the
 * word-wrapped text below it. Activation is only recorded and does not change what is painted.
 */
#include "gui/mainwindow/TitledView.h"

#include <QPainter>

namespace daybrook {

TitledView::TitledView(const QString& title, const QString& text, QWidget* parent)
    : AppView(parent), m_title(title), m_text(text)
{
}

void TitledView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(250, 250, 252));
    QFont titleFont(QStringLiteral("Arial"), 18, QFont::Bold);
    painter.setFont(titleFont);
    painter.setPen(QColor(40, 60, 110));
    painter.drawText(QRect(16, 12, width() - 32, 40), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(QRect(16, 56, width() - 32, height() - 72), Qt::TextWordWrap, m_text);
}

} // namespace daybrook
