/*
 * Builds the window icon from bundled PNGs in eight sizes, and the tray picture from the 16-pixel
 * one.
 */
#include "gui/app/AppIcon.h"

namespace daybrook {

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/daybrook-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon TrayPicture()
{
    return QIcon(QStringLiteral(":/icons/daybrook-16.png"));
}

} // namespace daybrook
