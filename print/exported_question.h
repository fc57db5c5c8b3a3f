#pragma once

#include <optional>
#include <string>
#include <vector>

// A question set as it goes to a learning-management system: its texts HTML in UTF-8,
// each blank apart with its choices.

// One blank: the choices that can be written in it, and the right one.
struct ExportedBlank {
  std::vector<std::string> choices;  // HTML of each non-empty choice, in file order
  std::size_t right = 0;             // of choices
};

// A file that goes inside the question.
struct EmbeddedFile {
  std::string name;  // ASCII, one of its question's own
  std::string bytes;
};

// Why a question is left out of an export, for the report.
struct LeftOut {
  enum class Reason {
    kNoBlank,
    kBlankCount,       // a: blanks, b: answers
    kTooFewChoices,    // a: the blank
    kNoRightChoice,    // a: the blank, b: its answer
    kListening,        // GIFT holds no sounds
    kGridPicture,      // a picture grid over no BMP picture, whose size is not known
    kGridCell,         // a: the choice whose cell is not in the grid or not in the picture
    kListeningBlanks,  // a: blanks; a listening question is exported with one blank only
    kNoChoiceSound,    // a: the choice whose sound is not there
    kSeveralBlanks,    // GIFT holds one blank a question
    kFiles,            // GIFT holds no files
    kFixedOrder,       // GIFT cannot keep the choices in order
  };
  Reason reason{};
  int a = 0;
  int b = 0;
  bool operator==(const LeftOut&) const = default;
};

// A rectangle of a picture's pixels, from its top left.
struct DropZone {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ExportedQuestion {
  int number = 0;
  int line = 0;  // its first line in the file
  bool shuffled = true;
  // The HTML before, between and after the blanks: one more piece than blanks.
  std::vector<std::string> text;
  std::vector<ExportedBlank> blanks;
  std::optional<EmbeddedFile> picture;
  std::optional<EmbeddedFile> sound;
  std::optional<LeftOut> leftOut;    // why no format takes it
  std::optional<DropZone> dropZone;  // a variant of a picture grid: the right choice's cell
  // A listening question: for each choice in order, the question with that choice's sound
  // and that choice right, as the drill draws one of them each time.
  std::vector<ExportedQuestion> variants;
};

struct ExportedSet {
  std::string title;  // UTF-8
  std::vector<ExportedQuestion> questions;
};

// A question left out of a written export.
struct Omission {
  std::size_t set = 0;  // of the sets given
  int question = 0;
  int line = 0;
  LeftOut why;
};

// An export's bytes, and what it left out.
struct Export {
  std::string bytes;
  std::vector<Omission> omitted;
};
