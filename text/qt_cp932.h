#pragma once

#include <QString>
#include <string>

#include "text/cp932_text.h"

// The edge where CP932 bytes meet the screen, the printer and the file system, through the
// code page's one table (text/cp932_text.h).
QString FromCp932(Cp932 bytes);
std::string ToCp932(const QString& text);
