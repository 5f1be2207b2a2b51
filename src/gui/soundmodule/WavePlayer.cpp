// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// The module that plays reminder and alert sounds (see gui/platform/SoundModule.h).
#include "gui/platform/SoundModule.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void daybrook_play_wave(const char* path)
{
    // One effect for the session, kept by the application: a new sound replaces the one playing.
    const QString name = QStringLiteral("daybrookSound");
    QSoundEffect* effect = qApp->findChild<QSoundEffect*>(name, Qt::FindDirectChildrenOnly);
    if (!effect) {
        effect = new QSoundEffect(qApp);
        effect->setObjectName(name);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            // A file that looked right but did not load; without an audio device it stays quiet.
            if (effect->status() == QSoundEffect::Error && !QMediaDevices::audioOutputs().isEmpty())
                QApplication::beep();
        });
    }
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    effect->play();
}

// Checked by the compiler against what the program looks up.
[[maybe_unused]] static const daybrook::sound_module::PlayFunction kPlayChecked =
    daybrook_play_wave;
