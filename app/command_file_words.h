#pragma once

#include <QtGlobal>

// The words of every command about a file it is given, UTF-8 for the terminal and shown
// through Tr(); %1 stands for the reason.
namespace command_file_words {

inline constexpr char kCannotRead[] = QT_TRANSLATE_NOOP("rendo", "ファイルを読めません: %1");
inline constexpr char kNotASet[] = QT_TRANSLATE_NOOP(
    "rendo", "問題集として読めません (1 行目が \"<<## Top ##>>\" でないか、3 行目が空です)");

}  // namespace command_file_words
