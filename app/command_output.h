#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The one file a command writes for its question files (--export, --suggest-readings): never
// one of them, never another question file, never a file that is there without force; written
// whole or not at all (print/output_file.h). Nothing when written, else why not.
std::optional<QString> WriteCommandOutput(const QString& target, const QStringList& inputs,
                                          const std::string& bytes, bool force);
