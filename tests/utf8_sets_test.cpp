// Question sets saved as UTF-8 against the same sets saved as Shift-JIS.
#include <QDir>
#include <algorithm>
#include <cstdio>

#include "app/worksheet_command.h"
#include "bmp_builder.h"
#include "doc/question_file.h"
#include "media/picture.h"
#include "pdf_words.h"
#include "res/words.h"
#include "text/cp932_table.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"
#include "view/drill_state.h"
#include "view_test_support.h"

namespace {

using utf8::Encoding;

QString U(const char* text) { return QString::fromUtf8(text); }

// Sets that use what the drill does with bytes: blanks, shuffled and fixed choices, a
// listening grid, readings, trail bytes that look like \ and _, half-width kana, the NEC
// and IBM rows, a media prefix beyond ASCII.
const char* const kSets[] = {
    "<<## Top ##>>\nはじめて\nP\n/ コメント\nこれは __ です。 __ も。\n#りんご#みかん#ぶどう\n1,3\n"
    "わたしは __ 。\n#$いきます#たべます\n1\nダンス表ソ __ ｱｲｳ①Ⅱ髙～∥－\n#ダ#表#ソ\n2\n"
    "<<## End ##>>\n",
    "<<## Top ##>>\n聞きとり\nP\nきこえた ひらがなは __ です。\n##あ#い#う#え#0404060060\n1\n"
    "きこえた ことばは __ 。\n##いぬ#ねこ#とり\n1\n<<## End ##>>\n",
    "<<## Top ##>>\nふりがな\n絵/かな\n東京《とうきょう》は 日本《にほん》の __ です。\n"
    "｜東京都《とうきょうと》 __\n#$首都《しゅと》#港《みなと》\n1,2\nfinal __ line\n#a#b\n2\n",
};

// The forms a teacher may save a set in: the Shift-JIS one first.
struct Form {
  const char* name;
  bool utf8, mark, crlf;
};
const Form kForms[] = {
    {"CP932 LF", false, false, false},   {"CP932 CR LF", false, false, true},
    {"UTF-8 LF", true, false, false},    {"UTF-8 CR LF", true, false, true},
    {"UTF-8 BOM LF", true, true, false}, {"UTF-8 BOM CR LF", true, true, true},
};

std::string Saved(const QString& set, const Form& form) {
  QString text = set;
  if (form.crlf) text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  if (!form.utf8) return ToCp932(text);
  return (form.mark ? "\xef\xbb\xbf" : "") + text.toStdString();
}

// Everything of the loaded set, as bytes.
std::string Snapshot(const CRendoDoc& doc) {
  std::string s = std::to_string(doc.m_nCount) + "|" + std::to_string(doc.m_nCurrent) + "|" +
                  doc.m_strTitle + "|" + doc.m_strMediaPrefix;
  for (int i = 1; i <= doc.m_nCount; ++i) {
    s += "|" + doc.m_strQuestion[i] + "|" + doc.m_strChoices[i] + "|" + doc.m_strAnswers[i] + "|" +
         std::to_string(doc.m_nPending[i]);
  }
  return s;
}

class Utf8SetsTest : public UiTest {
 protected:
  // The set read from a file as every reader reads it.
  std::string Read(const std::string& name, Encoding expected) {
    const QuestionFile file = ReadQuestionFile(folder.path() / name, 1);
    EXPECT_EQ(file.encoding, expected) << name;
    EXPECT_TRUE(file.faults.empty()) << name;
    return file.bytes;
  }
  std::string ReadSaved(const QString& set, const Form& form) {
    const std::string name = std::string(form.name) + ".txt";
    Write(name, Saved(set, form));
    return Read(name, !form.utf8 ? Encoding::kCp932
                                 : (form.mark ? Encoding::kUtf8WithMark : Encoding::kUtf8));
  }
};

std::string Loaded(const std::string& bytes) {
  SilentMessageBox box;
  CRendoDoc doc(box);
  Archive archive = Archive::ForLoading(bytes);
  doc.Serialize(archive);
  return Snapshot(doc);
}

TEST_F(Utf8SetsTest, EveryFormOfASetLoadsTheSameBytes) {
  for (const char* set : kSets) {
    const std::string expected = Loaded(ReadSaved(U(set), kForms[0]));
    ASSERT_NE(expected.substr(0, 2), "0|") << set;
    for (const Form& form : kForms) {
      EXPECT_EQ(Loaded(ReadSaved(U(set), form)), expected) << form.name << "\n" << set;
    }
  }
  // The sample set's twin, as committed.
  const std::string sample = QStringLiteral(RENDO_SAMPLES).toStdString();
  EXPECT_EQ(Loaded(ReadQuestionFile(sample + "/lesson1-utf8.txt", 1).bytes),
            Loaded(ReadQuestionFile(sample + "/lesson1.txt", 1).bytes));
  EXPECT_EQ(ReadQuestionFile(sample + "/lesson1-utf8.txt", 1).encoding, Encoding::kUtf8);
}

// One drill over fakes: what the form shows after every step, the sounds, the pictures and
// the worksheet. The learner slips on every third press and clicks the picture now and then.
std::vector<std::string> Drill(const std::string& bytes) {
  FakeViewWorld world;
  world.random.sequence = {5, 30000, 123, 17, 9999, 2, 777, 31000};
  for (const char* prefix : {"P", "絵/かな"}) {
    const std::string name = ToCp932(U(prefix));
    char suffix[16];
    for (int i = 1; i <= 3; ++i) {
      std::snprintf(suffix, sizeof suffix, "_%.2d.bmp", i);
      world.media.files[name + suffix] = "PIC 64 64";
      std::snprintf(suffix, sizeof suffix, "_%.2d.wav", i);
      world.media.files[name + suffix] = "RIFF";
      for (int c = 1; c <= 4; ++c) {
        std::snprintf(suffix, sizeof suffix, "_%.2d-%.2d.wav", i, c);
        world.media.files[name + suffix] = "RIFF";
      }
    }
  }
  CRendoDoc doc(world.box);
  CRendoView view(doc, world.services);
  OpenSet(doc, view, bytes);
  std::vector<std::string> trace;
  view.OnFilePrint();
  for (const auto& page : world.printer.pages) {
    for (const FakePrinter::Text& text : page) {
      trace.push_back(std::to_string(text.x) + "," + std::to_string(text.y) + " " + text.text);
    }
  }
  for (int step = 0; step < 400 && world.box.shown.empty(); ++step) {
    if (world.form.IsVisible(IDC_NEXT)) {
      view.OnCommand(IDC_NEXT);
    } else if (step % 5 == 0 && world.form.IsVisible(IDC_PLAY)) {
      view.OnCommand(IDC_PLAY);
    } else if (step % 7 == 0) {
      view.OnLButtonDown(kPictureOriginX + 20 + step, kPictureOriginY + 20);
    } else {
      const int right = g_nKeyButton[g_nBlank];
      view.OnCommand(ChoiceButtonId(step % 3 == 0 ? right % 2 + 1 : right));
    }
    std::string screen;
    for (const auto& [id, text] : world.form.texts) {
      screen += std::to_string(id) + (world.form.IsVisible(id) ? "+" : "-") + text + "|";
    }
    screen += std::to_string(world.form.focus) + " pictures " +
              std::to_string(world.pictures.drawn.size()) + " sounds";
    for (const std::string& sound : world.sound.log) screen += " " + sound;
    trace.push_back(screen);
  }
  trace.insert(trace.end(), world.box.shown.begin(), world.box.shown.end());
  return trace;
}

TEST_F(Utf8SetsTest, TheDrillOfEveryFormShowsTheSameScreensAndScore) {
  for (const char* set : kSets) {
    const std::vector<std::string> expected = Drill(ReadSaved(U(set), kForms[0]));
    ASSERT_EQ(expected.back(), words::kCompleted) << set;
    for (const Form& form : kForms) {
      EXPECT_EQ(Drill(ReadSaved(U(set), form)), expected) << form.name << "\n" << set;
    }
  }
}

// The window opens a UTF-8 set from the command line, the menu and the recent files, and
// refuses one that Shift-JIS cannot hold with the line and the character, keeping its set.
TEST_F(Utf8SetsTest, TheWindowOpensUtf8SetsAndRefusesWhatShiftJisCannotHold) {
  const std::string set = "<<## Top ##>>\nはじめて\nP\nこれは __ です。\n#ペン#本\n1\n";
  const QString twin = QStringLiteral(RENDO_SAMPLES "/lesson1-utf8.txt");
  ASSERT_TRUE(Start({twin}));
  EXPECT_EQ(Snapshot(Frame()->Document()),
            Loaded(ReadQuestionFile(RENDO_SAMPLES "/lesson1.txt", 1).bytes));
  EXPECT_EQ(Frame()->Form().GetText(IDC_TITLE), ToCp932(U("はじめての日本語")));

  dialogs.nextOpen = Write("emoji.txt", set + "ね\xf0\x9f\x98\x80 __\n#a\n1\n");
  Frame()->Action(ui_words::ID_FILE_OPEN)->trigger();
  EXPECT_EQ(box.shownUtf8,
            std::vector<std::string>{"7 行目の「\xf0\x9f\x98\x80」(U+1F600)は "
                                     "Shift-JIS で表せないため、このファイルは読めません"});
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(Frame()->Document().m_nCount, 14);
  EXPECT_TRUE(Frame()->windowTitle().endsWith(QStringLiteral("lesson1-utf8.txt")));

  dialogs.nextOpen = Write("menu.txt", "\xef\xbb\xbf" + set);
  Frame()->Action(ui_words::ID_FILE_OPEN)->trigger();
  EXPECT_EQ(Frame()->Document().m_strTitle, ToCp932(U("はじめて")));
  EXPECT_EQ(Frame()->Form().GetText(IDC_TITLE), ToCp932(U("はじめて")));
  Frame()->OnCommand(ui_words::ID_FILE_MRU_FILE1 + 1);  // the twin again
  EXPECT_EQ(Frame()->Document().m_nCount, 14);
  EXPECT_EQ(box.shownUtf8.size(), 1u);

  // A prefix beyond ASCII finds the file of its characters' UTF-8 name in either form.
  std::filesystem::create_directory(folder.path() / "絵");
  WriteFile(folder.path() / "絵" / "かな_01.bmp",
            BuildBmp({1, 1, 24, 0, 40, {}, std::string(4, '\0')}));
  for (const Form& form : {kForms[0], kForms[3]}) {
    dialogs.nextOpen = Write(std::string(form.name) + ".txt",
                             Saved(U("<<## Top ##>>\nT\n絵/かな\nq __\n#a\n1\n"), form));
    Frame()->Action(ui_words::ID_FILE_OPEN)->trigger();
    EXPECT_EQ(Frame()->Document().m_strMediaPrefix, ToCp932(U("絵/かな"))) << form.name;
    EXPECT_TRUE(Frame()->View().m_pPictureBits.has_value()) << form.name;
  }
}

// The sample's UTF-8 twin with one byte in its comment line that is no UTF-8 is a damaged
// UTF-8 file, not Shift-JIS: the window refuses it with the line and the byte, and keeps
// the set it shows. The sample in Shift-JIS, whose bytes form a few UTF-8 sequences by
// chance, stays Shift-JIS.
TEST_F(Utf8SetsTest, AStrayByteInAUtf8SetIsRefusedWhereItBreaks) {
  const QuestionFile sample = ReadQuestionFile(RENDO_SAMPLES "/lesson1.txt", 1);
  EXPECT_EQ(sample.encoding, Encoding::kCp932);
  EXPECT_TRUE(sample.faults.empty());
  ASSERT_TRUE(Start({QStringLiteral(RENDO_SAMPLES "/lesson1.txt")}));
  const std::string twin = ReadFile(RENDO_SAMPLES "/lesson1-utf8.txt");
  const std::size_t comment = twin.find("\n/ ") + 3;  // line 4, after its "/ "
  ASSERT_EQ(std::count(twin.begin(), twin.begin() + static_cast<std::ptrdiff_t>(comment), '\n'), 3);
  const struct {
    std::string bytes;
    const char* said;
  } strays[] = {
      {"caf\xe9", "4 行目の 6 バイト目 (0xE9)"},   // Latin-1 é
      {"\xc0\xaf", "4 行目の 3 バイト目 (0xC0)"},  // an overlong /
      {"\xe0\x80\xaf", "4 行目の 3 バイト目 (0xE0)"},
      {"\xed\xa0\x80", "4 行目の 3 バイト目 (0xED)"},  // a surrogate
  };
  for (const auto& stray : strays) {
    const std::string damaged = twin.substr(0, comment) + stray.bytes + twin.substr(comment);
    const QuestionFile file = QuestionFileOf(damaged, 1);
    EXPECT_EQ(file.encoding, Encoding::kUtf8) << stray.said;
    ASSERT_EQ(file.faults.size(), 1u) << stray.said;
    EXPECT_EQ(file.faults[0].kind, utf8::Fault::Kind::kNotUtf8) << stray.said;
    box.shownUtf8.clear();
    dialogs.nextOpen = Write("damaged.txt", damaged);
    Frame()->Action(ui_words::ID_FILE_OPEN)->trigger();
    EXPECT_EQ(box.shownUtf8,
              std::vector<std::string>{std::string(stray.said) + " が UTF-8 として正しくないため、"
                                                                 "このファイルは読めません"});
    EXPECT_EQ(Frame()->Document().m_nCount, 14);
    EXPECT_EQ(Frame()->Form().GetText(IDC_TITLE), ToCp932(U("はじめての日本語")));
  }
}

// --worksheet lays out a UTF-8 set exactly as its Shift-JIS form, and refuses one that
// Shift-JIS cannot hold.
TEST_F(Utf8SetsTest, TheWorksheetOfAUtf8SetIsItsShiftJisFormsWorksheet) {
  const QString home = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(folder.path().string()));
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  const QString cp932 = QStringLiteral(RENDO_SAMPLES "/lesson1.txt");
  const QString twin = QStringLiteral(RENDO_SAMPLES "/lesson1-utf8.txt");
  const QString refused = Write("refused.txt", "<<## Top ##>>\nT\nP\n\xed\x95\x9c __\n#a\n1\n");
  const int written =
      RunWorksheet({{cp932, twin}, {}, QPageSize::A4, false, true}, outStream, errStream);
  const int refusedCode =
      RunWorksheet({{refused}, {}, QPageSize::A4, false, true}, outStream, errStream);
  QDir::setCurrent(home);
  EXPECT_EQ(written, 0) << err.toStdString();
  const std::vector<Word> expected = PdfWords(Path("lesson1.pdf"));
  const std::vector<Word> twinWords = PdfWords(Path("lesson1-utf8.pdf"));
  ASSERT_GT(expected.size(), 20u);
  ASSERT_EQ(twinWords.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(twinWords[i].text, expected[i].text) << i;
    EXPECT_EQ(twinWords[i].x, expected[i].x) << i;
    EXPECT_EQ(twinWords[i].y, expected[i].y) << i;
  }
  EXPECT_EQ(refusedCode, 1);
  EXPECT_TRUE(err.endsWith(refused + U(": 4 行目の「한」(U+D55C)は Shift-JIS "
                                       "で表せないため、このファイルは読めません\n")))
      << err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("refused.pdf")));
}

}  // namespace
