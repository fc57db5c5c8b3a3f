#include "view/question_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "doc/rendo_doc.h"
#include "media/bmp_decoder.h"
#include "media/bmp_file.h"
#include "media/picture_grid.h"
#include "media/wav_file.h"
#include "text/cp932.h"
#include "text/ruby.h"
#include "view/drill_state.h"
#include "view/media_lookup.h"
#include "view/media_names.h"
#include "view/picture_description.h"
#include "view/question_lines.h"

namespace {

using Kind = Finding::Kind;

// The lines of each question, as the loader reported them.
struct QuestionLines {
  // One file line per line of the question's text, in order; TextLines uses the count of line ends
  // before a position as the index here.
  std::vector<int> text;
  int choices = 0;
  int answer = 0;
};

// Keeps the loader's line numbers while Load runs. Text lines are entered without waiting for a
// choices line, so text that never reaches one leaves an entry past the last question, which
// CheckSet looks for.
class LineRecorder : public LoadListener {
 public:
  void OnTextLine(int question, int line) override { questions[question].text.push_back(line); }
  void OnQuestion(int question, int choicesLine, int answerLine) override {
    questions[question].choices = choicesLine;
    questions[question].answer = answerLine;
  }
  void OnDropped(int line) override { dropped = line; }
  void OnEndMarker(int line) override { endMarker = line; }

  std::map<int, QuestionLines> questions;
  int dropped = 0;
  int endMarker = 0;
};

bool HasUtf16ByteOrderMark(std::string_view bytes) {
  return bytes.starts_with("\xff\xfe") || bytes.starts_with("\xfe\xff");
}

// The count is also the number of the last line, where a missing end marker is reported.
int CountLines(std::string_view bytes) {
  LineReader reader(bytes);
  std::string_view line;
  int lines = 0;
  while (reader.ReadString(line)) ++lines;
  return lines;
}

bool IsClosingMark(char c) { return c == '.' || c == ',' || c == '?' || c == '!'; }

class FileChecker {
 public:
  FileChecker(const QuestionFile& file, MediaLookup& media, bool verbose)
      : file_(file), bytes_(file.bytes), media_(media), verbose_(verbose) {}

  std::vector<Finding> Check() {
    // A file that cannot be turned into CP932 is not read at all.
    for (const utf8::Fault& fault : file_.faults) {
      if (fault.kind == utf8::Fault::Kind::kNotInCp932) {
        Add(fault.line, Kind::kNotInCp932).a = static_cast<int>(fault.character);
        continue;
      }
      Finding& finding = Add(fault.line, Kind::kNotUtf8);
      finding.a = fault.column;
      finding.b = fault.byte;
    }
    if (!file_.faults.empty()) return findings_;
    if (HasUtf16ByteOrderMark(bytes_)) {
      Add(1, Kind::kUtf16);
      return findings_;
    }
    LineReader first(bytes_);
    std::string_view line;
    first.ReadString(line);
    if (line != kStartMarker) {
      Add(1, Kind::kNoStartMarker).text = line.substr(0, 40);
      return findings_;
    }
    Archive archive = Archive::ForLoading(bytes_);
    doc_.Load(archive, &lines_);
    CheckSet();
    for (int i = 1; i <= doc_.m_nCount; ++i) CheckQuestion(i);
    if (more_ > 0) {
      Finding& more = findings_.emplace_back();
      more.line = firstUnlisted_;
      more.kind = Kind::kMoreFindings;
      more.a = more_;
    }
    return findings_;
  }

 private:
  // Past kMaxFindings a finding is only counted: it is filled in where no one reads it.
  Finding& Add(int line, Kind kind) {
    // The reference returned is good only until the next Add, which may grow the vector or clear
    // unlisted_; callers fill in one finding before adding another.
    if (findings_.size() >= static_cast<std::size_t>(kMaxFindings)) {
      if (more_++ == 0) firstUnlisted_ = line;
      unlisted_ = Finding{};
      return unlisted_;
    }
    Finding& finding = findings_.emplace_back();
    finding.line = line;
    finding.kind = kind;
    return finding;
  }

  void CheckSet() {
    CheckNulBytes(doc_.m_strTitle, 2);
    CheckNulBytes(doc_.m_strMediaPrefix, 3);
    if (doc_.m_strMediaPrefix.empty()) Add(3, Kind::kEmptyMediaPrefix);
    if (const int extra = FirstQuestionPast(lines_.dropped); extra != 0) {
      Add(extra, Kind::kTooManyQuestions);
    }
    const auto gathering = lines_.questions.find(doc_.m_nCount + 1);
    if (gathering != lines_.questions.end()) {
      for (int line : gathering->second.text) {
        if (line != lines_.endMarker) {
          Add(line, Kind::kTrailingText);
          break;
        }
      }
    }
    if (lines_.endMarker == 0 && lines_.dropped == 0) {
      Add(CountLines(bytes_), Kind::kNoEndMarker).note = true;
    }
  }

