/*
 * Has the file that QSettings reports as its own made private.
 */
#include "app/private_settings.h"

#include "history/private_file.h"
#include "text/qt_file_name.h"

void MakeSettingsPrivate(const QSettings& settings) {
  MakePrivateFile(BytesOfFileName(settings.fileName()));
}
