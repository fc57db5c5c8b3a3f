// rendo --export: every question of a set, read back as Moodle reads Moodle XML and GIFT,
// and compared field by field with the set; and what the command refuses to write.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "app/export_command.h"
#include "app/export_words.h"
#include "bmp_builder.h"
#include "res/qt_translation.h"
#include "small_disk.h"
#include "text/ruby.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;

namespace {

// CP932 bytes, written where a reader sees them.
const std::string kTokyo = "\x93\x8c\x8b\x9e";                                 // 東京
const std::string kReadTokyo = "\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4";     // とうきょう
const std::string kShuto = "\x8e\xf1\x93\x73";                                 // 首都
const std::string kReadShuto = "\x82\xb5\x82\xe3\x82\xc6";                     // しゅと
const std::string kMinato = "\x8d\x60";                                        // 港
const std::string kOpen = "\x81\x73", kClose = "\x81\x74", kBar = "\x81\x62";  // 《 》 ｜
const std::string kA = "\x82\xa0", kI = "\x82\xa2", kU = "\x82\xa4";           // あ い う

// Writes a reading in the set file's own notation, base《reading》, in CP932. Ruby below gives the
// HTML that the export is expected to make of it.
std::string Reading(const std::string& base, const std::string& reading) {
  return base + kOpen + reading + kClose;
}
// The arguments are UTF-8 here, as the exported files are. The rp elements hold the brackets that
// a browser without ruby support shows around the reading.
std::string Ruby(const std::string& base, const std::string& reading) {
  return "<ruby>" + base + "<rp>(</rp><rt>" + reading + "</rt><rp>)</rp></ruby>";
}

// A blank as the importer reads it: its answers, and which is worth 100 %.
struct Blank {
  std::vector<std::string> choices;
  // Counts from 0, while the set's key counts from 1: the key "2" is expected here as 1.
  std::size_t right = 0;
  // Compares the choices in their order as well as the right one, so an export that reorders the
  // choices fails.
  bool operator==(const Blank&) const = default;
};

// A question as the importer reads it back.
struct Imported {
  std::string type;                // Moodle XML's
  std::string category;            // the last one before it
  // One piece more than there are blanks: "x __ y" gives "x " and " y". A piece is empty where a
  // blank ends the text.
  std::vector<std::string> text;   // the HTML around the blanks
  std::vector<Blank> blanks;       // a multiple-choice question's answers as one
  // Counted apart from the blank's right, which holds just the last such answer: two answers at
  // 100 % would go unseen there but give 2 here.
  int fullMarks = 0;               // its answers worth 100 %
  std::string background;          // a file of the question's own, outside its text
  std::string marker;              // a drag-and-drop-markers question's one marker
  std::vector<std::string> drops;  // and its zones: "shape coords choice"
  // Cloze blanks set it by their MCS or MC, the other types by their shuffleanswers element. GIFT
  // questions leave it as it is here.
  bool shuffled = true;
  std::string media;                         // the HTML after the text
  std::map<std::string, std::string> files;  // name: bytes
};

// The text without its escapes; a character of forbidden that no backslash escapes is a
// fault, as the importer would read it as syntax.
std::string Unescaped(std::string_view text, std::string_view forbidden) {
  // Takes a backslash and the character after it as that character, so "a\}b" gives "a}b". A
  // backslash that ends the text escapes nothing and goes to the check below, where both syntax
  // lists refuse it.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
    } else {
      // Marks the test as failed but reads on, so the comparison that follows still shows the
      // whole field.
      EXPECT_EQ(forbidden.find(text[i]), std::string_view::npos) << "unescaped in " << text;
    }
    out += text[i];
  }
  return out;
}

// What each format reads as its syntax, unless a backslash escapes it.
constexpr std::string_view kClozeSyntax = "}#~/\"\\";
constexpr std::string_view kGiftSyntax = "~=#{}:\\";

// The end of a field: the first of stops that no backslash escapes.
std::size_t FieldEnd(std::string_view text, std::string_view stops) {
  // Steps over the character after each backslash: in "a\}b}" the brace at index 2 is passed and 4
  // is returned. The result is npos where no stop stands bare.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (stops.find(text[i]) != std::string_view::npos) {
      return i;
    }
  }
  return std::string_view::npos;
}

// "=right~wrong~..." or " =right ~wrong ..." up to the closing brace; forbidden: what the
// format reads as syntax inside an answer.
Blank ReadAnswers(std::string_view& text, std::string_view forbidden) {
  // Advances the caller's view past the closing brace, so the caller reads on behind the blank:
  // "=p~q~r}</p>" gives p, q and r with right 0, and leaves "</p>". The brace must be there, as
  // the last step takes it off unseen.
  Blank blank;
  while (!text.empty() && text.front() != '}') {
    // Separators are dropped one at a time, so "~=q", " =q" and " ~q" all arrive at the answer
    // itself or at its equals sign.
    if (text.front() == ' ' || text.front() == '~') {
      text.remove_prefix(1);
      continue;
    }
    const bool right = text.front() == '=';
    if (right) {
      // Taken before the choice is added, so the count so far is its index: in "p~=q~r" one choice
      // is held when q comes, and right becomes 1.
      blank.right = blank.choices.size();
      text.remove_prefix(1);
    }
    // The equals sign is a stop too, as it opens a right answer. Escaped ones are passed over and
    // stay part of the answer.
    const std::size_t end = FieldEnd(text, "~=}");
    std::string choice = Unescaped(text.substr(0, end), forbidden);
    while (!choice.empty() && choice.back() == ' ') choice.pop_back();  // GIFT's separator
    blank.choices.push_back(choice);
    // Leaves the separator or closing brace at the front, where the loop's condition and its first
    // test look for it.
    text.remove_prefix(end);
  }
  text.remove_prefix(1);
  return blank;
}