  // The loader stops at whatever line follows the 100th question; only a 101st question
  // (a choices line before the end marker) is more than it reads. Its first line, or 0.
  int FirstQuestionPast(int dropped) const {
    if (dropped == 0) return 0;
    LineReader reader(bytes_);
    std::string_view line;
    int start = 0;
    for (int number = 1; reader.ReadString(line); ++number) {
      // If 500 is the dropped line and starts with a slash, 501 is text and 502 starts with #, the
      // result is 501. With the end marker at 502 it is 0.
      if (number < dropped || line.starts_with('/')) continue;
      if (line == kEndMarker) return 0;
      if (start == 0) start = number;
      if (line.starts_with('#')) return start;
    }
    return 0;
  }

  void CheckQuestion(int i) {
    const QuestionLines& at = lines_.questions[i];
    const int textLine = at.text.empty() ? at.choices : at.text.front();
    const std::string& text = doc_.m_strQuestion[i];
    const int blanks = CheckBlanks(text, at);
    CheckReadings(text, at);
    CheckNulBytesInText(text, at);
    if (blanks == 0) Add(textLine, Kind::kNoBlank);
    CheckNulBytes(doc_.m_strChoices[i], at.choices);
    CheckNulBytes(doc_.m_strAnswers[i], at.answer);
    const ChoicesLine choices = SplitChoicesLine(doc_.m_strChoices[i]);
    CheckChoiceFields(doc_.m_strChoices[i], choices, at.choices);
    CheckAnswers(doc_.m_strAnswers[i], choices, blanks, at.answer);
    if (!doc_.m_strMediaPrefix.empty()) CheckMedia(i, choices, at.choices);
  }

  // Counts the blanks and reports those whose filling leaves underscores behind.
  int CheckBlanks(const std::string& text, const QuestionLines& at) {
    const TextLines lines(text, at);
    int blanks = 0;
    for (std::size_t start = cp932::Find(text, " __"); start != cp932::npos;) {
      ++blanks;
      std::size_t underscores = 0;
      while (start + 1 + underscores < text.size() && text[start + 1 + underscores] == '_') {
        ++underscores;
      }
      // The byte after the underscores. The next search starts here, not past it, because this
      // byte may be the space that opens another blank: " __ __ " holds two.
      const std::size_t closing = start + 1 + underscores;
      const char close = closing < text.size() ? text[closing] : '\0';
      const bool whole = close == ' ' || underscores == 2 ||
                         (IsClosingMark(close) && underscores >= 3 && underscores <= 15);
      // The blank " ____x" has four underscores and no accepted end, so it is reported with a = 4
      // and b = 2.
      if (!whole) {
        Finding& finding = Add(lines.Of(start), Kind::kUnderscoresLeft);
        finding.a = static_cast<int>(underscores);
        finding.b = static_cast<int>(underscores) - 2;
      }
      start = cp932::Find(text, " __", closing);
    }
    return blanks;
  }

  // Reading marks that make no reading are shown as written: worth telling the writer.
  void CheckReadings(const std::string& text, const QuestionLines& at) {
    const TextLines lines(text, at);
    for (const ruby::Fault& fault : ruby::Faults(text)) {
      Add(lines.Of(fault.position), ReadingKind(fault.kind));
    }
  }

  // A NUL byte is no character, and shows as none: once for each line that holds one.
  void CheckNulBytesInText(const std::string& text, const QuestionLines& at) {
    const TextLines lines(text, at);
    int told = 0;
    for (std::size_t nul = text.find('\0'); nul != std::string::npos;
         nul = text.find('\0', nul + 1)) {
      const int line = lines.Of(nul);
      if (line != told) Add(line, Kind::kNulByte);
      told = line;
    }
  }
  void CheckNulBytes(std::string_view line, int lineNumber) {
    if (line.find('\0') != std::string_view::npos) Add(lineNumber, Kind::kNulByte);
  }

