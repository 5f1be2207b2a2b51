#pragma once

#include <QIcon>

namespace daybrook {

// Daybrook's own icon in every size a desktop asks for.
QIcon AppIcon();
// The 16 x 16 picture for the tray.
QIcon TrayPicture();

} // namespace daybrook
