#pragma once

#include <QString>

// Text for the terminal with its control characters (C0, DEL, C1) escaped as \x1b, so
// that neither a file's bytes nor its name can drive the terminal or split a line.
QString Escaped(const QString& text);

// A file name, or a line that holds one, for the terminal: tabs escaped too, so that no
// name can look like two fields, and each byte that is not UTF-8 shown as its value.
QString EscapedName(const QString& name);
