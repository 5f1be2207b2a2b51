#include "gui/platform/Sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace daybrook {

namespace {
std::function<void(const QString&)> g_player;
} // namespace

void SetSoundPlayer(std::function<void(const QString&)> player)
{
    g_player = std::move(player);
}

void PlaySoundFile(const QString& path)
{
    if (g_player) {
        g_player(path);
        return;
    }
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || file.size() == 0) {
        QApplication::beep();
        return;
    }
    // One effect for the session: a new sound replaces the one playing.
    static QSoundEffect* effect = nullptr;
    if (!effect)
        effect = new QSoundEffect(qApp);
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    effect->play();
}

} // namespace daybrook
