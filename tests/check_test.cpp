// rendo --check on a table of small files: the lines each must produce and its exit code.
#include <QBuffer>
#include <QImage>

#include "app/check_command.h"
#include "app/terminal_text.h"
#include "bmp_builder.h"
#include "media/reading_module.h"
#include "text/qt_cp932.h"
#include "text/qt_file_name.h"
#include "ui_test_support.h"

namespace {

// Runs the check command in process on small files written to the test's folder, and compares each
// printed line and the exit code. A row of the table goes through Check, which writes set.txt,
// calls RunCheck and cuts the path off each line. The media tests put pictures and sounds beside
// the set first, named by the prefix on its third line. The later tests call RunCheck directly
// where the whole output, the file's name or several files matter. Code 0 means nothing or notes
// alone, 1 a finding, 2 a file that cannot be read.
struct CheckCase {
  const char* name;
  std::string file;                // UTF-8 here; written in CP932 unless raw
  // Compared whole and in order; an empty list means that nothing at all is printed. The vector
  // holds bare pointers, so a row must give string literals, not the c_str() of a temporary.
  std::vector<const char*> lines;  // after "set.txt:"
  int exitCode;
  // Needed where the bytes themselves are under test, such as UTF-8, a byte-order mark, a stray
  // byte or a NUL.
  bool raw = false;  // written as it stands
};

const std::string kTop = "<<## Top ##>>\nT\nP\n";
const std::string kEnd = "<<## End ##>>\n";

std::string Repeated(const std::string& part, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += part;
  return whole;
}

std::vector<CheckCase> Cases() {
  return {
      {"clean", kTop + "a __ b\n#x#y\n1\n" + kEnd, {}, 0},
      {"no end marker is a note",
       kTop + "a __\n#x#y\n1\n",
       {"6: 注意: 終わりの印 \"<<## End ##>>\" がありません。ファイルの終わりまで読みます"},
       0},
      {"UTF-8 with a byte-order mark",
       "\xef\xbb\xbf" + kTop + "これは __\n#本\n1\n" + kEnd,
       {},
       0,
       true},
      {"UTF-8 first line",
       "これは\nT\nP\n",
       {"1: 1 行目が \"<<## Top ##>>\" ではなく \"これは\" です。問題ファイルとして読めません"},
       1,
       true},
      {"UTF-8 text", kTop + "これは __ です。\n#ペン#本\n1\n" + kEnd, {}, 0, true},
      {"UTF-8 is checked in the bytes of CP932",
       kTop + "a __\n##x#こんにちは\n1\n" + kEnd,
       {"5: 聞き取り問題の最後の選択肢 \"こんにちは\" はちょうど 10 "
        "バイトなので、絵のます目の指定として読まれます",
        "5: ファイル P_01-01.wav がありません"},
       1,
       true},
      {"characters that Shift-JIS cannot hold",
       kTop + "\xf0\x9f\x98\x80 __ 𠮷\n#x#y\n1\n한\xc2\x9b\xe2\x80\xae\n",
       {"4: 「\xf0\x9f\x98\x80」(U+1F600)は Shift-JIS で表せないため、このファイルは読めません",
        "4: 「𠮷」(U+20BB7)は Shift-JIS で表せないため、このファイルは読めません",
        "7: 「한」(U+D55C)は Shift-JIS で表せないため、このファイルは読めません",
        "7: 「」(U+009B)は Shift-JIS で表せないため、このファイルは読めません",
        "7: 「」(U+202E)は Shift-JIS で表せないため、このファイルは読めません"},
       1,
       true},
      {"bytes that are not the UTF-8 a byte-order mark says",
       "\xef\xbb\xbf" + kTop + "\x82\xa0 __\n",
       {"4: 1 バイト目 (0x82) が UTF-8 として正しくないため、このファイルは読めません"},
       1,
       true},
      {"UTF-8 with a byte that is no UTF-8 in a comment",
       kTop + "/ caf\xe9\nこれは __ です。\n#ペン#本\n1\n" + kEnd,
       {"4: 6 バイト目 (0xE9) が UTF-8 として正しくないため、このファイルは読めません"},
       1,
       true},
      {"UTF-8 with an overlong form and a surrogate",
       kTop + "これは __ です。\n#ペン#本\n1\n/ \xc0\xaf \xe0\x80\xaf \xed\xa0\x80\n" + kEnd,
       {"7: 3 バイト目 (0xC0) が UTF-8 として正しくないため、このファイルは読めません"},
       1,
       true},
      {"UTF-16",
       std::string("\xff\xfe<\0<\0#\0", 8),
       {"1: UTF-16 で保存されているため、問題ファイルとして読めません。UTF-8 か Shift-JIS (CP932) "
        "で保存してください"},
       1,
       true},
      {"another first line",
       "Top\nT\nP\n",
       {"1: 1 行目が \"<<## Top ##>>\" ではなく \"Top\" です。問題ファイルとして読めません"},
       1},
      {"empty media prefix",
       "<<## Top ##>>\nT\n\na __\n#x#y\n1\n" + kEnd,
       {"3: 3 行目 (絵と音のファイル名の前半) が空です。この問題集は開いても読み込まれません"},
       1},
      {"text after the last answer",
       kTop + "a __\n#x#y\n1\nstray\n" + kEnd,
       {"7: 最後の答えの行の後に、選択肢の行のない文があります。問題として数えられません"},
       1},
      {"no blank, and answers against blanks",
       kTop + "no blank\n#x#y\n1\nA __ B __\n#x#y\n1\n" + kEnd,
       {"4: 問題文に解答箇所 \" __\" (半角空白と半角アンダーバー 2 個) がありません",
        "6: 答えが 1 個ありますが、解答箇所は 0 個です",
        "9: 答えが 1 個ありますが、解答箇所は 2 個です"},
       1},
      {"answer outside the choices",
       kTop + "a __ __\n#$x#y\n3,0\n" + kEnd,
       {"6: 1 番目の答え 3 は、選択肢の番号 1～2 の外です",
        "6: 2 番目の答え 0 は、選択肢の番号 1～2 の外です"},
       1},
      {"empty choice field and too many choices",
       kTop + "a __\n#x##y\n1\nb __\n#1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17\n1\n" + kEnd,
       {"5: 空の選択肢があります (\"#\" が続いているか、行が \"#\" で終わっています)",
        "8: 選択肢が 17 個あります。ボタンは 16 個までで、16 番目のボタンに残りがまとめて入ります"},
       1},
      {"ten-byte last choice of a listening question",
       kTop + "a __\n##x#こんにちは\n1\n" + kEnd,
       {"5: 聞き取り問題の最後の選択肢 \"こんにちは\" はちょうど 10 "
        "バイトなので、絵のます目の指定として読まれます",
        "5: ファイル P_01-01.wav がありません"},
       1},
      {"grid that reads 0",
       kTop + "a __\n##x#0403000060\n1\n" + kEnd,
       {"5: 絵のます目の指定 \"0403000060\" に 0 の欄があります。ます目を押しても音は出ません",
        "5: ファイル P_01-01.wav がありません", "5: ファイル P_01-02.wav がありません",
        "5: ファイル P_01-03.wav がありません", "5: ファイル P_01-04.wav がありません"},
       1},
      {"exactly a hundred questions, then the end marker and a comment",
       kTop + Repeated("q __\n#x\n1\n", 100) + kEnd + "/ done\n",
       {},
       0},
      {"sixteen answers for sixteen blanks",
       kTop + Repeated("q __ ", 16) + "\n#x\n" + Repeated("1,", 15) + "1\n" + kEnd,
       {"6: 答えは最初の 15 個だけが使われます。16 番目の解答箇所は埋められません"},
       1},
      {"control characters are shown escaped",
       "\x1b]0;title\x07\x7f\tend\n",
       {"1: 1 行目が \"<<## Top ##>>\" ではなく \"\\x1b]0;title\\x07\\x7f\tend\" "
        "です。問題ファイルとして読めません"},
       1},
      {"reading marks that make no reading",
       kTop + "東京《とうきょう》 __\n東京《とう\nかな《よみ》 __ 漢字《》\n｜だけ\n#x\n1,1\n" +
           kEnd,
       {"5: ふりがなの \"《\" が同じ行の \"》\" で閉じられていません。そのまま表示されます",
        "6: ふりがなの前に \"｜\" も漢字もありません。そのまま表示されます",
        "6: ふりがな \"《》\" が空です。そのまま表示されます",
        "7: \"｜\" の後にふりがな \"《…》\" がありません。そのまま表示されます"},
       1},
      {"reading marks that close nothing, nest, follow a bar at once or hold a blank",
       kTop +
           "か》 __\n東京《とう《きょう》》 __\n｜《か》漢字《かんじ》 __\n東京《 "
           "__》です。\n#x\n1,1,1,1\n" +
           kEnd,
       {"4: \"》\" の前に、それを開く \"《\" がありません。そのまま表示されます",
        "5: ふりがな \"《…》\" の中に \"《\" があります。そのまま表示されます",
        "6: \"｜\" のすぐ後が \"《\" で、ふりがなを付ける文字がありません。そのまま表示されます",
        "7: ふりがなに解答箇所 \" __\" があります。解答箇所が見えるよう、そのまま表示されます"},
       1},
      {"a reading over a blank, alone or with kanji",
       kTop + "｜ __《とうきょう》 を えらぶ\n｜東 __《とうきょう》\n#東京#大阪\n1,1\n" + kEnd,
       {},
       0},
      {"NUL bytes, told once a line",
       "<<## Top ##>>\n" + std::string("T\0\nP\na __ \0\0\nb\n\0c\n#x#\0y\n1\0\n", 27) + kEnd,
       {"2: NUL バイト (0x00) があります。文字ではないため、正しく表示されません",
        "4: NUL バイト (0x00) があります。文字ではないため、正しく表示されません",
        "6: NUL バイト (0x00) があります。文字ではないため、正しく表示されません",
        "7: NUL バイト (0x00) があります。文字ではないため、正しく表示されません",
        "8: NUL バイト (0x00) があります。文字ではないため、正しく表示されません"},
       1,
       true},
      {"findings past a hundred are counted on one more line",
       kTop + Repeated("東京《", 130) + " __\n#x\n1\n" + kEnd,
       [] {
         std::vector<const char*> lines(
             100,
             "4: ふりがなの \"《\" が同じ行の \"》\" で閉じられていません。そのまま表示されます");
         lines.push_back("4: ほかに 30 件あります (この行から後の分は表示していません)");
         return lines;
       }(),
       1},
      {"underscores left after the filling",
       kTop + "a ____。\nb ________________.\n#x\n1,1\n" + kEnd,
       {"4: 解答箇所のアンダーバー 4 個のうち 2 個が、答えを入れた後も残ります",
        "5: 解答箇所のアンダーバー 16 個のうち 14 個が、答えを入れた後も残ります"},
       1},
  };
}

class CheckTest : public UiTest {
 protected:
  // Appends to lines without clearing it, so the caller passes an empty list. Each call writes
  // set.txt again, in the folder where the media tests have put their files.
  int Check(const std::string& file, bool raw, QStringList& lines) {
    const QString path = Write("set.txt", raw ? file : ToCp932(QString::fromStdString(file)));
    QString output;
    // A text stream over a string appends straight to it, so the output can be read without a
    // flush.
    QTextStream out(&output);
    const int code = RunCheck({path}, out);
    // Skipping empty parts drops the piece after the last line break, and makes empty output give
    // no lines instead of one empty line.
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
      // compile in a function that returns int.
      EXPECT_TRUE(line.startsWith(path + QLatin1Char(':'))) << line.toStdString();
      // The extra 1 is the colon: "<path>:6: 注意…" becomes "6: 注意…", which keeps the table free of
      // the folder's name.
      lines << line.mid(path.size() + 1);
    }
    return code;
  }
};

