// Every terminal command over the same hostile names and encodings: each takes a file's
// name as its bytes, reads a UTF-8 copy of a set as the set itself, and shows the name
// escaped and whole, "%1" and all.
#include <cerrno>
#include <cstring>

#include "child_process.h"
#include "history/answer_recorder.h"
#include "history/history_writer.h"
#include "history/local_day.h"
#include "history/question_identity.h"
#include "pdf_words.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;

namespace {

// Two questions; in UTF-8 here, so that its copies differ from the CP932 original in
// every Japanese byte.
const std::string kSet =
    "<<## Top ##>>\n漢字\nset\n"
    "山 __ 川\n#やま#かわ\n1\n"
    "木 __\n#き#ひ\n2\n"
    "<<## End ##>>\n";
const std::string kCp932Set = ToCp932(QString::fromStdString(kSet));
const std::string kMark = "\xef\xbb\xbf";

enum class Kind {
  kSet,      // a set, in one encoding or another
  kMissing,  // nothing there
  kUnheld,   // UTF-8 with a character that CP932 cannot hold, on line 4
};

struct HostileFile {
  std::string name;   // its bytes
  std::string shown;  // as the terminal shows it
  Kind kind;
  std::string bytes;   // what is in it
  std::string readAs;  // the encoding as --check --verbose names it
};

std::vector<HostileFile> Files() {
  const std::string cp932Name = "\x96\xe2\x91\xe8";  // 問題 as a Windows zip gives it
  return {
      {"set.txt", "set.txt", Kind::kSet, kCp932Set, "Shift-JIS (CP932)"},
      {"%1 %2.txt", "%1 %2.txt", Kind::kSet, kCp932Set, "Shift-JIS (CP932)"},
      {cp932Name + ".txt", "\\x96\\xe2\\x91\\xe8.txt", Kind::kSet, kCp932Set, "Shift-JIS (CP932)"},
      {"tab\tand\x1b[2J.txt", "tab\\x09and\\x1b[2J.txt", Kind::kSet, kCp932Set,
       "Shift-JIS (CP932)"},
      {"utf8 %1.txt", "utf8 %1.txt", Kind::kSet, kSet, "UTF-8"},
      {"bom %6.txt", "bom %6.txt", Kind::kSet, kMark + kSet, "UTF-8 (BOM)"},
      {cp932Name + " bom.txt", "\\x96\\xe2\\x91\\xe8 bom.txt", Kind::kSet, kMark + kSet,
       "UTF-8 (BOM)"},
      {"missing %1.txt", "missing %1.txt", Kind::kMissing, "", ""},
      {cp932Name + ".missing", "\\x96\\xe2\\x91\\xe8.missing", Kind::kMissing, "", ""},
      {"emoji %2.txt", "emoji %2.txt", Kind::kUnheld,
       "<<## Top ##>>\nT\nset\n\xf0\x9f\x98\x80 __\n#a#b\n1\n", "UTF-8"},
  };
}

struct Outcome {
  int code;
  std::string out, err;
};

std::string Tomorrow() {
  const CalendarDate date = DateOfDay(LocalDay(NowMilliseconds()) + 1);
  return QStringLiteral("%1-%2-%3")
      .arg(date.year)
      .arg(date.month, 2, 10, QLatin1Char('0'))
      .arg(date.day, 2, 10, QLatin1Char('0'))
      .toStdString();
}

// What a command says of a file it could not use, on err, as --progress and --worksheet do.
Outcome Refused(const HostileFile& file) {
  if (file.kind == Kind::kMissing) {
    return {2, "", file.shown + ": ファイルを読めません: " + std::strerror(ENOENT) + "\n"};
  }
  return {1, "",
          file.shown +
              ": 4 行目の「\xf0\x9f\x98\x80」(U+1F600)は Shift-JIS "
              "で表せないため、このファイルは読めません\n"};
}

Outcome Checked(const HostileFile& file) {
  const std::string readAs = file.shown + ": " + file.readAs + " として読みました\n";
  switch (file.kind) {
    case Kind::kSet:
      return {0, readAs, ""};
    case Kind::kMissing:
      return {2, Refused(file).err, ""};  // on out, with the findings
    case Kind::kUnheld:
      break;
  }
  return {1,
          readAs + file.shown +
              ":4: 「\xf0\x9f\x98\x80」(U+1F600)は Shift-JIS "
              "で表せないため、このファイルは読めません\n",
          ""};
}

// The first question answered right two days ago: due tomorrow, the second due now.
Outcome Progress(const HostileFile& file) {
  if (file.kind != Kind::kSet) return Refused(file);
  return {0,
          file.shown + ": 2 問、解答済み 1 問、復習 1 問、次回 " + Tomorrow() +
              "、7 日間の初回正答率 100% (1/1)\n",
          ""};
}

Outcome Worksheet(const HostileFile& file) {
  if (file.kind != Kind::kSet) return Refused(file);
  const std::string stem = file.shown.substr(0, file.shown.size() - 4);
  return {0, file.shown + " -> " + stem + ".pdf (2 pages)\n", ""};
}

struct Command {
  std::vector<std::string> options;
  Outcome (*expected)(const HostileFile& file);
};

const Command kCommands[] = {
    {{"--check", "--verbose"}, Checked},
    {{"--progress"}, Progress},
    {{"--worksheet"}, Worksheet},
};

class CommandFilesTest : public UiTest {
 protected:
  // In the test's folder, with a history and a runtime folder of its own.
  ChildOptions InFolder() const {
    ChildOptions options;
    options.folder = folder.path();
    options.set = {{"XDG_RUNTIME_DIR", runtime.path().string()},
                   {"XDG_DATA_HOME", (folder.path() / "data").string()}};
    return options;
  }