// A cloze question's text: "<p>" pieces and {1:MCS:...} blanks "</p>" media.
void ReadCloze(std::string_view html, Imported& question) {
  // Cuts the HTML at its blanks and leaves it in question as pieces, blanks and media.
  // Multiple-choice and marker questions come through here as well: with no blank in their HTML,
  // they give a single piece.
  EXPECT_TRUE(html.starts_with("<p>")) << html;
  html.remove_prefix(3);
  // A "{1:" of the question's own text must not be found here. The export writes its brace as
  // &#123;, which the case with the syntax characters checks.
  for (std::size_t open; (open = html.find("{1:")) != std::string_view::npos;) {
    question.text.emplace_back(html.substr(0, open));
    html.remove_prefix(open + 3);
    // MCS is Moodle's multiple choice with shuffled answers, MC the one in fixed order. With
    // several blanks, the last one's kind stays.
    question.shuffled = html.starts_with("MCS:");
    EXPECT_TRUE(html.starts_with("MCS:") || html.starts_with("MC:")) << html;
    // Drops the kind and its colon, so that the answers are at the front for ReadAnswers.
    html.remove_prefix(html.find(':') + 1);
    question.blanks.push_back(ReadAnswers(html, kClozeSyntax));
  }
  const std::size_t end = html.find("</p>");
  // What follows the last blank up to the paragraph's end is the last piece, added even when
  // empty. The four characters after it are "</p>", and the rest is media.
  question.text.emplace_back(html.substr(0, end));
  question.media = html.substr(end + 4);
}

struct MoodleFile {
  std::vector<std::string> categories;
  // A name that comes twice keeps the later question. Two sets in one file both have an "01", so a
  // test of such a file compares its categories and not its questions.
  std::map<std::string, Imported> questions;  // by name
  std::vector<std::string> comments;
  QString error;
};

// The file as Moodle's importer reads it: categories, cloze questions and their files.
MoodleFile ReadMoodleXml(const QString& path) {
  // Reads the file in one forward pass. The name, the question and inText gather what the elements
  // say until the question's end tag stores it, so nothing of a question is complete before that
  // tag.
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  QXmlStreamReader xml(&file);
  MoodleFile read;
  std::string name, fileName;
  Imported question;
  bool inText = false;
  while (!xml.atEnd()) {
    xml.readNext();
    const QString element = xml.name().toString();
    // The export leaves a comment for each question that it left out; the tests look for the
    // reason in it.
    if (xml.isComment()) read.comments.push_back(xml.text().toString().toStdString());
    // Files up to this tag belong to the question's HTML; one that comes after it is the
    // question's own background.
    if (xml.isEndElement() && element == QStringLiteral("questiontext")) inText = false;
    if (!xml.isStartElement()) {
      // A category is a question element too, but it has no name, so it sets the category below
      // and is not stored as a question.
      if (xml.isEndElement() && element == QStringLiteral("question") && !name.empty()) {
        read.questions[name] = question;
        name.clear();
        // Cleared as a whole, or the next question would inherit this one's blanks, files and
        // drops.
        question = {};
      }
      continue;
    }
    if (element == QStringLiteral("quiz")) continue;
    if (element == QStringLiteral("question")) {
      question.type = xml.attributes().value(QStringLiteral("type")).toString().toStdString();
      EXPECT_TRUE(question.type == "category" || question.type == "cloze" ||
                  question.type == "multichoice" || question.type == "ddmarker")
          << question.type;
      // A category holds for the questions after it until another is named, so a question takes
      // the last one read.
      question.category = read.categories.empty() ? "" : read.categories.back();
    } else if (element == QStringLiteral("category")) {
      // The value sits in a text element inside this one. The step into it is needed before
      // reading, here as for the names, answers and question texts below.
      xml.readNextStartElement();
      read.categories.push_back(xml.readElementText().toStdString());
    } else if (element == QStringLiteral("drag")) {
      // Goes through the children until the drag's end tag. Each child must be read or skipped to
      // its own end, or the loop would go down into it.
      while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("text")) {
          question.marker = xml.readElementText().toStdString();
        } else {
          xml.skipCurrentElement();
        }
      }
    } else if (element == QStringLiteral("drop")) {
      // Joins the zone's fields with spaces in file order and leaves out its number: a shape, its
      // coordinates and its choice become "rectangle 120,0;60,60 1".
      std::string drop;
      while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("no")) {
          xml.skipCurrentElement();
        } else {
          drop += (drop.empty() ? "" : " ") + xml.readElementText().toStdString();
        }
      }
      question.drops.push_back(drop);
    } else if (element == QStringLiteral("shuffleanswers")) {
      question.shuffled = xml.readElementText() != QStringLiteral("0");
    } else if (element == QStringLiteral("answer")) {
      // Answers outside the text all belong to one blank, made when the first of them comes.
      if (question.blanks.empty()) question.blanks.emplace_back();
      Blank& answers = question.blanks.front();
      if (xml.attributes().value(QStringLiteral("fraction")) == QStringLiteral("100")) {
        // The index that the answer is about to get, as in ReadAnswers.
        answers.right = answers.choices.size();
        ++question.fullMarks;
      }
      xml.readNextStartElement();
      answers.choices.push_back(xml.readElementText().toStdString());
    } else if (element == QStringLiteral("name")) {
      xml.readNextStartElement();
      name = xml.readElementText().toStdString();
    } else if (element == QStringLiteral("questiontext")) {
      EXPECT_EQ(xml.attributes().value(QStringLiteral("format")), QStringLiteral("html"));
      xml.readNextStartElement();
      // Takes the HTML with its XML escapes already undone by the reader; the HTML's own, such as
      // &amp;, are still there and are part of what the cases expect.
      ReadCloze(xml.readElementText().toStdString(), question);
      inText = true;
    } else if (element == QStringLiteral("file")) {
      EXPECT_EQ(xml.attributes().value(QStringLiteral("encoding")), QStringLiteral("base64"));
      fileName = xml.attributes().value(QStringLiteral("name")).toString().toStdString();
      // Set for a file outside the text only, yet the file's bytes go into the one map with the
      // others.
      if (!inText) question.background = fileName;
      question.files[fileName] =
          QByteArray::fromBase64(xml.readElementText().toLatin1()).toStdString();
    }
  }
  // The reader stops at the first fault in the XML, so what was read before it is still returned;
  // a test checks error before it trusts the questions.
  if (xml.hasError()) read.error = xml.errorString();
  return read;
}

