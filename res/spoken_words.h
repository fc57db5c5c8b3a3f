#pragma once

// What the speech engine is given beside the question's own text, as CP932 bytes; the
// Japanese text stands beside each.
namespace spoken_words {

inline constexpr char kPause[] = "\x81\x41";                          // 、
inline constexpr char kBlank[] = "\x81\x41\x8b\xf3\x97\x93\x81\x41";  // 、空欄、
inline constexpr char kChoiceEnd[] = "\x81\x42";                      // 。
inline constexpr char kRight[] = "\x90\xb3\x89\xf0";                  // 正解
inline constexpr char kWrong[] = "\x95\x73\x90\xb3\x89\xf0";          // 不正解

}  // namespace spoken_words
