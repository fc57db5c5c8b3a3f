#include "text/counted_reading.h"

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr std::u32string_view kDigits = U"〇一二三四五六七八九";
constexpr std::array<std::u32string_view, 10> kDigitReadings = {
    U"ぜろ", U"いち", U"に", U"さん", U"よん", U"ご", U"ろく", U"なな", U"はち", U"きゅう"};

// Numbers up to this are read; beyond, a run of numerals is more likely a code than a count.
constexpr long kLargest = 99'999'999;

// A number as it is read: what comes before its last element, and the last element (a
// digit 1 to 9, or 10, 100, 1000, 10000; 0 for 何), on which a counter's sound changes fall.
struct ReadNumber {
  long value = 0;  // 0 for 何
  std::u32string head;
  std::u32string last;
  long lastElement = 0;
};

std::optional<long> ValueOf(std::u32string_view number) {
  if (number.empty()) return std::nullopt;
  const bool digitsOnly = number.find_first_of(U"十百千万") == std::u32string_view::npos;
  if (digitsOnly) {
    if (number.size() > 8) return std::nullopt;
    long value = 0;
    for (char32_t c : number) value = value * 10 + static_cast<long>(kDigits.find(c));
    return value;
  }
  // Positional: each of 千, 百, 十 at most once in that order within a group, a digit before
  // each or none, a group of ten thousands before 万.
  long total = 0, group = 0, digit = -1;
  long lastUnit = 100'000;
  for (char32_t c : number) {
    const std::size_t d = kDigits.find(c);
    if (d != std::u32string_view::npos) {
      if (digit >= 0 || d == 0) return std::nullopt;
      digit = static_cast<long>(d);
      continue;
    }
    const long unit = c == U'十' ? 10 : c == U'百' ? 100 : c == U'千' ? 1000 : 10000;
    if (unit == 10000) {
      group += digit > 0 ? digit : 0;
      if (total != 0 || (group == 0 && digit < 0)) return std::nullopt;
      total = (group == 0 ? 1 : group) * 10000;
      group = 0;
      lastUnit = 100'000;
    } else {
      if (unit >= lastUnit) return std::nullopt;
      group += (digit > 0 ? digit : 1) * unit;
      lastUnit = unit;
    }
    digit = -1;
  }
  return total + group + (digit > 0 ? digit : 0);
}

// The readings of the elements of a number below ten thousand, largest first.
void ElementsBelow10000(long n, std::vector<std::pair<std::u32string, long>>& out) {
  if (const long th = n / 1000; th > 0) {
    out.push_back({th == 1   ? U"せん"
                   : th == 3 ? U"さんぜん"
                   : th == 8 ? U"はっせん"
                             : std::u32string(kDigitReadings[th]) + U"せん",
                   1000});
  }
  if (const long hu = n / 100 % 10; hu > 0) {
    out.push_back({hu == 1   ? U"ひゃく"
                   : hu == 3 ? U"さんびゃく"
                   : hu == 6 ? U"ろっぴゃく"
                   : hu == 8 ? U"はっぴゃく"
                             : std::u32string(kDigitReadings[hu]) + U"ひゃく",
                   100});
  }
  if (const long te = n / 10 % 10; te > 0) {
    out.push_back({te == 1 ? U"じゅう" : std::u32string(kDigitReadings[te]) + U"じゅう", 10});
  }
  if (const long un = n % 10; un > 0) out.push_back({std::u32string(kDigitReadings[un]), un});
}

std::optional<ReadNumber> Read(std::u32string_view number) {
  if (number == U"何") return ReadNumber{0, U"", U"なん", 0};
  const std::optional<long> value = ValueOf(number);
  if (!value || *value <= 0 || *value > kLargest) return std::nullopt;
  std::vector<std::pair<std::u32string, long>> elements;
  if (const long tenThousands = *value / 10000; tenThousands > 0) {
    std::vector<std::pair<std::u32string, long>> group;
    ElementsBelow10000(tenThousands, group);
    std::u32string read;
    for (const auto& element : group) read += element.first;
    elements.push_back({read + U"まん", 10000});
  }
  ElementsBelow10000(*value % 10000, elements);
  ReadNumber read{*value, U"", elements.back().first, elements.back().second};
  for (std::size_t k = 0; k + 1 < elements.size(); ++k) read.head += elements[k].first;
  return read;
}

// How a counter's first sound changes after a number.
enum class Sound {
  kNone,  // 枚, 台: never
  kK,     // 回, 個: っ after 1, 6, 8, 10, 100
  kS,     // 冊, 歳: っ after 1, 8, 10
  kH,     // 本, 分: っ and p after 1, 6, 8, 10, 100; b or p after ん
};

struct Counter {
  std::u32string_view written;
  std::u32string_view reading;
  Sound sound;
  std::u32string_view afterN = {};   // after さん, なん, せん, まん, when it differs
  std::u32string_view afterP = {};   // after っ (h-sounds)
  std::u32string_view after4 = {};   // after よん, when it differs from afterN
  std::u32string_view lastOf4 = {};  // the reading of a last 4 before it, when not よん
  std::u32string_view lastOf7 = {};
  std::u32string_view lastOf9 = {};
};