TEST_F(CheckTest, FindingsAndExitCodes) {
  for (const CheckCase& c : Cases()) {
    QStringList lines;
    // Check fills lines here, before the comparison below. A failed row does not stop the loop,
    // and its name tells which one it was.
    EXPECT_EQ(Check(c.file, c.raw, lines), c.exitCode) << c.name;
    QStringList expected;
    for (const char* line : c.lines) expected << QString::fromUtf8(line);
    EXPECT_EQ(lines, expected) << c.name << "\n" << lines.join(QLatin1Char('\n')).toStdString();
  }
}

TEST_F(CheckTest, MediaByTheNamesTheProgramOpens) {
  // The suffix in capitals is the point: where file names are case-sensitive, P_01.bmp is not
  // there, and the finding must name the file that is. The four zero bytes are one row of the
  // picture: three for a 24-bit pixel, padded to a multiple of four.
  WriteFile(folder.path() / "P_01.BMP", BuildBmp({1, 1, 24, 0, 40, {}, std::string(4, '\0')}));
  // This picture and the sound below are there but do not decode, which must read differently from
  // a missing file such as P_03-02.wav.
  WriteFile(folder.path() / "P_02.bmp", "BM broken");
  WriteFile(folder.path() / "P_03-01.wav", "RIFF");
  QStringList lines;
  const std::string body = "a __\n#x\n1\nb __\n#x\n1\nc __\n##x#y\n1\n";
  EXPECT_EQ(Check(kTop + body + kEnd, false, lines), 1);
  EXPECT_EQ(
      lines,
      (QStringList{
          QString::fromUtf8(
              "5: ファイル P_01.bmp はありませんが、大文字と小文字だけが違う P_01.BMP があります"),
          QString::fromUtf8("8: 絵のファイル P_02.bmp は表示できない BMP です"),
          QString::fromUtf8("11: 音のファイル P_03-01.wav は再生できない WAV です"),
          QString::fromUtf8("11: ファイル P_03-02.wav がありません"),
      }));
}

