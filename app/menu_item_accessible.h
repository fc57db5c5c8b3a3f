#pragma once

// Menu items and menu titles as a screen reader reads them: named by the command alone
// (app/command_name.h), with the mnemonic and the shortcut given as key bindings, not as
// text. The shown captions keep the shortcut after a tab and the "(&N)".
void InstallMenuItemAccessibility();