  static Kind ReadingKind(ruby::Fault::Kind kind) {
    switch (kind) {
      case ruby::Fault::Kind::kUnclosed:
        return Kind::kReadingUnclosed;
      case ruby::Fault::Kind::kEmpty:
        return Kind::kReadingEmpty;
      case ruby::Fault::Kind::kNoBase:
        return Kind::kReadingWithoutBase;
      case ruby::Fault::Kind::kStrayBar:
        return Kind::kStrayReadingBar;
      case ruby::Fault::Kind::kLoneClose:
        return Kind::kLoneReadingClose;
      case ruby::Fault::Kind::kNested:
        return Kind::kNestedReading;
      case ruby::Fault::Kind::kBarNoBase:
        return Kind::kReadingBarWithoutBase;
      case ruby::Fault::Kind::kBlank:
        break;
    }
    return Kind::kBlankInReading;
  }

  // The file's line numbers of a question's text, by byte position: its line ends found
  // once, so that many findings on a long line cost no more than the line.
  class TextLines {
   public:
    TextLines(const std::string& text, const QuestionLines& at) : at_(at) {
      for (std::size_t end = cp932::Find(text, "\r\n"); end != cp932::npos;
           end = cp932::Find(text, "\r\n", end + 2)) {
        ends_.push_back(end);
      }
    }
    int Of(std::size_t position) const {
      // Counts the line ends before position. With ends at 10 and 25, position 12 gives index 1,
      // the second text line; past the recorded lines the choices line stands in.
      const auto line = static_cast<std::size_t>(
          std::lower_bound(ends_.begin(), ends_.end(), position) - ends_.begin());
      return line < at_.text.size() ? at_.text[line] : at_.choices;
    }

   private:
    // A reference into the recorder's map, whose entries keep their place when others are added.
    const QuestionLines& at_;
    std::vector<std::size_t> ends_;
  };

  void CheckChoiceFields(std::string_view line, const ChoicesLine& choices, int lineNumber) {
    std::string_view rest = line.substr(choices.mode == ChoiceMode::kShuffled ? 1 : 2);
    int fields = 1;
    bool empty = rest.empty();
    for (std::size_t hash = cp932::Find(rest, "#"); hash != cp932::npos;
         hash = cp932::Find(rest, "#")) {
      // An empty field shows as a # at the start of what is left or one at its very end. Unlike
      // SplitChoicesLine, the loop goes on past empty fields and past kChoiceButtons, so a##b
      // counts as three fields.
      empty = empty || hash == 0 || hash + 1 == rest.size();
      ++fields;
      rest.remove_prefix(hash + 1);
    }
    if (empty) Add(lineNumber, Kind::kEmptyChoice);
    if (fields > kChoiceButtons) Add(lineNumber, Kind::kTooManyChoices).a = fields;
    if (!choices.gridSpec.empty()) CheckGrid(choices.gridSpec, lineNumber);
  }

  // A listening question's ten-byte last field is taken as a grid: it should read as one.
  void CheckGrid(const std::string& gridText, int lineNumber) {
    bool digits = true;
    for (char c : gridText) digits = digits && c >= '0' && c <= '9';
    if (!digits) {
      Add(lineNumber, Kind::kTenByteLastChoice).text = gridText;
      return;
    }
    const PictureGrid grid = ReadPictureGrid(gridText);
    if (grid.count == 0 || grid.columns == 0 || grid.width == 0 || grid.height == 0) {
      Add(lineNumber, Kind::kBadGrid).text = gridText;
    }
  }

  void CheckAnswers(const std::string& line, const ChoicesLine& choices, int blanks,
                    int lineNumber) {
    int key[kBlankTableSize] = {};
    const int read = ReadAnswerLine(line, key);
    int answers = 1;
    // Stops at an empty field as ReadAnswerLine does, but without its limit: 2,1,3 gives 3, and
    // 1,,3 gives 2.
    for (std::size_t comma = cp932::Find(line, ","), from = 0; comma != cp932::npos && comma > from;
         from = comma + 1, comma = cp932::Find(line, ",", from)) {
      ++answers;
    }
    if (answers != blanks) {
      Finding& finding = Add(lineNumber, Kind::kAnswerCount);
      finding.a = answers;
      finding.b = blanks;
    }
    // The drill keeps 15 answers, so a 16th blank is never filled.
    if (answers > kMaxAnswers && blanks > kMaxAnswers) Add(lineNumber, Kind::kAnswersPastLimit);
    for (int m = 1; m <= read; ++m) {
      // ShowQuestion puts the drawn choice in place of this answer, so its number is not held to
      // the range.
      if (choices.mode == ChoiceMode::kListening && m == 1) continue;  // the drawn choice
      if (key[m] >= 1 && key[m] <= choices.count) continue;
      Finding& finding = Add(lineNumber, Kind::kAnswerOutOfRange);
      finding.a = m;
      finding.b = key[m];
      finding.text = std::to_string(choices.count);
    }
  }

