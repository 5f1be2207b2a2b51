// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/SoundPlayer.h"

#include "base/AppLog.h"
#include "platform/Paths.h"
#include "platform/WaveFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace daybrook {

sound_module::PlayFunction SoundPlayer::Player()
{
    if (m_play)
        return m_play;
    QStringList tried;
    QString reason;
    for (const QString& folder :
         {QString::fromStdString(ProgramFolder()), QCoreApplication::applicationDirPath()}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(sound_module::kFileName));
        if (tried.contains(path))
            continue;
        tried << path;
        if (!QFileInfo::exists(path)) {
            reason = path + QStringLiteral(" is missing");
            continue;
        }
        // Kept open for the rest of the session: its sound may still be playing. A second
        // player opens the same module again, which the loader counts, and finds the same
        // function.
        void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            reason = QString::fromLocal8Bit(::dlerror());
            continue;
        }
        m_play = reinterpret_cast<sound_module::PlayFunction>(
            ::dlsym(module, sound_module::kPlayFunction));
        if (m_play)
            return m_play;
        reason = path + QStringLiteral(" has no player");
    }
    if (!m_reported) {
        m_reported = true;
        Log("Sound", "Sounds beep instead: " + reason.toStdString());
    }
    return nullptr;
}

bool SoundPlayer::Available()
{
    return Player() != nullptr;
}

void SoundPlayer::Play(const QString& path)
{
    const QFileInfo file(path);
    // A file the player cannot decode would play nothing at all: the default sound instead.
    if (path.isEmpty() || !file.isFile() ||
        !IsPlayableWaveFile(file.absoluteFilePath().toStdString())) {
        QApplication::beep();
        return;
    }
    if (const sound_module::PlayFunction play = Player())
        play(file.absoluteFilePath().toUtf8().constData());
    else
        QApplication::beep();
}

} // namespace daybrook
