#include "gui/theme/AppIcon.h"

// The pictures are built into the gui library; a static library's resources are registered
// explicitly, or the linker drops them.
static void InitIconResources()
{
    Q_INIT_RESOURCE(daybrook);
}

namespace daybrook {

QIcon AppIcon()
{
    InitIconResources();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/daybrook-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon TrayPicture()
{
    InitIconResources();
    return QIcon(QStringLiteral(":/icons/daybrook-16.png"));
}

} // namespace daybrook
