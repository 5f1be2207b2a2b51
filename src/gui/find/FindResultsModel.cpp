// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/find/FindResultsModel.h"

#include "gui/platform/LocaleFormats.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace daybrook {

namespace {

// Empty for a match without a date. Otherwise the locale's short date, unless LocaleKeepsEnglish,
// in which case the year is padded to four digits and the month and day to two, with zeros.
QString DateText(const FindMatch& match)
{
    if (!match.HasDate())
        return {};
    if (!LocaleKeepsEnglish()) {
        const CalDate& day = match.date;
        return QLocale().toString(QDate(day.Year(), day.Month(), day.Day()), QLocale::ShortFormat);
    }
    return QStringLiteral("%1-%2-%3")
        .arg(match.date.Year(), 4, 10, QLatin1Char('0'))
        .arg(match.date.Month(), 2, 10, QLatin1Char('0'))
        .arg(match.date.Day(), 2, 10, QLatin1Char('0'));
}

// The kind of a match in the user's language.
QString KindName(FindMatch::Kind kind)
{
    // Looks up the translation of KindText's string in the "Finder" context.
    return QCoreApplication::translate("Finder", KindText(kind));
}

// The text on one line: the list shows the start of long notes.
QString OneLine(const std::string& text)
{
    QString line = QString::fromStdString(text);
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

} // namespace

// A full reset, because the whole list changes. Views lose their current row, which Search then
// sets again.
void FindResultsModel::SetMatches(std::vector<FindMatch> matches)
{
    beginResetModel();
    m_matches = std::move(matches);
    endResetModel();
}

const FindMatch* FindResultsModel::MatchAt(int row) const
{
    // An invalid index has row -1, which gives nullptr here and an empty QVariant in data.
    if (row < 0 || row >= static_cast<int>(m_matches.size()))
        return nullptr;
    return &m_matches[static_cast<std::size_t>(row)];
}

int FindResultsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: no row has children.
    return parent.isValid() ? 0 : static_cast<int>(m_matches.size());
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const
{
    const FindMatch* match = MatchAt(index.row());
    if (!match)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The display and accessible text join the three parts with two spaces, while the delegate
        // draws from the separate roles.
        return QStringLiteral("%1  %2  %3")
            .arg(DateText(*match), KindName(match->kind), OneLine(match->text));
    case DateRole:
        return DateText(*match);
    case KindRole:
        return KindName(match->kind);
    case TextRole:
        // TextRole keeps the newlines, so the highlighter's byte offsets refer to the stored text
        // itself; the delegate turns newlines into spaces as it draws.
        return QString::fromStdString(match->text);
    default:
        return {};
    }
}

} // namespace daybrook