  void CheckMedia(int i, const ChoicesLine& choices, int lineNumber) {
    const std::string& prefix = doc_.m_strMediaPrefix;
    CheckFile(MediaName(prefix, "_%.2d.bmp", i), lineNumber, false);
    // A set, because the choices and the grid number the same sounds: three choices and a grid of
    // four need sounds 1 to 4, each checked once.
    std::set<int> sounds;
    if (choices.mode == ChoiceMode::kListening) {
      for (int c = 1; c <= choices.count; ++c) sounds.insert(c);
      if (!choices.gridSpec.empty()) {
        for (int c = 1; c <= ReadPictureGrid(choices.gridSpec).count; ++c) sounds.insert(c);
      }
    } else {
      CheckFile(MediaName(prefix, "_%.2d.wav", i), lineNumber, false);
    }
    for (int c : sounds) CheckFile(MediaName(prefix, "_%.2d-%.2d.wav", i, c), lineNumber, true);
  }

  // A file that is there must be usable, and hide no other format of the same stem; one
  // that is needed must be there in some format. A file of the other formats that does not
  // decode counts as missing: the next one is used.
  void CheckFile(const std::string& name, int lineNumber, bool needed) {
    std::vector<std::string> present, broken;
    for (const std::string& candidate : MediaCandidates(name)) {
      if (media_.CanOpen(candidate)) present.push_back(candidate);
    }
    std::optional<std::string> used;
    for (const std::string& file : present) {
      if (used) {
        Finding& finding = Add(lineNumber, Kind::kHiddenMedia);
        finding.text = *used;
        finding.detail = file;
      } else if (Usable(file, IsBmpName(name), lineNumber)) {
        used = file;
      } else {
        broken.push_back(file);
      }
    }
    for (const std::string& file : broken) {
      Finding& finding = Add(lineNumber, used ? Kind::kSkippedMedia : Kind::kUndecodableMedia);
      finding.text = file;
      finding.detail = used.value_or("");
    }
    if (verbose_ && used && IsBmpName(name)) CheckDescription(*used, lineNumber);
    if (!present.empty()) return;
    if (const std::optional<std::string> onDisk = media_.NameDifferingInCase(name)) {
      Finding& finding = Add(lineNumber, Kind::kMediaCase);
      finding.text = name;
      finding.detail = *onDisk;
    } else if (needed) {
      Add(lineNumber, Kind::kMissingMedia).text = name;
    }
  }

  // A picture that a learner who cannot see it is told nothing of but that it is there.
  void CheckDescription(const std::string& picture, int lineNumber) {
    if (ReadPictureDescription(media_, picture)) return;
    Finding& finding = Add(lineNumber, Kind::kNoPictureDescription);
    finding.text = picture;
    finding.detail = DescriptionCandidates(picture).front();
    finding.note = true;
  }

  // The system's own formats by its own readers: a file of them that is there is used, and
  // reported when it is unusable. The others by the platform's decoders; where none can
  // tell, the file is taken as it is.
  bool Usable(const std::string& file, bool picture, int lineNumber) {
    const std::optional<std::string> bytes =
        media_.Read(file, picture ? kMaxBmpFileBytes : kMaxSoundFileBytes);
    // Returning true after the report keeps the file as the used one, so CheckFile does not also
    // call it undecodable, and later formats count as hidden.
    if (IsBmpName(file) || IsWavName(file)) {
      const bool usable = bytes && (picture ? Drawable(*bytes) : PrepareWav(*bytes).has_value());
      if (!usable) {
        Add(lineNumber, picture ? Kind::kUndrawablePicture : Kind::kUnplayableSound).text = file;
      }
      return true;
    }
    // Nothing read means not usable; no answer from a decoder means usable.
    return bytes && media_.Decodes(file, *bytes, picture).value_or(true);
  }

  static bool Drawable(const std::string& bytes) {
    const std::optional<BmpFile> file = ReadBmpFile(bytes);
    return file && DecodeBmp(file->info, file->bits).has_value();
  }

  const QuestionFile& file_;
  std::string_view bytes_;
  MediaLookup& media_;
  bool verbose_;
  // Declared before doc_, which is constructed with it.
  SilentMessageBox box_;
  CRendoDoc doc_{box_};
  LineRecorder lines_;
  std::vector<Finding> findings_;
  Finding unlisted_;
  int more_ = 0;
  int firstUnlisted_ = 0;
};

}  // namespace

std::vector<Finding> CheckQuestionFile(const QuestionFile& file, MediaLookup& media, bool verbose) {
  return FileChecker(file, media, verbose).Check();
}
