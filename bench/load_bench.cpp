// Loading a question file against reading its bytes into memory.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "doc/document_manager.h"
#include "doc/file_bytes.h"
#include "doc/message_box.h"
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

void Floor(benchmark::State& state, bool longLines) {
  for (auto _ : state) {
    FileBytes file = ReadFileBytes(File(longLines), kMaxQuestionFileBytes);
    benchmark::DoNotOptimize(file.bytes.data());
  }
}

void Load(benchmark::State& state, bool longLines) {
  SilentMessageBox box;
  for (auto _ : state) {
    auto doc = std::make_unique<CRendoDoc>(box);
    FileBytes file = ReadFileBytes(File(longLines), kMaxQuestionFileBytes);
    Archive archive = Archive::ForLoading(file.bytes);
    doc->Serialize(archive);
    benchmark::DoNotOptimize(doc->m_nCount);
  }
}

BENCHMARK_CAPTURE(Floor, long_lines, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, long_lines, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, short_lines, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, short_lines, false)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  File(true);  // make both files before anything is timed
  return RunWithRatios(argc, argv);
}