// Gives the bytes as they are, so that a test can also store them under a suffix that does not
// match, as P_04.mp3 does with Ogg data.
std::string Fixture(const std::string& name) {
  return ReadFile(std::filesystem::path(RENDO_FIXTURES) / "sound" / name);
}

// The formats beside BMP and WAV: a needed sound is missing only when no format is there;
// a fallback that does not decode, and one that hides another, are reported.
TEST_F(CheckTest, MediaInTheFormatsBesideBmpAndWav) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file suffix to tell it by.
  image.save(&buffer, "PNG");
  WriteFile(folder.path() / "P_01.png", png.toStdString());
  // PNG data under a .jpg name, but P_01.png comes first and decodes, so the one finding is that
  // this file is not used.
  WriteFile(folder.path() / "P_01.jpg", png.toStdString());
  // Found in spite of its capitals, and reported as broken under the name it has on disk.
  WriteFile(folder.path() / "P_02.PNG", "not a picture");
  const std::string ogg = Fixture("tone.ogg");
  WriteFile(folder.path() / "P_03-01.ogg", ogg);
  // Broken, so it does not serve as the second choice's sound. The finding names this file and
  // does not call P_03-02.wav missing; the good .ogg above gives no finding.
  WriteFile(folder.path() / "P_03-02.flac", "fLaC broken");
  WriteFile(folder.path() / "P_04.wav", Fixture("tone.wav"));
  WriteFile(folder.path() / "P_04.mp3", ogg);
  QStringList lines;
  const std::string body = "a __\n#x\n1\nb __\n#x\n1\nc __\n##x#y\n1\nd __\n#x\n1\n";
  EXPECT_EQ(Check(kTop + body + kEnd, false, lines), 1);
  EXPECT_EQ(lines,
            (QStringList{
                QString::fromUtf8("5: P_01.png が使われます。P_01.jpg は使われません"),
                QString::fromUtf8("8: ファイル P_02.PNG は壊れているか、読めない形式です"),
                QString::fromUtf8("11: ファイル P_03-02.flac は壊れているか、読めない形式です"),
                QString::fromUtf8("14: P_04.wav が使われます。P_04.mp3 は使われません"),
            }))
      << lines.join(QLatin1Char('\n')).toStdString();
}

