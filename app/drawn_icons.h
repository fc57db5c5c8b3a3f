#pragma once

#include <QIcon>

// Pictures that the project draws itself: the application icon (16, 32 and 48 pixels) and
// the toolbar's 16 x 15 images, used where the desktop's icon theme has none.
QIcon AppIcon();
QIcon ToolbarIcon(int commandId);