struct GiftFile {
  std::vector<std::string> categories;
  std::map<std::string, Imported> questions;
  std::vector<std::string> comments;
};

// Lines of "$CATEGORY: ...", "// comment" and "::NN::[html]<p>before{ =a ~b}after</p>".
GiftFile ReadGift(const std::string& bytes) {
  // Each question stands on one line, which the export must keep to: a line that is neither a
  // category nor a comment has to open with "::".
  GiftFile read;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    // A view into line, which the next getline overwrites. What is kept is therefore copied into
    // strings.
    std::string_view text = line;
    if (text.empty()) continue;
    if (text.starts_with("$CATEGORY: ")) {
      read.categories.emplace_back(text.substr(11));
    } else if (text.starts_with("// ")) {
      read.comments.emplace_back(text.substr(3));
    } else {
      EXPECT_TRUE(text.starts_with("::")) << line;
      text.remove_prefix(2);
      const std::string name(text.substr(0, text.find("::")));
      // Takes off the name and the "::" that closes it. The name is a copy by then, so it outlives
      // the cut.
      text.remove_prefix(name.size() + 2);
      EXPECT_TRUE(text.starts_with("[html]<p>")) << line;
      text.remove_prefix(9);
      Imported question;
      // The first bare brace opens the answers; a brace of the question's own text has to be
      // written otherwise, or the text would end too early here.
      const std::size_t open = FieldEnd(text, "{");
      question.text.push_back(Unescaped(text.substr(0, open), kGiftSyntax));
      text.remove_prefix(open + 1);
      // Leaves text just behind the closing brace, so what remains is the second piece and its
      // "</p>". A GIFT question has one blank and so two pieces.
      question.blanks.push_back(ReadAnswers(text, kGiftSyntax));
      EXPECT_TRUE(text.ends_with("</p>")) << line;
      question.text.push_back(Unescaped(text.substr(0, text.size() - 4), kGiftSyntax));
      read.questions[name] = question;
    }
  }
  return read;
}

// Opened as binary so that the bytes compare exactly. A file that cannot be opened reads as an
// empty string.
std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A 2 x 2 picture: blue, white over red, green.
std::string TwoByTwo() {
  BmpSpec picture;
  picture.pixels =
      std::string("\x00\x00\xff\x00\xff\x00\x00\x00\xff\x00\x00\xff\xff\xff\x00\x00", 16);
  return BuildBmp(picture);
}

// Which kind of file the test puts beside the set for a case's question.
enum class Media { kNone, kPicture, kSound };

// One question of the set, and what each format makes of it.
struct Case {
  const char* what;
  std::string text;  // CP932 text lines, each ending in "\n"
  std::string choices, answers;
  std::vector<std::string> pieces;  // the HTML around the blanks, UTF-8
  std::vector<Blank> blanks;
  // False where the choices open with "$", which keeps them in the file's order: a cloze blank is
  // then MC and not MCS.
  bool shuffled = true;
  Media media = Media::kNone;
  QString leftOut = {};      // why Moodle XML leaves it out, or empty
  QString giftLeftOut = {};  // why GIFT leaves it out, or empty
};

// Runs the export inside the test, in the test's own folder. The exit code is 0 when everything is
// written, 2 when questions are left out or a set file is missing, and 1 when the command refuses
// or fails to write.
class ExportCommandTest : public UiTest {
 protected:
  // With no output named, the command chooses the name itself: one.txt gives one.xml.
  int Run(ExportRequest::Format format, const QStringList& files, const QString& output = {},
          bool force = false) {
    // Emptied first, so that out and err hold the last run's words alone.
    out.clear();
    err.clear();
    QTextStream outStream(&out), errStream(&err);
    const QString home = QDir::currentPath();
    // A relative output name is resolved against the working directory, so it lands in the test's
    // folder. The old directory is put back before returning, as it belongs to the whole process.
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    const int code = RunExport({format, files, output, force}, outStream, errStream);
    QDir::setCurrent(home);
    return code;
  }

