#include "gui/platform/Sound.h"

#include "platform/WaveFile.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace daybrook {

namespace {
std::function<void(const QString&)>& Handler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}
} // namespace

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
    // One effect for the session: a new sound replaces the one playing.
    static QSoundEffect* effect = nullptr;
    if (!effect) {
        effect = new QSoundEffect(qApp);
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [] {
            // A file that looked right but did not load; without an audio device it stays quiet.
            if (effect->status() == QSoundEffect::Error && !QMediaDevices::audioOutputs().isEmpty())
                QApplication::beep();
        });
    }
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    effect->play();
}

void SetSoundHandler(std::function<void(const QString&)> handler)
{
    Handler() = std::move(handler);
}

} // namespace daybrook
