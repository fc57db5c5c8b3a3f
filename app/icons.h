#pragma once

#include <QIcon>

// The application icon (16, 32 and 48 pixels, drawn by scripts/make-icons.sh), and the
// toolbar's 16 x 15 images, drawn here.
QIcon AppIcon();
QIcon ToolbarIcon(int commandId);
