#pragma once

#include <string>
#include <string_view>

// How a number written in kanji is read, alone (二十 にじゅう) or with the counter after it,
// with the sound changes the counter makes: 三本 さんぼん, 六分 ろっぷん, 二人 ふたり,
// 二十日 はつか. A number is kanji numerals (一 to 九 and 〇, with 十, 百, 千 and 万 between
// them, or digits alone as in 二〇二六) or 何 alone; a counter is written as the text has it,
// katakana as hiragana (ヶ as ゖ). The readings are hiragana; empty when the number is not one
// it reads or the counter not one it knows.

bool IsNumeral(char32_t c);
std::u32string NumberReading(std::u32string_view number);
// afterMonth: the number follows a month (四月一日), where 一日 is the first of the month.
std::u32string CountedReading(std::u32string_view number, std::u32string_view counter,
                              bool afterMonth);
