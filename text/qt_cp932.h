#pragma once

#include <QString>
#include <string>

// The edge where CP932 bytes meet the screen, the printer and the file system.
QString FromCp932(const std::string& bytes);
std::string ToCp932(const QString& text);
