#pragma once

#include <QString>
#include <string>
#include <string_view>

// File names as the system holds them, bytes that are mostly UTF-8. A byte that is not
// part of a UTF-8 character (a name from a Windows zip is CP932) becomes a lone surrogate
// U+DC80..U+DCFF and back again, so that no name is lost on its way through a QString.
QString FileNameFromBytes(std::string_view bytes);
std::string BytesOfFileName(const QString& name);

// A name for the eye: each byte that is not UTF-8 written as its value (\x96).
QString ShownFileName(const QString& name);
