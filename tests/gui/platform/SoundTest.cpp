// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "gui/platform/SoundPlayer.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QUrl>
#include <gtest/gtest.h>

namespace daybrook {
namespace {

QList<QObject*> SoundEffects()
{
    QList<QObject*> effects;
    for (QObject* child : qApp->findChildren<QObject*>()) {
        if (qstrcmp(child->metaObject()->className(), "QSoundEffect") == 0)
            effects << child;
    }
    return effects;
}

TEST(SoundPlayerTest, PlaysWavesThroughThePlayerBesideTheProgram)
{
    struct FolderRestored {
        ~FolderRestored() { SetProgramFolder(""); }
    } restored;
    SetProgramFolder(DAYBROOK_PROGRAM_DIR);
    SoundPlayer player;
    ASSERT_TRUE(player.Available());

    // The shipped sounds are 16-bit PCM; one effect plays them all in turn.
    for (const char* name : {"chimes.wav", "siren.wav"}) {
        const QString path = QStringLiteral(DAYBROOK_PROGRAM_DIR "/Sounds/") + QLatin1String(name);
        player.Play(path);
        const QList<QObject*> effects = SoundEffects();
        ASSERT_EQ(effects.size(), 1) << name;
        EXPECT_EQ(effects.front()->property("source").toUrl().toLocalFile(), path);
    }
}

} // namespace
} // namespace daybrook