  // Hidden files are listed as well, so a temporary file left behind would show. Sorting by name
  // lets the tests compare the list as it is.
  QStringList Names() const {
    return QDir(QString::fromStdString(folder.path().string()))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  QString out, err;
};

const std::string kSet = "<<## Top ##>>\nA set\nS\nq __\n#a#b\n1\n";

TEST_F(ExportCommandTest, EveryQuestionReadsBackAsTheSetHoldsIt) {
  // A reading set over a blank: the bar opens its base, which is a space and the blank's two
  // underscores.
  const std::string overBlank = kBar + " __" + kOpen + kReadTokyo + kClose;
  // The notation may put a reading over a blank, or leave its marks as text; the blank is
  // a blank either way, and the reading goes with it.
  bool readingOverBlank = false;
  // True as soon as one run of the split carries a reading. The expected pieces below follow the
  // notation's own answer and need no change if its rule does.
  for (const ruby::Run& run : ruby::Split(overBlank)) readingOverBlank |= run.IsRuby();
  const std::vector<std::string> overBlankPieces =
      readingOverBlank
          ? std::vector<std::string>{"<ruby> ", "<rp>(</rp><rt>とうきょう</rt><rp>)</rp></ruby>は?"}
          : std::vector<std::string>{"｜ ", "《とうきょう》は?"};

  // The order counts: a case's place is its question's number, which names its media and its
  // export. The picture is fifth and the sound sixth, as picture_05 and sound_06 are looked for
  // below, so new cases go after them.
  const std::vector<Case> cases = {
      {"one blank", "x __ y\n", "#p#q#r", "2", {"x ", " y"}, {{{"p", "q", "r"}, 1}}},
      {"three blanks, fixed order",
       "1 __ a __ b __.\n",
       "#$1#2#3",
       "3,1,2",
       {"1 ", " a ", " b ", "."},
       {{{"1", "2", "3"}, 2}, {{"1", "2", "3"}, 0}, {{"1", "2", "3"}, 1}},
       false,
       Media::kNone,
       {},
       Tr(export_words::kSeveralBlanks).arg(3)},
      {"a reading over a blank",
       overBlank + "\x82\xcd?\n",
       "#p#q",
       "1",
       overBlankPieces,
       {{{"p", "q"}, 0}}},
      {"readings in the text and the choices, two lines",
       Reading(kTokyo, kReadTokyo) + "\n" + "is __ of\n",
       "#" + Reading(kShuto, kReadShuto) + "#" + kMinato,
       "1",
       {Ruby("東京", "とうきょう") + "<br>is ", " of"},
       {{{Ruby("首都", "しゅと"), "港"}, 0}}},
      {"a picture",
       "see __\n",
       "#p#q",
       "2",
       {"see ", ""},
       {{{"p", "q"}, 1}},
       true,
       Media::kPicture,
       {},
       Tr(export_words::kFiles)},
      {"a sound",
       "hear __\n",
       "#p#q",
       "1",
       {"hear ", ""},
       {{{"p", "q"}, 0}},
       true,
       Media::kSound,
       {},
       Tr(export_words::kFiles)},
      {"characters of the syntaxes",
       "a<b>&{1:MC:x}~=# __ c\\:/\n",
       "#x&<y>#1/2\"\\}~{##z",
       "2",
       {"a&lt;b&gt;&amp;&#123;1:MC:x&#125;~=# ", " c\\:/"},
       {{{"x&amp;&lt;y&gt;", "1/2\"\\&#125;~&#123;", "#z"}, 1}}},
      {"a listening question without its sounds",
       "heard __\n",
       "##" + kA + "#" + kI + "#" + kU,
       "1",
       {},
       {},
       false,
       Media::kNone,
       Tr(export_words::kNoChoiceSound).arg(1),
       Tr(export_words::kNoChoiceSound).arg(1)},
      {"a listening question of two blanks",
       "heard __ and __\n",
       "##" + kA + "#" + kI,
       "1,2",
       {},
       {},
       false,
       Media::kNone,
       Tr(export_words::kListeningBlanks).arg(2),
       Tr(export_words::kListeningBlanks).arg(2)},
      {"a listening question with an empty choice, which the drill may draw",
       "heard __\n",
       "##" + kA + "#" + kI + "#",
       "1",
       {},
       {},
       false,
       Media::kNone,
       Tr(export_words::kNoRightChoice).arg(1).arg(3),
       Tr(export_words::kNoRightChoice).arg(1).arg(3)},
      {"a listening question of one choice",
       "heard __\n",
       "##" + kA + "#",
       "1",
       {},
       {},
       false,
       Media::kNone,
       Tr(export_words::kTooFewChoices).arg(1),
       Tr(export_words::kTooFewChoices).arg(1)},
      {"a picture grid",
       "heard __\n",
       "##" + kA + "#" + kI + "#0202100100",
       "1",
       {},
       {},
       false,
       Media::kNone,
       Tr(export_words::kGridPicture),
       Tr(export_words::kGridPicture)},
      {"an empty choice among others", "e __\n", "#a#b#", "1", {"e ", ""}, {{{"a", "b"}, 0}}},
      {"an empty choice leaves one",
       "e __\n",
       "#a#",
       "1",
       {},
       {},
       true,
       Media::kNone,
       Tr(export_words::kTooFewChoices).arg(1),
       Tr(export_words::kTooFewChoices).arg(1)},
      {"an answer on an empty choice",
       "e __ f __\n",
       "#a#b#",
       "1,3",
       {},
       {},
       true,
       Media::kNone,
       Tr(export_words::kNoRightChoice).arg(2).arg(3),
       Tr(export_words::kNoRightChoice).arg(2).arg(3)},
      {"no blank",
       "none\n",
       "#a#b",
       "1",
       {},
       {},
       true,
       Media::kNone,
       Tr(export_words::kNoBlank),
       Tr(export_words::kNoBlank)},
      {"more answers than blanks",
       "one __\n",
       "#a#b",
       "1,2",
       {},
       {},
       true,
       Media::kNone,
       Tr(export_words::kBlankCount).arg(1).arg(2),
       Tr(export_words::kBlankCount).arg(1).arg(2)},
  };

  std::string set = "<<## Top ##>>\nT/1\nS\n";
  std::vector<int> lines;
  int line = 4;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    lines.push_back(line);
    set += c.text + c.choices + "\n" + c.answers + "\n";
    line += static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n')) + 2;
    char name[32];
    // The media prefix S, an underscore and the question's number in two digits: the name by which
    // the set finds its picture or sound.
    std::snprintf(name, sizeof name, "S_%.2d", static_cast<int>(i + 1));
    if (c.media == Media::kPicture)
      WriteFile(folder.path() / (name + std::string(".bmp")), TwoByTwo());
    if (c.media == Media::kSound) {
      fs::copy_file(RENDO_FIXTURES "/sound/tone.wav", folder.path() / (name + std::string(".wav")));
    }
  }
  const QString file = Write("set.txt", set);

