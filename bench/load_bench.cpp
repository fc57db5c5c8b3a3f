// Loading a question file against reading its bytes into memory; a set saved as UTF-8
// against the same set saved as CP932.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "doc/document_manager.h"
#include "doc/file_bytes.h"
#include "doc/message_box.h"
#include "doc/question_file.h"
#include "doc/rendo_doc.h"
#include "ratio_reporter.h"

namespace {

// Just under the largest question file that is read.
constexpr std::size_t kFileSize = kMaxQuestionFileBytes - (1u << 20);

// A question file of about kFileSize bytes: a few very long lines, or very many short ones.
std::filesystem::path MakeFile(bool longLines) {
  const auto path = std::filesystem::temp_directory_path() /
                    (longLines ? "rendo-bench-long.txt" : "rendo-bench-short.txt");
  std::string body = "<<## Top ##>>\r\ntitle\r\nprefix\r\n";
  const std::string line = longLines ? std::string(kFileSize / 8, 'x') : std::string(40, 'x');
  while (body.size() < kFileSize) {
    body += line + " __\r\n";
    if (!longLines && body.size() % 7 == 0) body += "#a#b#c\r\n1\r\n";
  }
  std::ofstream(path, std::ios::binary) << body;
  return path;
}

const std::filesystem::path& File(bool longLines) {
  static const std::filesystem::path longFile = MakeFile(true);
  static const std::filesystem::path shortFile = MakeFile(false);
  return longLines ? longFile : shortFile;
}

// A set of Japanese text, kanji, kana and readings, of about kFileSize bytes in UTF-8, and
// the same set in CP932 (two thirds of the size).
std::filesystem::path MakeJapaneseFile(bool utf8) {
  const auto path = std::filesystem::temp_directory_path() /
                    (utf8 ? "rendo-bench-utf8.txt" : "rendo-bench-cp932.txt");
  std::string body = "<<## Top ##>>\r\nはじめての日本語\r\nmedia/lesson1\r\n";
  const std::string question =
      "東京《とうきょう》は 日本《にほん》の __ です。ｶﾀｶﾅ ① 〜\r\n#$首都#港#島\r\n1\r\n";
  while (body.size() + question.size() < kFileSize) body += question;
  if (!utf8) body = QuestionFileOf(body, 1).bytes;
  std::ofstream(path, std::ios::binary) << body;
  return path;
}

const std::filesystem::path& JapaneseFile(bool utf8) {
  static const std::filesystem::path utf8File = MakeJapaneseFile(true);
  static const std::filesystem::path cp932File = MakeJapaneseFile(false);
  return utf8 ? utf8File : cp932File;
}

// As the open sequence reads a question file: its bytes, turned into CP932 if need be,
// through the loader.
void LoadQuestionFile(const std::filesystem::path& path, SilentMessageBox& box) {
  auto doc = std::make_unique<CRendoDoc>(box);
  QuestionFile file = ReadQuestionFile(path, 1);
  Archive archive = Archive::ForLoading(file.bytes);
  doc->Serialize(archive);
  benchmark::DoNotOptimize(doc->m_nCount);
}

void Floor(benchmark::State& state, bool longLines) {
  for (auto _ : state) {
    FileBytes file = ReadFileBytes(File(longLines), kMaxQuestionFileBytes);
    benchmark::DoNotOptimize(file.bytes.data());
  }
}

void Load(benchmark::State& state, bool longLines) {
  SilentMessageBox box;
  for (auto _ : state) LoadQuestionFile(File(longLines), box);
}

// The same set in CP932 is the floor of its UTF-8 form.
void FloorJapanese(benchmark::State& state) {
  SilentMessageBox box;
  for (auto _ : state) LoadQuestionFile(JapaneseFile(false), box);
}

void Utf8(benchmark::State& state) {
  SilentMessageBox box;
  for (auto _ : state) LoadQuestionFile(JapaneseFile(true), box);
}

BENCHMARK_CAPTURE(Floor, long_lines, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, long_lines, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, short_lines, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, short_lines, false)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorJapanese)->Name("Floor/japanese")->Unit(benchmark::kMillisecond);
BENCHMARK(Utf8)->Name("Utf8/japanese")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  File(true);  // make every file before anything is timed
  JapaneseFile(true);
  return RunWithRatios(argc, argv);
}
