#include "view/question_export.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "media/bmp_decoder.h"
#include "media/bmp_file.h"
#include "media/picture_format.h"
#include "media/picture_grid.h"
#include "media/wav_file.h"
#include "print/question_html.h"
#include "text/cp932_text.h"
#include "view/blank_filling.h"
#include "view/media_lookup.h"
#include "view/media_names.h"
#include "view/question_lines.h"

namespace {

bool XmlAllows(unsigned char byte) { return byte >= 0x20 || byte == '\t'; }

// A CP932 byte below 0x20 is a character of its own: no lead or trail byte is.
bool HoldsOnlyXml(std::string_view bytes) {
  for (const char c : bytes) {
    if (!XmlAllows(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The question's text without the CR LF that ends its last line.
std::string_view TextOf(const std::string& text) {
  std::string_view view = text;
  if (view.ends_with("\r\n")) view.remove_suffix(2);
  return view;
}

// The underscores of each blank, found as the drill fills them, one after another.
std::vector<Cut> BlanksOf(std::string_view text) {
  std::vector<Cut> cuts;
  std::size_t from = 0;
  while (const std::optional<Blank> blank = FirstBlank(text.substr(from))) {
    const std::size_t begin = from + blank->start + 1;
    cuts.push_back({begin, begin + blank->length});
    from = begin + blank->length;
  }
  return cuts;
}

std::string LowerExtension(const std::string& name) {
  std::string extension = name.substr(name.rfind('.'));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// A question's picture, and its size when it was a BMP: the other formats go as they are.
struct QuestionPicture {
  std::optional<EmbeddedFile> file;
  int width = 0;
  int height = 0;
};

QuestionPicture PictureOf(const CRendoDoc& doc, int i, MediaFiles& files, PngEncoder& png) {
  const std::optional<std::string> name =
      FindMediaFile(files, MediaName(doc.m_strMediaPrefix, "_%.2d.bmp", i));
  if (!name) return {};
  const std::optional<std::string> bytes = files.Read(*name, kMaxBmpFileBytes);
  if (!bytes) return {};
  const std::string stem = MediaName("picture", "_%.2d", i);
  if (!IsBmpName(*name)) {
    // Browsers show the other formats as they are; a file of another content is no picture.
    const std::optional<PictureFormat> format = PictureFormatOfName(*name);
    if (!format || !HoldsPictureFormat(*bytes, *format)) return {};
    return {EmbeddedFile{stem + LowerExtension(*name), *bytes}};
  }
  const std::optional<BmpFile> bmp = ReadBmpFile(*bytes);
  if (!bmp) return {};
  const std::optional<Picture> picture = DecodeBmp(bmp->info, bmp->bits);
  if (!picture) return {};
  std::optional<std::string> encoded = png.Encode(*picture);
  if (!encoded) return {};
  return {EmbeddedFile{stem + ".png", std::move(*encoded)}, picture->width, picture->height};
}

// Where a choice's cell lies in the picture, as a press on the drill's picture finds it.
std::optional<DropZone> CellOf(const PictureGrid& grid, int choice,
                               const QuestionPicture& picture) {
  const std::optional<GridRect> cell = GridCellRect(grid, choice);
  if (!cell || cell->x + cell->width > picture.width || cell->y + cell->height > picture.height) {
    return std::nullopt;
  }
  return DropZone{cell->x, cell->y, cell->width, cell->height};
}

// The sound of a media name, embedded under stem and the extension found.
std::optional<EmbeddedFile> SoundOf(const std::string& mediaName, const std::string& stem,
                                    MediaFiles& files) {
  const std::optional<std::string> name = FindMediaFile(files, mediaName);
  if (!name) return std::nullopt;
  std::optional<std::string> bytes = files.Read(*name, kMaxSoundFileBytes);
  // A WAV that the drill would not play is not handed on either.
  if (!bytes || (IsWavName(*name) && !PrepareWav(*bytes))) return std::nullopt;
  return EmbeddedFile{stem + LowerExtension(*name), std::move(*bytes)};
}

// The blanks with their choices, or why the question has none that a quiz can grade.
std::optional<LeftOut> ReadBlanks(const ChoicesLine& line, const std::string& answers,
                                  std::size_t blankCount, std::vector<ExportedBlank>& blanks) {
  if (blankCount == 0) return LeftOut{LeftOut::Reason::kNoBlank};
  int key[kBlankTableSize] = {};
  const int answerCount = ReadAnswerLine(answers, key);
  if (static_cast<std::size_t>(answerCount) != blankCount) {
    return LeftOut{LeftOut::Reason::kBlankCount, static_cast<int>(blankCount), answerCount};
  }
  // An empty piece is no choice that a learner could pick.
  ExportedBlank choices;
  std::size_t indexOf[kChoiceButtons + 1] = {};
  for (int c = 1; c <= line.count; ++c) {
    if (line.choice[c].empty()) continue;
    indexOf[c] = choices.choices.size() + 1;
    choices.choices.push_back(Html(line.choice[c]));
  }
  for (int m = 1; m <= answerCount; ++m) {
    if (choices.choices.size() < 2) return LeftOut{LeftOut::Reason::kTooFewChoices, m};
    if (key[m] < 1 || key[m] > line.count || indexOf[key[m]] == 0) {
      return LeftOut{LeftOut::Reason::kNoRightChoice, m, key[m]};
    }
    choices.right = indexOf[key[m]] - 1;
    blanks.push_back(choices);
  }
  return std::nullopt;
}

// The drill plays the sound of a choice drawn at random and takes that choice as the
// blank's answer: one variant for each choice, with its cell where a picture grid shows
// the choices, or why the question cannot be exported.
std::optional<LeftOut> ReadVariants(const CRendoDoc& doc, const ChoicesLine& line,
                                    std::string_view shown, const std::vector<Cut>& cuts,
                                    MediaFiles& files, PngEncoder& png,
                                    ExportedQuestion& question) {
  if (cuts.empty()) return LeftOut{LeftOut::Reason::kNoBlank};
  if (cuts.size() > 1) {
    return LeftOut{LeftOut::Reason::kListeningBlanks, static_cast<int>(cuts.size())};
  }
  ExportedBlank blank;
  for (int c = 1; c <= line.count; ++c) {
    if (!line.choice[c].empty()) blank.choices.push_back(Html(line.choice[c]));
  }
  if (blank.choices.size() < 2) return LeftOut{LeftOut::Reason::kTooFewChoices, 1};
  for (int c = 1; c <= line.count; ++c) {
    if (line.choice[c].empty()) return LeftOut{LeftOut::Reason::kNoRightChoice, 1, c};
  }
  const int i = question.number;
  ExportedQuestion variant;
  variant.number = i;
  variant.line = question.line;
  variant.shuffled = false;
  variant.text = HtmlPieces(shown, cuts);
  const QuestionPicture picture = PictureOf(doc, i, files, png);
  variant.picture = picture.file;
  const bool grid = !line.gridSpec.empty();
  if (grid && picture.width == 0) return LeftOut{LeftOut::Reason::kGridPicture};
  for (int c = 1; c <= line.count; ++c) {
    if (grid) {
      variant.dropZone = CellOf(ReadPictureGrid(line.gridSpec), c, picture);
      if (!variant.dropZone) return LeftOut{LeftOut::Reason::kGridCell, c};
    }
    variant.sound = SoundOf(MediaName(doc.m_strMediaPrefix, "_%.2d-%.2d.wav", i, c),
                            MediaName("sound", "_%.2d-%.2d", i, c), files);
    if (!variant.sound) return LeftOut{LeftOut::Reason::kNoChoiceSound, c};
    blank.right = static_cast<std::size_t>(c - 1);
    variant.blanks = {blank};
    question.variants.push_back(variant);
  }
  return std::nullopt;
}

ExportedQuestion ExportQuestion(const CRendoDoc& doc, int i, const QuestionLineNumbers& lines,
                                MediaFiles& files, PngEncoder& png) {
  ExportedQuestion question;
  question.number = i;
  question.line = lines.First();
  std::string text, choices, answers;
  doc.GetQuestion(text, choices, answers, i);
  const ChoicesLine line = SplitChoicesLine(choices);
  question.shuffled = line.mode == ChoiceMode::kShuffled;
  const std::string_view shown = TextOf(text);
  const std::vector<Cut> cuts = BlanksOf(shown);
  if (line.mode == ChoiceMode::kListening) {
    question.leftOut = ReadVariants(doc, line, shown, cuts, files, png, question);
    if (question.leftOut) question.variants.clear();
    return question;
  }
  question.leftOut = ReadBlanks(line, answers, cuts.size(), question.blanks);
  if (question.leftOut) return question;
  question.text = HtmlPieces(shown, cuts);
  question.picture = PictureOf(doc, i, files, png).file;
  question.sound = SoundOf(MediaName(doc.m_strMediaPrefix, "_%.2d.wav", i),
                           MediaName("sound", "_%.2d", i), files);
  return question;
}

}  // namespace

std::optional<int> LineXmlCannotHold(const CRendoDoc& doc, const LineNumbers& lines) {
  constexpr int kTitleLine = 2;
  if (!HoldsOnlyXml(doc.m_strTitle)) return kTitleLine;
  for (int i = 1; i <= doc.m_nCount; ++i) {
    const QuestionLineNumbers& numbers = lines.Questions().at(i);
    std::string text, choices, answers;
    doc.GetQuestion(text, choices, answers, i);
    std::string_view rest = text;
    for (const int number : numbers.text) {
      const std::size_t end = rest.find("\r\n");
      if (!HoldsOnlyXml(rest.substr(0, end))) return number;
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 2);
    }
    if (!HoldsOnlyXml(choices)) return numbers.choices;
    if (!HoldsOnlyXml(answers)) return numbers.answers;
  }
  return std::nullopt;
}

ExportedSet ExportSet(const CRendoDoc& doc, const LineNumbers& lines, MediaFiles& files,
                      PngEncoder& png, const std::string& untitled) {
  ExportedSet set;
  set.title = doc.m_strTitle.empty() ? untitled : cp932::ToUtf8(Cp932(doc.m_strTitle));
  for (int i = 1; i <= doc.m_nCount; ++i) {
    set.questions.push_back(ExportQuestion(doc, i, lines.Questions().at(i), files, png));
  }
  return set;
}