  for (const auto format : {ExportRequest::Format::kMoodleXml, ExportRequest::Format::kGift}) {
    const bool moodle = format == ExportRequest::Format::kMoodleXml;
    SCOPED_TRACE(moodle ? "Moodle XML" : "GIFT");
    const QString output = Path(moodle ? "set.xml" : "set.gift.txt");
    // Both formats leave some of the cases out, so the exit code is 2 although the file is
    // written.
    ASSERT_EQ(Run(format, {file}, output), 2) << err.toStdString();

    std::map<std::string, Imported> questions;
    std::vector<std::string> categories, comments;
    if (moodle) {
      MoodleFile read = ReadMoodleXml(output);
      ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
      questions = read.questions;
      categories = read.categories;
      comments = read.comments;
    } else {
      GiftFile read = ReadGift(FileBytes(output.toStdString()));
      questions = read.questions;
      categories = read.categories;
      comments = read.comments;
    }
    // A slash parts Moodle's categories, so the title's own is doubled: "T/1" becomes "T//1" and
    // stays one name.
    EXPECT_EQ(categories, std::vector<std::string>{"$course$/top/T//1"});

    // Counts the questions left out so far, which is also the index of the next comment: the
    // comments have to come in the order of the questions.
    std::size_t leftOut = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      SCOPED_TRACE(c.what);
      char name[32];
      std::snprintf(name, sizeof name, "%.2d", static_cast<int>(i + 1));
      const QString why = moodle ? c.leftOut : c.giftLeftOut;
      const auto found = questions.find(name);
      if (!why.isEmpty()) {
        EXPECT_EQ(found, questions.end());
        // The report points to the line on which the question's text begins, in the form
        // file:line: that editors understand.
        const QString reported = file + QLatin1Char(':') + QString::number(lines[i]) +
                                 QStringLiteral(": ") +
                                 Tr(export_words::kLeftOut).arg(i + 1).arg(why) + QLatin1Char('\n');
        EXPECT_TRUE(err.contains(reported)) << reported.toStdString() << err.toStdString();
        ASSERT_LT(leftOut, comments.size());
        EXPECT_NE(comments[leftOut++].find(why.toStdString()), std::string::npos);
        continue;
      }
      ASSERT_NE(found, questions.end());
      const Imported& question = found->second;
      EXPECT_EQ(question.text, c.pieces);
      EXPECT_EQ(question.blanks, c.blanks);
      // The GIFT reader gathers neither media nor order, so the checks from here on are Moodle
      // XML's.
      if (!moodle) continue;
      EXPECT_EQ(question.shuffled, c.shuffled);
      if (c.media == Media::kPicture) {
        EXPECT_EQ(question.media, "<p><img src=\"@@PLUGINFILE@@/picture_05.png\" alt=\"\"></p>");
        // The set's picture is a BMP but the export holds a PNG, so it is decoded and compared by
        // its pixels, not its bytes.
        ASSERT_EQ(question.files.count("picture_05.png"), 1u);
        const std::string& png = question.files.at("picture_05.png");
        const QImage image = QImage::fromData(QByteArray(png.data(), png.size()), "png");
        ASSERT_EQ(image.size(), QSize(2, 2));
        // Four different colours, so a picture turned upside down, mirrored or with red and blue
        // exchanged would fail.
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
      } else if (c.media == Media::kSound) {
        EXPECT_EQ(question.media,
                  "<p><audio controls src=\"@@PLUGINFILE@@/sound_06.wav\"></audio></p>");
        ASSERT_EQ(question.files.count("sound_06.wav"), 1u);
        // A sound goes into the file unchanged, so here the bytes themselves are compared.
        EXPECT_EQ(question.files.at("sound_06.wav"), FileBytes(RENDO_FIXTURES "/sound/tone.wav"));
      } else {
        EXPECT_EQ(question.media, "");
        EXPECT_TRUE(question.files.empty());
      }
    }
    // No comment without a question left out, and below, no case lost without a report.
    EXPECT_EQ(comments.size(), leftOut);
    EXPECT_EQ(questions.size() + leftOut, cases.size());
    EXPECT_EQ(out, file + QStringLiteral(" -> ") + output + QStringLiteral(" (") +
                       Tr(export_words::kQuestionsWritten).arg(questions.size()) +
                       QStringLiteral(")\n"));
  }
}

