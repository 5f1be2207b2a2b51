// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/Sound.h"

#include "base/AppLog.h"
#include "gui/platform/SoundModule.h"
#include "platform/Paths.h"
#include "platform/WaveFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace daybrook {

namespace {
std::function<void(const QString&)>& Handler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

// The player module's function, opened on the first sound. A failed attempt is tried again at
// the next sound (the module may be installed meanwhile) and reported once.
sound_module::PlayFunction Player()
{
    static sound_module::PlayFunction play = nullptr;
    static bool reported = false;
    if (play)
        return play;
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
        // Kept open for the rest of the session: its sound may still be playing.
        void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            reason = QString::fromLocal8Bit(::dlerror());
            continue;
        }
        play = reinterpret_cast<sound_module::PlayFunction>(
            ::dlsym(module, sound_module::kPlayFunction));
        if (play)
            return play;
        reason = path + QStringLiteral(" has no player");
    }
    if (!reported) {
        reported = true;
        Log("Sound", "Sounds beep instead: " + reason.toStdString());
    }
    return nullptr;
}
} // namespace

bool SoundPlayerAvailable()
{
    return Player() != nullptr;
}

void PlaySoundFile(const QString& path)
{
    if (Handler()) {
        Handler()(path);
        return;
    }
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

void SetSoundHandler(std::function<void(const QString&)> handler)
{
    Handler() = std::move(handler);
}

} // namespace daybrook
