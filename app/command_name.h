#pragma once

#include <QString>

// What a screen reader names a menu item or a toolbar button: the command alone, without
// the shortcut written after a tab, the mnemonic's mark or its "(&N)", or the dots that
// say a dialog follows. "新規作成\tCtrl+N(&N)" is named 新規作成, "&Open...\tCtrl+O" Open.
QString CommandName(const QString& caption);