// clang-format off
constexpr Counter kCounters[] = {
    {U"本", U"ほん", Sound::kH, U"ぼん", U"ぽん", U"ほん"},
    {U"杯", U"はい", Sound::kH, U"ばい", U"ぱい", U"はい"},
    {U"匹", U"ひき", Sound::kH, U"びき", U"ぴき", U"ひき"},
    {U"分", U"ふん", Sound::kH, U"ぷん", U"ぷん", U"ぷん"},
    {U"泊", U"はく", Sound::kH, U"ぱく", U"ぱく", U"はく"},
    {U"回", U"かい", Sound::kK},
    {U"個", U"こ", Sound::kK},
    {U"課", U"か", Sound::kK},
    {U"か月", U"かげつ", Sound::kK},
    {U"ゖ月", U"かげつ", Sound::kK},
    {U"階", U"かい", Sound::kK, U"がい"},
    {U"軒", U"けん", Sound::kK, U"げん"},
    {U"冊", U"さつ", Sound::kS},
    {U"歳", U"さい", Sound::kS},
    {U"才", U"さい", Sound::kS},
    {U"週", U"しゅう", Sound::kS},
    {U"週間", U"しゅうかん", Sound::kS},
    {U"足", U"そく", Sound::kS, U"ぞく"},
    {U"点", U"てん", Sound::kS},
    {U"枚", U"まい", Sound::kNone},
    {U"台", U"だい", Sound::kNone},
    {U"度", U"ど", Sound::kNone},
    {U"番", U"ばん", Sound::kNone},
    {U"秒", U"びょう", Sound::kNone},
    {U"倍", U"ばい", Sound::kNone},
    {U"人", U"にん", Sound::kNone, {}, {}, {}, U"よ"},
    {U"円", U"えん", Sound::kNone, {}, {}, {}, U"よ"},
    {U"年", U"ねん", Sound::kNone, {}, {}, {}, U"よ"},
    {U"時", U"じ", Sound::kNone, {}, {}, {}, U"よ", U"しち", U"く"},
    {U"時間", U"じかん", Sound::kNone, {}, {}, {}, U"よ", U"しち", U"く"},
    {U"月", U"がつ", Sound::kNone, {}, {}, {}, U"し", U"しち", U"く"},
    {U"日", U"にち", Sound::kNone, {}, {}, {}, U"よっか", U"しち", U"く"},
};

// The days of the month that have a reading of their own; 十四日 and 二十四日 take よっか
// as their last 4.
constexpr std::pair<long, std::u32string_view> kDays[] = {
    {2, U"ふつか"}, {3, U"みっか"}, {4, U"よっか"}, {5, U"いつか"}, {6, U"むいか"},
    {7, U"なのか"}, {8, U"ようか"}, {9, U"ここのか"}, {10, U"とおか"},
    {20, U"はつか"},
};
// clang-format on

bool Doubles(Sound sound, long element) {
  switch (sound) {
    case Sound::kNone:
      return false;
    case Sound::kS:
      return element == 1 || element == 8 || element == 10;
    case Sound::kK:
    case Sound::kH:
      return element == 1 || element == 6 || element == 8 || element == 10 || element == 100;
  }
  return false;
}

// いち → いっ, じゅう → じゅっ: the last element with its last sound doubled into the counter.
std::u32string Doubled(std::u32string_view last) {
  return std::u32string(last.substr(0, last.size() - 1)) + U"っ";
}

std::u32string WithCounter(const ReadNumber& n, const Counter& counter, bool afterMonth) {
  if (counter.written == U"人" && (n.value == 1 || n.value == 2)) {
    return n.value == 1 ? U"ひとり" : U"ふたり";
  }
  if (counter.written == U"日") {
    if (n.value == 1) return afterMonth ? U"ついたち" : U"いちにち";
    for (const auto& [day, reading] : kDays) {
      if (n.value == day) return std::u32string(reading);
    }
  }
  if ((counter.written == U"歳" || counter.written == U"才") && n.value == 20) return U"はたち";
  if (counter.written == U"月" && n.value > 12) return {};
  if (Doubles(counter.sound, n.lastElement)) {
    return n.head + Doubled(n.last) +
           std::u32string(counter.sound == Sound::kH ? counter.afterP : counter.reading);
  }
  std::u32string last = n.last;
  std::u32string_view reading = counter.reading;
  if (n.lastElement == 4 && !counter.lastOf4.empty()) last = counter.lastOf4;
  if (n.lastElement == 7 && !counter.lastOf7.empty()) last = counter.lastOf7;
  if (n.lastElement == 9 && !counter.lastOf9.empty()) last = counter.lastOf9;
  if (counter.written == U"日" && n.lastElement == 4) return n.head + last;  // 二十四日
  if (n.lastElement == 4 && !counter.after4.empty()) {
    reading = counter.after4;
  } else if (last.ends_with(U'ん') && !counter.afterN.empty()) {
    reading = counter.afterN;
  }
  return n.head + last + std::u32string(reading);
}

}  // namespace

bool IsNumeral(char32_t c) {
  return kDigits.find(c) != std::u32string_view::npos || c == U'十' || c == U'百' || c == U'千' ||
         c == U'万';
}

std::u32string NumberReading(std::u32string_view number) {
  if (number == U"何") return {};
  const std::optional<ReadNumber> n = Read(number);
  return n ? n->head + n->last : std::u32string();
}

std::u32string CountedReading(std::u32string_view number, std::u32string_view counter,
                              bool afterMonth) {
  const std::optional<ReadNumber> n = Read(number);
  if (!n) return {};
  for (const Counter& known : kCounters) {
    if (known.written == counter) return WithCounter(*n, known, afterMonth);
  }
  return {};
}