// The whole sample set goes to Moodle XML: the picture grid of question 5 as a marker
// question for each of its four choices, the listening question 6 as a multiple-choice
// question for each of its three.
TEST_F(ExportCommandTest, TheSampleSet) {
  const QString set = QStringLiteral(RENDO_SAMPLES "/lesson1.txt");
  ASSERT_EQ(Run(ExportRequest::Format::kMoodleXml, {set}), 0) << err.toStdString();
  const MoodleFile read = ReadMoodleXml(Path("lesson1.xml"));
  ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
  const std::string top = "$course$/top/はじめての日本語";
  // A category holds until the next one, so the set's own is named again after each question that
  // has one to itself.
  EXPECT_EQ(read.categories, (std::vector<std::string>{top, top + "/05", top, top + "/06", top}));
  // Of the 14 questions, two become variants: 14 - 2 + 4 + 3 = 19.
  EXPECT_EQ(read.questions.size(), 19u);
  EXPECT_TRUE(read.comments.empty());
  EXPECT_EQ(err, QString());
  const Imported& cell = read.questions.at("05-03");
  EXPECT_EQ(cell.type, "ddmarker");
  // Left and top, then width and height, then the marker's number. With cells 60 wide, the third
  // of a row begins at 2 x 60 = 120.
  EXPECT_EQ(cell.drops, std::vector<std::string>{"rectangle 120,0;60,60 1"});
  EXPECT_EQ(cell.files.at("sound_05-03.wav"), FileBytes(RENDO_SAMPLES "/media/lesson1_05-03.wav"));
  const Imported& heard = read.questions.at("06-02");
  EXPECT_EQ(heard.blanks.at(0).right, 1u);
  EXPECT_EQ(heard.files.at("sound_06-02.mp3"), FileBytes(RENDO_SAMPLES "/media/lesson1_06-02.mp3"));
  const Imported& tokyo = read.questions.at("14");
  EXPECT_EQ(tokyo.text,
            (std::vector<std::string>{
                Ruby("東京", "とうきょう") + "は " + Ruby("日本", "にほん") + "の ", " です。"}));
  EXPECT_EQ(tokyo.blanks,
            (std::vector<Blank>{
                {{Ruby("首都", "しゅと"), Ruby("港", "みなと"), Ruby("島", "しま")}, 0}}));
  EXPECT_FALSE(tokyo.shuffled);
  EXPECT_EQ(read.questions.at("13").files.count("sound_13.ogg"), 1u);
  EXPECT_EQ(read.questions.at("12").files.count("picture_12.png"), 1u);
}

// A control character of the file is refused with its line, and nothing is written.
TEST_F(ExportCommandTest, ControlCharactersAreRefusedWithTheirLine) {
  const QString file =
      Write("control.txt", "<<## Top ##>>\nT\nS\nfine __\n#a#b\n1\nq\x01 __\n#a#b\n1\n");
  for (const auto format : {ExportRequest::Format::kMoodleXml, ExportRequest::Format::kGift}) {
    EXPECT_EQ(Run(format, {file}, QStringLiteral("out")), 1);
    EXPECT_TRUE(err.startsWith(file + QStringLiteral(":7: "))) << err.toStdString();
    // The first question is sound, yet no output is left, under its own name or a temporary one.
    EXPECT_EQ(Names(), QStringList{QStringLiteral("control.txt")});
  }
  const QString title = Write("title.txt", "<<## Top ##>>\nT\x1b\nS\nfine __\n#a#b\n1\n");
  EXPECT_EQ(Run(ExportRequest::Format::kMoodleXml, {title}, QStringLiteral("out")), 1);
  EXPECT_TRUE(err.startsWith(title + QStringLiteral(":2: "))) << err.toStdString();
}

TEST_F(ExportCommandTest, OutputsAsTheWorksheetWritesThem) {
  const QString one = Write("one.txt", kSet), two = Write("two.txt", kSet);
  const auto moodle = ExportRequest::Format::kMoodleXml;

  // Two sets in one file, a category each; several files need -o.
  EXPECT_EQ(Run(moodle, {one, two}), 1);
  EXPECT_EQ(Run(moodle, {one, two}, QStringLiteral("both.xml")), 0) << err.toStdString();
  const MoodleFile both = ReadMoodleXml(Path("both.xml"));
  // Both sets have the same title, and each still names its category.
  EXPECT_EQ(both.categories,
            (std::vector<std::string>{"$course$/top/A set", "$course$/top/A set"}));
  EXPECT_EQ(out.count(QLatin1Char('\n')), 2);

  // A file that is there is kept, unless --force; a question file, even with --force.
  WriteFile(folder.path() / "one.xml", "kept");
  // Without -o the output is the set's name with the format's extension, here the file that is
  // already there.
  EXPECT_EQ(Run(moodle, {one}), 1);
  EXPECT_TRUE(err.contains(QStringLiteral("--force"))) << err.toStdString();
  EXPECT_EQ(FileBytes(folder.path() / "one.xml"), "kept");
  EXPECT_EQ(Run(moodle, {one}, {}, true), 0);
  EXPECT_TRUE(ReadMoodleXml(Path("one.xml")).error.isEmpty());
  EXPECT_EQ(Run(moodle, {one}, one, true), 1);
  // The output is a set that this run does not read, and it is refused as well: what counts is
  // what the file holds, not whether it was named as input.
  EXPECT_EQ(Run(moodle, {one}, two, true), 1);
  EXPECT_EQ(FileBytes(folder.path() / "two.txt"), kSet);
  WriteFile(folder.path() / "marked.txt", "\xEF\xBB\xBF" + kSet);
  // A byte order mark before the heading does not hide that the file is a question file.
  EXPECT_EQ(Run(ExportRequest::Format::kGift, {one}, QStringLiteral("marked.txt"), true), 1);

  // One set that cannot be read, and nothing is written.
  EXPECT_EQ(Run(moodle, {one, Path("missing.txt")}, QStringLiteral("none.xml")), 2);
  // The first set is good in both runs, but a bad one beside it stops the whole output. The
  // missing file gives 2, the file that is no set gives 1.
  EXPECT_EQ(Run(moodle, {one, Write("rejected.txt", "no set\n")}, QStringLiteral("none.xml")), 1);
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("both.xml"), QStringLiteral("marked.txt"),
                                  QStringLiteral("one.txt"), QStringLiteral("one.xml"),
                                  QStringLiteral("rejected.txt"), QStringLiteral("two.txt")}));
}