  // The set drilled as its CP932 original: its first question right, two days ago.
  void RecordTheDrill() {
    HistoryWriter writer(folder.path() / "data" / "rendo" / "history.sqlite", nullptr);
    AnswerRecord answer;
    answer.question = QuestionIdentity(ToCp932(QStringLiteral("山 __ 川\r\n")),
                                       ToCp932(QStringLiteral("#やま#かわ")), "1");
    answer.answeredAt = NowMilliseconds() - 2 * 86400000;
    answer.firstTry = true;
    writer.Record(answer);
  }

  // The words of a PDF in the folder, read from a copy under a plain name, as a name that
  // is not UTF-8 does not reach pdftotext whole.
  std::vector<QString> PdfTexts(const std::string& name) const {
    const fs::path copy = runtime.path() / "words.pdf";
    fs::copy_file(folder.path() / name, copy, fs::copy_options::overwrite_existing);
    std::vector<QString> texts;
    for (const Word& word : PdfWords(QString::fromStdString(copy.string()))) {
      texts.push_back(word.text);
    }
    return texts;
  }

  TemporaryFolder runtime;
};

TEST_F(CommandFilesTest, EveryCommandTakesEveryFileTheSameWay) {
  for (const HostileFile& file : Files()) {
    if (file.kind != Kind::kMissing) WriteFile(folder.path() / file.name, file.bytes);
  }
  RecordTheDrill();
  for (const Command& command : kCommands) {
    for (const HostileFile& file : Files()) {
      std::vector<std::string> arguments{RENDO_BINARY};
      arguments.insert(arguments.end(), command.options.begin(), command.options.end());
      arguments.insert(arguments.end(), {"--", file.name});
      ChildProcess run(arguments, InFolder());
      Outcome expected = command.expected(file);
      if (command.options.front() == "--check") expected.out += SpeechNote().toStdString();
      const std::string what = command.options.front() + " " + file.shown;
      EXPECT_EQ(run.ExitCode(), expected.code) << what << ": " << run.Err();
      EXPECT_EQ(run.Out(), expected.out) << what;
      EXPECT_EQ(run.Err(), expected.err) << what;
    }
  }
  // Each worksheet holds the set's own words, whatever the file's encoding.
  const std::vector<QString> original = PdfTexts("set.pdf");
  ASSERT_GT(original.size(), 4u);
  for (const HostileFile& file : Files()) {
    if (file.kind != Kind::kSet) continue;
    EXPECT_EQ(PdfTexts(file.name.substr(0, file.name.size() - 4) + ".pdf"), original) << file.shown;
  }
}

}  // namespace
