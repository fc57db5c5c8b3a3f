#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "doc/question_file.h"
#include "text/ruby.h"

// A hundred questions of learner sentences without their readings, in CP932, written to
// path: the set that readings are guessed for.
inline void WriteReadingSet(const std::filesystem::path& path) {
  std::ifstream in(RENDO_FIXTURES "/readings/textbook_sentences.txt", std::ios::binary);
  std::stringstream sentences;
  sentences << in.rdbuf();
  std::string body = "<<## Top ##>>\r\n\xe8\xaa\xad\xe3\x81\xbf\r\nm\r\n";
  std::istringstream lines(sentences.str());
  std::string line;
  for (int question = 0; question < 100; ++question) {
    if (!std::getline(lines, line)) {
      lines.clear();
      lines.seekg(0);
      std::getline(lines, line);
    }
    body += line + " __\r\n#a#b\r\n1\r\n";
  }
  std::string cp932 = QuestionFileOf(body, 1).bytes;
  std::string bare;
  for (const ruby::Run& run : ruby::Split(cp932)) bare += run.base;
  std::ofstream(path, std::ios::binary) << bare;
}