// A listening question plays one of its choices' sounds, drawn at random, and takes that
// choice as right: in Moodle XML a multiple-choice question for each choice, its sound and
// right answer that choice's, in a category of its own from which a quiz draws one.
TEST_F(ExportCommandTest, AListeningQuestionIsAVariantForEachChoice) {
  const QString file =
      Write("set.txt", "<<## Top ##>>\nT/1\nS\nq __\n#a#b\n1\nheard __ " + kA + "\n##" + kA + "#" +
                           kI + "#" + kU + "\n3\nlast __\n#a#b\n2\n");
  // One WAV that the drill plays, and two sounds found by their fallback extensions.
  fs::copy_file(RENDO_FIXTURES "/sound/tone.wav", folder.path() / "S_02-01.wav");
  // Plain words and no real sound: the export has to carry the bytes over without decoding them.
  WriteFile(folder.path() / "S_02-02.ogg", "the second choice's sound");
  WriteFile(folder.path() / "S_02-03.mp3", "the third choice's sound");
  WriteFile(folder.path() / "S_02.bmp", TwoByTwo());
  const std::string sounds[] = {"sound_02-01.wav", "sound_02-02.ogg", "sound_02-03.mp3"};
  const std::string soundBytes[] = {FileBytes(RENDO_FIXTURES "/sound/tone.wav"),
                                    "the second choice's sound", "the third choice's sound"};

  ASSERT_EQ(Run(ExportRequest::Format::kMoodleXml, {file}, Path("set.xml")), 0)
      << err.toStdString();
  EXPECT_EQ(err, QString());
  // Counts the set's questions, not the entries in the XML: the listening question is one of these
  // 3 but three of the 5 found below.
  EXPECT_TRUE(out.endsWith(QStringLiteral(" (") + Tr(export_words::kQuestionsWritten).arg(3) +
                           QStringLiteral(")\n")))
      << out.toStdString();
  const MoodleFile read = ReadMoodleXml(Path("set.xml"));
  ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
  EXPECT_TRUE(read.comments.empty());
  // The middle category holds the variants of question 2 alone; the third entry returns to the
  // set's own, or question 3 would join them.
  EXPECT_EQ(read.categories, (std::vector<std::string>{"$course$/top/T//1", "$course$/top/T//1/02",
                                                       "$course$/top/T//1"}));
  ASSERT_EQ(read.questions.size(), 5u);
  for (const char* name : {"01", "03"}) {
    EXPECT_EQ(read.questions.at(name).type, "cloze");
    EXPECT_EQ(read.questions.at(name).category, "$course$/top/T//1");
  }
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string name = "02-0" + std::to_string(k + 1);
    SCOPED_TRACE(name);
    ASSERT_EQ(read.questions.count(name), 1u);
    const Imported& variant = read.questions.at(name);
    EXPECT_EQ(variant.type, "multichoice");
    EXPECT_EQ(variant.category, "$course$/top/T//1/02");
    // A multiple-choice question has no blank inside its text, so the place is shown by four
    // underscores.
    EXPECT_EQ(variant.text, std::vector<std::string>{"heard ____ あ"});
    // Variant k has choice k as the right one, although the file's key says 3: the sound that is
    // played decides.
    EXPECT_EQ(variant.blanks, (std::vector<Blank>{{{"あ", "い", "う"}, k}}));
    EXPECT_EQ(variant.fullMarks, 1);
    EXPECT_FALSE(variant.shuffled);  // the buttons keep the file's order
    EXPECT_EQ(variant.media,
              "<p><img src=\"@@PLUGINFILE@@/picture_02.png\" alt=\"\"></p>"
              "<p><audio controls src=\"@@PLUGINFILE@@/" +
                  sounds[k] + "\"></audio></p>");
    // The picture and the variant's own sound; the other choices' sounds are not in it.
    ASSERT_EQ(variant.files.size(), 2u);
    EXPECT_EQ(variant.files.count("picture_02.png"), 1u);
    ASSERT_EQ(variant.files.count(sounds[k]), 1u);
    EXPECT_EQ(variant.files.at(sounds[k]), soundBytes[k]);
  }

  // GIFT holds no sounds.
  ASSERT_EQ(Run(ExportRequest::Format::kGift, {file}, Path("set.gift.txt")), 2);
  EXPECT_EQ(err, file + QStringLiteral(":7: ") +
                     Tr(export_words::kLeftOut).arg(2).arg(Tr(export_words::kListening)) +
                     QLatin1Char('\n'));

  // A choice without its sound leaves the whole question out, naming the choice.
  fs::remove(folder.path() / "S_02-02.ogg");
  // Forced, since set.xml is still there from the first run.
  ASSERT_EQ(Run(ExportRequest::Format::kMoodleXml, {file}, Path("set.xml"), true), 2);
  EXPECT_TRUE(err.endsWith(Tr(export_words::kNoChoiceSound).arg(2) + QLatin1Char('\n')))
      << err.toStdString();
  const MoodleFile without = ReadMoodleXml(Path("set.xml"));
  // With no variant written, the category for them is not written either.
  EXPECT_EQ(without.categories, std::vector<std::string>{"$course$/top/T//1"});
  EXPECT_EQ(without.questions.size(), 2u);
  EXPECT_EQ(without.comments.size(), 1u);
}

