#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doc/question_file.h"
#include "media/media_files.h"

// The media files of a set as the checker looks for them.
class MediaLookup : public MediaFiles {
 public:
  // The name of a file on disk that differs from name only by the case of its letters.
  virtual std::optional<std::string> NameDifferingInCase(const std::string& name) = 0;
  // Whether the named picture or sound of the formats beside BMP and WAV decodes; nothing
  // when there is no decoder to ask.
  virtual std::optional<bool> Decodes(const std::string& name, std::string_view bytes,
                                      bool picture) = 0;
};

// What is wrong with a question file, or worth a note, found with the loader's and the
// drill's own rules.
struct Finding {
  enum class Kind {
    kUtf16,          // a UTF-16 byte-order mark
    kNotInCp932,     // a: the character, saved as UTF-8, that CP932 cannot hold
    kNotUtf8,        // a: the first byte in its line that is no UTF-8, b: its value
    kNoStartMarker,  // text: the first line
    kEmptyMediaPrefix,
    kNoEndMarker,  // a note
    kTooManyQuestions,
    kTrailingText,
    kNoBlank,
    kAnswerCount,       // a: answers, b: blanks
    kAnswerOutOfRange,  // a: the answer's place, b: its number, text: the choices' count
    kAnswersPastLimit,
    kEmptyChoice,
    kTooManyChoices,     // a: fields
    kTenByteLastChoice,  // text: the field
    kBadGrid,            // text: the grid's ten bytes
    kUnderscoresLeft,    // a: underscores, b: those left after the filling
    kNulByte,
    kReadingUnclosed,
    kReadingEmpty,
    kReadingWithoutBase,
    kStrayReadingBar,
    kLoneReadingClose,
    kNestedReading,
    kReadingBarWithoutBase,
    kBlankInReading,
    kMissingMedia,       // text: the name
    kMediaCase,          // text: the name, detail: the name on disk
    kUndrawablePicture,  // text: the name
    kUnplayableSound,    // text: the name
    kUndecodableMedia,   // text: the name
    kSkippedMedia,       // text: the name that does not decode, detail: the name used
    kHiddenMedia,        // text: the name used, detail: the name it hides
    // a note of a verbose check, text: the picture used, detail: its description's name
    kNoPictureDescription,
    kMoreFindings,  // a: those not listed, after the first kMaxFindings
  };
  int line = 0;
  Kind kind{};
  int a = 0, b = 0;
  std::string text;  // CP932 bytes from the file
  std::string detail;
  bool note = false;  // worth knowing, but not a fault
  bool operator==(const Finding&) const = default;
};

// A file's findings past this many are told as one more line that counts them.
inline constexpr int kMaxFindings = 100;

// The file as it was read: every fault of a UTF-8 file is a finding. A verbose check notes
// also what a set may well leave out: a picture's description.
std::vector<Finding> CheckQuestionFile(const QuestionFile& file, MediaLookup& media,
                                       bool verbose = false);
