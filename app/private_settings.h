#pragma once

#include <QSettings>

// The settings store writes its file, and the folders to it, with the umask's permissions
// on first writing, and keeps the permissions of a file that is there: the file is made
// first, private, so that what it holds stays the user's alone.
void MakeSettingsPrivate(const QSettings& settings);