// A listening question whose picture grid shows its choices: for each choice, a
// drag-and-drop-markers question over the picture, its one zone that choice's cell.
TEST_F(ExportCommandTest, APictureGridIsAMarkerForEachChoice) {
  // Cells of 1 x 1 pixels, two to a row, on the 2 x 2 picture; the last grids do not fit.
  const QString file =
      Write("set.txt",
            "<<## Top ##>>\nT\nS\nheard __\n##" + kA + "#" + kI + "#" + kU +
                "#0402001001\n1\nwide __\n##a#b#0402002001\n1\nfew __\n##a#b#c#0202001001\n1\n");
  // Sounds for three choices of each question, more than the second needs, so that the grid is the
  // one reason for leaving a question out.
  for (const char* question : {"01", "02", "03"}) {
    for (const char* choice : {"01", "02", "03"}) {
      WriteFile(folder.path() / ("S_" + std::string(question) + "-" + choice + ".ogg"),
                std::string("sound ") + question + "-" + choice);
    }
    WriteFile(folder.path() / ("S_" + std::string(question) + ".bmp"), TwoByTwo());
  }

  ASSERT_EQ(Run(ExportRequest::Format::kMoodleXml, {file}, Path("set.xml")), 2)
      << err.toStdString();
  // In question 2 the cells are 2 wide, so the second would begin at x = 2, outside a picture of 2
  // pixels. Question 3 has three choices on a grid of two cells, so its third choice has none.
  EXPECT_EQ(err, file + QStringLiteral(":7: ") +
                     Tr(export_words::kLeftOut).arg(2).arg(Tr(export_words::kGridCell).arg(2)) +
                     QLatin1Char('\n') + file + QStringLiteral(":10: ") +
                     Tr(export_words::kLeftOut).arg(3).arg(Tr(export_words::kGridCell).arg(3)) +
                     QLatin1Char('\n'));
  const MoodleFile read = ReadMoodleXml(Path("set.xml"));
  ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
  EXPECT_EQ(read.comments.size(), 2u);
  ASSERT_EQ(read.questions.size(), 3u);
  // Two cells to a row: the first two choices lie at x = 0 and x = 1, and the third goes down to y
  // = 1. The closing 1 is the number of the marker, not of the choice, and so is the same in each.
  const std::string zones[] = {"rectangle 0,0;1,1 1", "rectangle 1,0;1,1 1", "rectangle 0,1;1,1 1"};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string sound = "sound_01-0" + std::to_string(k + 1) + ".ogg";
    SCOPED_TRACE(sound);
    const std::string name = "01-0" + std::to_string(k + 1);
    ASSERT_EQ(read.questions.count(name), 1u);
    const Imported& variant = read.questions.at(name);
    EXPECT_EQ(variant.type, "ddmarker");
    EXPECT_EQ(variant.category, "$course$/top/T/01");
    EXPECT_EQ(variant.text, std::vector<std::string>{"heard ____"});
    EXPECT_EQ(variant.media,
              "<p><audio controls src=\"@@PLUGINFILE@@/" + sound + "\"></audio></p>");
    ASSERT_EQ(variant.files.count(sound), 1u);
    EXPECT_EQ(variant.files.at(sound), "sound " + name);
    // The picture is the surface on which the marker is dropped, so it belongs to the question
    // itself and its HTML holds the sound alone.
    EXPECT_EQ(variant.background, "picture_01.png");
    EXPECT_EQ(variant.files.count("picture_01.png"), 1u);
    EXPECT_EQ(variant.marker, "●");
    EXPECT_EQ(variant.drops, std::vector<std::string>{zones[k]});
  }
}

// A full disk: exit 1, and neither the file nor its temporary one is left.
TEST_F(ExportCommandTest, AFullDiskLeavesNothing) {
  SmallDisk disk(folder.path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs: " << disk.WhyNot();
  std::string set = "<<## Top ##>>\nT\nS\n";
  // The texts alone come to 100 x 2,000 = 200,000 bytes, so the output is at least that large.
  for (int i = 0; i < 100; ++i) set += std::string(2000, 'x') + " __\n#a#b\n1\n";
  const QString file = Write("big.txt", set);
  // The set is written first and lies outside the small disk, so the export is what meets the full
  // one.
  disk.Fill(16 * 1024);
  EXPECT_EQ(Run(ExportRequest::Format::kMoodleXml, {file}, QStringLiteral("disk/big.xml")), 1);
  EXPECT_FALSE(err.isEmpty());
  // Hidden files count here too, so a temporary file with a leading dot would be found beside the
  // filler.
  EXPECT_EQ(QDir(Path("disk")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("filler")});
}

}  // namespace