// A file of the other formats that does not decode, or whose content is not the format its
// name says, counts as missing: the next format is used, and the checker says which.
TEST_F(CheckTest, ABrokenFileHidesNoGoodOne) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QByteArray jpeg, ppm;
  QBuffer jpegBuffer(&jpeg), ppmBuffer(&ppm);
  jpegBuffer.open(QIODevice::WriteOnly);
  ppmBuffer.open(QIODevice::WriteOnly);
  image.save(&jpegBuffer, "JPEG");
  // PPM serves as a picture that is whole, yet in none of the formats that the names below claim.
  image.save(&ppmBuffer, "PPM");
  // An empty file does not decode, so P_01.jpg takes its place and one finding names both.
  WriteFile(folder.path() / "P_01.png", "");
  WriteFile(folder.path() / "P_01.jpg", jpeg.toStdString());
  // Both files of P_02 hold a good picture under the wrong suffix. Neither is used, so each gets
  // its own finding and no replacement is named.
  WriteFile(folder.path() / "P_02.png", ppm.toStdString());
  WriteFile(folder.path() / "P_02.gif", jpeg.toStdString());
  WriteFile(folder.path() / "P_03.ogg", "");
  WriteFile(folder.path() / "P_03.mp3", Fixture("tone.mp3"));
  QStringList lines;
  const std::string body = "a __\n#x\n1\nb __\n#x\n1\nc __\n#x\n1\n";
  EXPECT_EQ(Check(kTop + body + kEnd, false, lines), 1);
  EXPECT_EQ(lines,
            (QStringList{
                QString::fromUtf8("5: ファイル P_01.png は壊れているか、読めない形式なので、"
                                  "P_01.jpg が使われます"),
                QString::fromUtf8("8: ファイル P_02.png は壊れているか、読めない形式です"),
                QString::fromUtf8("8: ファイル P_02.gif は壊れているか、読めない形式です"),
                QString::fromUtf8("11: ファイル P_03.ogg は壊れているか、読めない形式なので、"
                                  "P_03.mp3 が使われます"),
            }))
      << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CheckTest, MoreThanAHundredQuestionsAndAnUnreadableFile) {
  std::string body;
  for (int i = 1; i <= 101; ++i) body += "q __\n#x\n1\n";
  QStringList lines;
  EXPECT_EQ(Check(kTop + body + kEnd, false, lines), 1);
  EXPECT_EQ(lines, QStringList{QString::fromUtf8(
                       "304: 問題が 100 を超えています。この行から後は読み込まれません")});

  QString output;
  QTextStream out(&output);
  // Code 2 keeps a file that could not be read apart from one that was read and has findings,
  // which gives 1.
  EXPECT_EQ(RunCheck({Path("missing.txt")}, out), 2);
  EXPECT_TRUE(output.contains(QString::fromUtf8("ファイルを読めません")));

  // C1 controls are escaped in a text as C0 ones are; a tab stays.
  EXPECT_EQ(Escaped(QString::fromUtf8("a\xc2\x85"
                                      "b\xc2\x9b"
                                      "c\xc2\xa0\t")),
            QString::fromUtf8("a\\x85b\\x9bc\xc2\xa0\t"));

  // A name with a line break stays on its one line; a tab or a C1 control in a name is
  // escaped as well, and so is a byte that is not UTF-8.
  const std::pair<const char*, const char*> names[] = {
      {"a\nb.txt", "a\\x0ab.txt"},
      {"a\tb.txt", "a\\x09b.txt"},
      {"a\xc2\x9b"
       "b.txt",
       "a\\x9bb.txt"},
      {"\x96\xe2\x91\xe8.txt", "\\x96\\xe2\\x91\\xe8.txt"},
  };
  // The last name starts with 0x96, which cannot begin a UTF-8 character, so its bytes are shown
  // one by one.
  for (const auto& [name, shown] : names) {
    // The stream goes on appending to the same string, so what the last name printed has to go
    // first.
    output.clear();
    // Kept as bytes until FileNameFromBytes, since an ordinary conversion from UTF-8 would lose
    // the name that is not UTF-8.
    const std::string bytes = (folder.path() / name).string();
    WriteFile(bytes, "x\n");
    EXPECT_EQ(RunCheck({FileNameFromBytes(bytes)}, out), 1) << shown;
    // A line break printed raw from the first name would make this 2.
    EXPECT_EQ(output.count(QLatin1Char('\n')), 1) << shown;
    EXPECT_TRUE(output.startsWith(Path("") + QString::fromUtf8(shown) + QStringLiteral(":1: ")))
        << output.toStdString();
  }
}

