#pragma once

#include <QString>

// Text for the terminal with its control characters escaped (\x1b), so that neither a
// file's bytes nor its name can drive the terminal or split a line.
QString Escaped(const QString& text);
