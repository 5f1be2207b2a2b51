#include "gui/platform/Sound.h"

#include <QApplication>
#include <QFileInfo>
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

void SetSoundHandler(std::function<void(const QString&)> handler)
{
    Handler() = std::move(handler);
}

} // namespace daybrook