// --verbose names the encoding that each file was read in, and it is no finding.
TEST_F(CheckTest, VerboseSaysWhichEncodingItRead) {
  const std::string set = kTop + "これは __\n#本\n1\n" + kEnd;
  // One set in three encodings, and an ASCII one, whose bytes are the same in UTF-8 and CP932 and
  // which is expected to be named as Shift-JIS.
  const QStringList files{Write("sjis.txt", ToCp932(QString::fromStdString(set))),
                          Write("utf8.txt", set), Write("bom.txt", "\xef\xbb\xbf" + set),
                          Write("ascii.txt", kTop + "a __\n#b\n1\n" + kEnd)};
  QString output;
  QTextStream out(&output);
  EXPECT_EQ(RunCheck(files, out, true), 0);
  const QString read = QString::fromUtf8(" として読みました\n");
  // The whole output is compared: one line for each file in the order given, then the speech note
  // once at the end.
  EXPECT_EQ(output, files[0] + QStringLiteral(": Shift-JIS (CP932)") + read + files[1] +
                        QStringLiteral(": UTF-8") + read + files[2] +
                        QStringLiteral(": UTF-8 (BOM)") + read + files[3] +
                        QStringLiteral(": Shift-JIS (CP932)") + read + SpeechNote());
}

// A verbose check notes each picture that has no description for a learner who cannot see
// it, and only then: a description in either encoding, in a .TXT too, counts; an empty one
// does not.
TEST_F(CheckTest, VerboseNotesPicturesWithoutDescription) {
  const std::string picture = BuildBmp({1, 1, 24, 0, 40, {}, std::string(4, '\0')});
  // Five pictures, of which P_03 and P_05 get no text file at all.
  for (const char* name : {"P_01.bmp", "P_02.bmp", "P_03.bmp", "P_04.bmp", "P_05.bmp"}) {
    WriteFile(folder.path() / name, picture);
  }
  WriteFile(folder.path() / "P_01.txt", "\x8e\x52\r\n");    // 山, CP932
  WriteFile(folder.path() / "P_02.TXT", "\xe5\xb1\xb1\n");  // 山, UTF-8
  // A space and a line break count as no description, so P_04 is noted as well.
  WriteFile(folder.path() / "P_04.txt", " \n");
  const QString path = Write("set.txt", kTop + Repeated("a __\n#x\n1\n", 5) + kEnd);
  // The number stands in two places, and one arg() call fills both, as it replaces every
  // occurrence of the lowest marker.
  const QString note = QString::fromUtf8(
      ": 注意: 絵 P_0%1.bmp の説明がありません。P_0%1.txt に 1 行で書くと、画面を見ない学習者に"
      "読み上げられます\n");
  QString output;
  QTextStream out(&output);
  EXPECT_EQ(RunCheck({path}, out, true), 0);
  EXPECT_EQ(output, path + QString::fromUtf8(": Shift-JIS (CP932) として読みました\n") + path +
                        QStringLiteral(":11") + note.arg(3) + path + QStringLiteral(":14") +
                        note.arg(4) + path + QStringLiteral(":17") + note.arg(5) + SpeechNote());
  // The same files without the verbose flag print nothing, neither the encoding nor the speech
  // note, and the exit code stays 0.
  QString quiet;
  QTextStream quietOut(&quiet);
  EXPECT_EQ(RunCheck({path}, quietOut), 0);
  EXPECT_EQ(quiet, QString());
}

}  // namespace

// --readings notes each reading of the file that the dictionary reads otherwise; a note is
// no fault, and a reading the dictionary agrees with, or cannot tell, is not named.
TEST_F(CheckTest, ReadingsThatTheDictionaryReadsOtherwiseAreNoted) {
  // The expected reading comes from the dictionary installed on the machine, so without one there
  // is nothing to compare.
  if (!SystemReadings().dictionary) GTEST_SKIP() << SystemReadings().detail;
  const std::string set = kTop +
                          "東京《とうと》へ行《い》く "
                          "__\n#東京《とうと》#b\n1\n日本《にほん》の鬮《くじ》 __\n#a\n1\n" +
                          kEnd;
  const QString path = Write("set.txt", set);
  QString output;
  QTextStream out(&output);
  // The third argument, verbose, is off and the fourth, readings, is on, so the output holds the
  // note alone, with no encoding line or speech note.
  EXPECT_EQ(RunCheck({path}, out, false, true), 0);
  EXPECT_EQ(output, path + QString::fromUtf8(
                               ":4: 注意: 東京《とうと》 は、辞書では「とうきょう」と読みます\n"));
}
