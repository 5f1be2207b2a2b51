// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QToolButton;

namespace daybrook {

struct DesktopServices;

// A list of sound files with "..." to find another one and ">" to play the chosen one.
class SoundChooser : public QWidget {
    Q_OBJECT

public:
    // listTip is the list's tool tip; the buttons have their own. services find and play the
    // files.
    SoundChooser(const QString& listTip, DesktopServices& services, QWidget* parent = nullptr);

    // Fills the list with files (empty and repeated names left out), current selected and
    // added at the top when it is not among them.
    void SetFiles(const QStringList& files, const QString& current);
    QString File() const;
    QComboBox* List() const { return m_list; }

    // The sounds shipped in the program's Sounds folder, by name.
    static QStringList ShippedSounds();

private:
    void Browse();
    void Select(const QString& file);

    DesktopServices& m_services;
    QComboBox* m_list;
    QToolButton* m_browse;
    QToolButton* m_play;
};

} // namespace daybrook
