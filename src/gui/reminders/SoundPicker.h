// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace daybrook {

struct DesktopServices;
class SettingsStore;

// The sound row of the reminder dialogs: an editable list of the recently used sounds, "..." to
// browse for a file and ">" to hear it.
class SoundPicker : public QWidget {
    Q_OBJECT

public:
    SoundPicker(SettingsStore& settings, DesktopServices& services, QWidget* parent = nullptr);

    QString Sound() const;
    void SetSound(const QString& path);
    // Puts the sound at the front of the recently used sounds.
    void Remember() const;

    static constexpr int kMaxChars = 255;

private:
    void Browse();

    SettingsStore& m_settings;
    DesktopServices& m_services;
    QComboBox* m_sound;
    QPushButton* m_browse;
    QPushButton* m_play;
};

} // namespace daybrook
