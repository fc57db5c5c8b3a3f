// Speech by the engine's own program: faults with engines of the test's own, and what the
// machine's engine makes where it is installed.
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QStatusBar>

#include "app/about_dlg.h"
#include "app/check_command.h"
#include "app/main_frame.h"
#include "media/qt_speech_engine.h"
#include "text/cp932_text.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"
#include "view/spoken_text.h"

namespace fs = std::filesystem;

namespace {

using namespace ui_words;

#define SKIP_WITHOUT(engine)                             \
  if (MissingPart(engine) != SpeechLack::kNone) {        \
    GTEST_SKIP() << SpeechProblem(engine).toStdString(); \
  }

QString NameOf(const fs::path& path) { return QString::fromStdString(path.string()); }

std::string Cp932Of(const char* utf8) { return ToCp932(QString::fromUtf8(utf8)); }

// The samples of a WAV: its data chunk.
std::string Samples(const std::string& wav) {
  const std::size_t data = wav.find("data", 12);
  return data == std::string::npos ? std::string() : wav.substr(data + 8);
}

bool Contains(const std::string& haystack, const std::string& needle) {
  return !needle.empty() && haystack.find(needle) != std::string::npos;
}

// SDL's disk driver while it lives, writing what is played to a file; then the dummy one,
// as for every other test.
struct DiskAudio {
  explicit DiskAudio(const fs::path& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~DiskAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

class SpeechUiTest : public UiTest {
 protected:
  // A speaker over engine that keeps its sounds in the test's folder.
  void MakeSpeaker(const SpeechEngine& engine) {
    speaker = std::make_unique<EngineSpeaker>(engine, NameOf(folder.path() / "cache"),
                                              [this](const QString& text) { told << text; });
  }

  // Says text (CP932) and waits until the sound is handed over or the speaker gives up;
  // the sound's bytes, empty for none.
  std::string SayAndWait(const std::string& text) {
    sound.clear();
    const qsizetype toldBefore = told.size();
    speaker->Say(text, [&](const std::string& name) { sound = name; });
    handedAtOnce = !sound.empty();
    for (int i = 0; i < 600 && sound.empty() && told.size() == toldBefore; ++i) QTest::qWait(50);
    return sound.empty() ? std::string() : ReadFile(MediaPath(sound).toStdString());
  }

  // What the engine makes itself of text (UTF-8), run here without rendo.
  std::string EngineMakes(const SpeechEngine& engine, const std::string& utf8) {
    WriteFile(folder.path() / "direct.txt", utf8 + "\n");
    QStringList arguments;
    for (const std::string& argument :
         EngineArguments(engine, folder.path() / "direct.txt", folder.path() / "direct.wav")) {
      arguments << QString::fromStdString(argument);
    }
    QProcess engineRun;
    engineRun.start(NameOf(engine.program), arguments);
    engineRun.waitForFinished(30000);
    return ReadFile(folder.path() / "direct.wav");
  }

  // An engine of the test's own: a shell script with body, beside a dictionary and a voice.
  SpeechEngine FakeEngine(const std::string& body) {
    const fs::path program = folder.path() / "engine.sh";
    WriteFile(program, "#!/bin/sh\n" + body);
    fs::permissions(program, fs::perms::owner_all);
    fs::create_directories(folder.path() / "dic");
    WriteFile(folder.path() / "dic" / "sys.dic", "");
    WriteFile(folder.path() / "voice; touch pwned.htsvoice", "");
    return {program, folder.path() / "dic", folder.path() / "voice; touch pwned.htsvoice"};
  }

  // The files the speaker left in its cache.
  QStringList CacheFiles() const {
    return QDir(NameOf(folder.path() / "cache")).entryList(QDir::Files);
  }

  std::unique_ptr<EngineSpeaker> speaker;
  QStringList told;
  std::string sound;
  bool handedAtOnce = false;
};

// Each engine that does not make a sound is told once, and nothing is left behind.
TEST_F(SpeechUiTest, AnEngineThatFailsIsToldOnce) {
  const struct {
    const char* what;
    std::string body;
    QString message;
  } engines[] = {
      {"exits 1", "exit 1\n", Tr(kSpeechFailed).arg(QStringLiteral("engine.sh"))},
      {"writes nothing", "exit 0\n", Tr(kSpeechFailed).arg(QStringLiteral("engine.sh"))},
      {"writes no sound", "echo junk > \"$6\"\n",
       Tr(kSpeechFailed).arg(QStringLiteral("engine.sh"))},
      {"killed", "kill -9 $$\n", Tr(kSpeechFailed).arg(QStringLiteral("engine.sh"))},
      {"sleeps forever", "exec sleep 1000\n",
       Tr(kSpeechTimedOut).arg(QStringLiteral("engine.sh")).arg(1)},
  };
  for (const auto& engine : engines) {
    told.clear();
    MakeSpeaker(FakeEngine(engine.body));
    speaker->SetTimeLimit(300);
    ASSERT_TRUE(speaker->CanSpeak()) << speaker->Problem().toStdString();
    EXPECT_EQ(SayAndWait(Cp932Of("東京")), "") << engine.what;
    EXPECT_EQ(told, QStringList{engine.message}) << engine.what;
    EXPECT_FALSE(speaker->Busy()) << engine.what;
    EXPECT_TRUE(CacheFiles().isEmpty()) << engine.what << CacheFiles().join(u' ').toStdString();
  }
}

TEST_F(SpeechUiTest, AnEngineThatHangsIsKilledAtItsTimeLimit) {
  MakeSpeaker(FakeEngine("echo $$ > \"$7.pid\"\nexec sleep 1000\n"));
  speaker->SetTimeLimit(300);
  SayAndWait(Cp932Of("東京"));
  ASSERT_EQ(told, QStringList{Tr(kSpeechTimedOut).arg(QStringLiteral("engine.sh")).arg(1)});
  const QStringList pids =
      QDir(NameOf(folder.path() / "cache")).entryList({QStringLiteral("*.pid")});
  ASSERT_EQ(pids.size(), 1);
  const pid_t pid = std::stoi(ReadFile(folder.path() / "cache" / pids[0].toStdString()));
  QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 5000);
}

// A stop while the sound is being made: nothing is handed over, nothing is told.
TEST_F(SpeechUiTest, AStopInTheMiddleKillsTheEngineQuietly) {
  MakeSpeaker(FakeEngine("echo $$ > \"$7.pid\"\nexec sleep 1000\n"));
  speaker->Say(Cp932Of("東京"), [&](const std::string& name) { sound = name; });
  EXPECT_TRUE(speaker->Busy());
  QStringList pids;
  for (int i = 0; i < 100 && pids.isEmpty(); ++i) {
    QTest::qWait(20);
    pids = QDir(NameOf(folder.path() / "cache")).entryList({QStringLiteral("*.pid")});
  }
  ASSERT_EQ(pids.size(), 1);
  const pid_t pid = std::stoi(ReadFile(folder.path() / "cache" / pids[0].toStdString()));
  speaker->Stop();
  EXPECT_FALSE(speaker->Busy());
  QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 5000);
  QTest::qWait(100);
  EXPECT_TRUE(sound.empty());
  EXPECT_TRUE(told.isEmpty());
}

// The arguments reach the engine as a list: no shell reads the voice's name.
TEST_F(SpeechUiTest, TheEngineGetsItsArgumentsAsAList) {
  const SpeechEngine engine = FakeEngine("printf '%s\\n' \"$@\" > \"$7.args\"\nexit 1\n");
  MakeSpeaker(engine);
  SayAndWait(Cp932Of("東京"));
  const QStringList args =
      QDir(NameOf(folder.path() / "cache")).entryList({QStringLiteral("*.args")});
  ASSERT_EQ(args.size(), 1);
  const std::string passed = ReadFile(folder.path() / "cache" / args[0].toStdString());
  EXPECT_NE(passed.find("\n" + engine.voice.string() + "\n-ow\n"), std::string::npos) << passed;
  EXPECT_FALSE(fs::exists(folder.path() / "pwned"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(SpeechUiTest, WhatIsMissingIsTold) {
  const SpeechEngine fake = FakeEngine("exit 1\n");
  const struct {
    SpeechEngine engine;
    const char* problem;
  } cases[] = {
      {{folder.path() / "none", fake.dictionary, fake.voice}, kSpeechNoProgram},
      {{fake.program, folder.path() / "none", fake.voice}, kSpeechNoDictionary},
      {{fake.program, fake.dictionary, folder.path() / "none.htsvoice"}, kSpeechNoVoice},
  };
  for (const auto& c : cases) {
    MakeSpeaker(c.engine);
    EXPECT_FALSE(speaker->CanSpeak());
    EXPECT_EQ(speaker->Problem(), Tr(c.problem));
    speaker->Say(Cp932Of("東京"), [&](const std::string& name) { sound = name; });
    EXPECT_FALSE(speaker->Busy());
  }
  EXPECT_TRUE(told.isEmpty());
  EXPECT_TRUE(sound.empty());
}

// Without the engine on the path the commands are grayed, and their prompt says why.
TEST_F(SpeechUiTest, WithoutTheEngineTheCommandsAreGrayedAndSayWhy) {
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", NameOf(folder.path()).toUtf8());
  const bool started =
      Start({Write("set.txt", "<<## Top ##>>\nT\nP\nA __\n#a#b\n1\n<<## End ##>>\n")});
  qputenv("PATH", path);
  ASSERT_TRUE(started);
  for (int id : {ID_VIEW_SPEAK_QUESTION, ID_VIEW_SPEAK_CHOICES, ID_VIEW_SPEAK_AUTOMATICALLY}) {
    EXPECT_FALSE(Frame()->Action(id)->isEnabled()) << id;
    EXPECT_EQ(Frame()->Action(id)->statusTip(), Tr(kSpeechNoProgram)) << id;
  }
  QTest::keyClick(Frame(), Qt::Key_F5);
  Frame()->View().OnSpeakQuestion();  // even when asked for, nothing is made
  EXPECT_FALSE(Frame()->Speech().Busy());
  EXPECT_TRUE(box.shown.empty());
}

// The file's reading is what is said: 日本《にほん》 is にほん, where the engine alone says
// にっぽん.
TEST_F(SpeechUiTest, AReadingInTheFileChangesWhatIsSpoken) {
  const SpeechEngine engine = FindSpeechEngine(QString());
  SKIP_WITHOUT(engine);
  MakeSpeaker(engine);
  const std::string withReading = SayAndWait(SpokenQuestion(Cp932Of("日本《にほん》")));
  const std::string without = SayAndWait(SpokenQuestion(Cp932Of("日本")));
  EXPECT_EQ(withReading, EngineMakes(engine, "にほん"));
  EXPECT_EQ(without, EngineMakes(engine, "日本"));
  EXPECT_NE(Samples(withReading), Samples(without));
  EXPECT_TRUE(told.isEmpty()) << told.join(u' ').toStdString();
}

// Odd questions still make a sound, and it is the engine's sound of the text rendo passed.
TEST_F(SpeechUiTest, OddQuestionsAreSpokenAsTheEngineSaysTheirText) {
  const SpeechEngine engine = FindSpeechEngine(QString());
  SKIP_WITHOUT(engine);
  MakeSpeaker(engine);
  for (const char* question : {" __", "一行目\r\n二行目 __\r\n三行目。\r\n四行目です。",
                               "①Ω♪と髙野 __", "東京《とうきょう》は __ です。"}) {
    const std::string text = SpokenQuestion(Cp932Of(question));
    const std::string made = SayAndWait(text);
    EXPECT_FALSE(Samples(made).empty()) << question;
    EXPECT_EQ(made, EngineMakes(engine, FromCp932(Cp932(text)).toStdString())) << question;
  }
  EXPECT_TRUE(told.isEmpty()) << told.join(u' ').toStdString();
}

// A second press finds the sound in the cache and hands it over at once.
TEST_F(SpeechUiTest, ASecondPressPlaysFromTheCacheAtOnce) {
  const SpeechEngine engine = FindSpeechEngine(QString());
  SKIP_WITHOUT(engine);
  MakeSpeaker(engine);
  const std::string first = SayAndWait(Cp932Of("学校へ行きます"));
  EXPECT_FALSE(handedAtOnce);
  EXPECT_EQ(SayAndWait(Cp932Of("学校へ行きます")), first);
  EXPECT_TRUE(handedAtOnce);
  EXPECT_EQ(CacheFiles().size(), 1);
}

// The cache holds no more than its bound: the sentences used least recently go first.
TEST_F(SpeechUiTest, TheCacheIsBounded) {
  const SpeechEngine engine = FindSpeechEngine(QString());
  SKIP_WITHOUT(engine);
  MakeSpeaker(engine);
  const std::uint64_t middle = SayAndWait(Cp932Of("中学")).size();  // its size, to know
  QDir(NameOf(folder.path() / "cache")).removeRecursively();
  MakeSpeaker(engine);
  const std::uint64_t university = SayAndWait(Cp932Of("大学")).size();
  SayAndWait(Cp932Of("高校"));
  SayAndWait(Cp932Of("大学"));  // used again: newer than 高校
  speaker->SetCacheBytes(university + middle);
  SayAndWait(Cp932Of("中学"));
  EXPECT_EQ(CacheFiles().size(), 2);
  SayAndWait(Cp932Of("大学"));
  EXPECT_TRUE(handedAtOnce);  // kept
  SayAndWait(Cp932Of("高校"));
  EXPECT_FALSE(handedAtOnce);  // gone, and made again
}

// --check --verbose tells why questions cannot be spoken.
TEST_F(SpeechUiTest, CheckVerboseSaysWhatSpeechLacks) {
  const QString set = Write("set.txt", "<<## Top ##>>\nT\nP\nA __\n#a#b\n1\n<<## End ##>>\n");
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", NameOf(folder.path()).toUtf8());
  QString output;
  QTextStream out(&output);
  RunCheck({set}, out, true);
  qputenv("PATH", path);
  EXPECT_TRUE(output.endsWith(QStringLiteral("rendo: ") + Tr(kSpeechNoProgram) + u'\n'))
      << output.toStdString();
}

// The About box credits the voice as its licence asks.
TEST_F(SpeechUiTest, AboutNamesTheVoiceItsLicenceAndItsMakers) {
  ASSERT_TRUE(Start());
  CAboutDlg about(Frame());
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
  const QString all = texts.join(u'\n');
  for (const char* part : {"nitech_jp_atr503_m001", "CC BY 3.0", "名古屋工業大学"}) {
    EXPECT_TRUE(all.contains(QString::fromUtf8(part))) << part;
  }
}

// With SDL's disk driver, what rendo plays for the question is, sample for sample, what the
// engine makes of the question's text with its readings and the blank as rendo says them.
TEST_F(SpeechUiTest, WhatIsPlayedIsWhatTheEngineMakesOfTheQuestion) {
  const SpeechEngine engine = FindSpeechEngine(QString());
  SKIP_WITHOUT(engine);
  const fs::path played = folder.path() / "played.raw";
  const DiskAudio disk(played);
  ASSERT_TRUE(Start({Write("set.txt",
                           "<<## Top ##>>\nT\nP\n東京《とうきょう》は __ です。\n#$東京#大阪\n1\n"
                           "<<## End ##>>\n")}));
  const std::string samples = Samples(EngineMakes(engine, "とうきょうは、空欄、 です。"));
  ASSERT_FALSE(samples.empty());
  QTest::keyClick(Frame(), Qt::Key_F5);
  EXPECT_TRUE(Frame()->Speech().Busy());
  // Every sample has been written once the device has gone on into silence.
  QTRY_VERIFY_WITH_TIMEOUT(fs::exists(played) && fs::file_size(played) > samples.size() + 9600,
                           30000);
  Frame()->close();
  EXPECT_TRUE(Contains(ReadFile(played), samples));
  EXPECT_EQ(Frame()->MessagePane()->text(), Tr(kReady));
}

// With the option on, each question is said as it is shown; the option is remembered.
TEST_F(SpeechUiTest, TheOptionSpeaksEachQuestionAndIsRemembered) {
  const SpeechEngine engine = FindSpeechEngine(QString());
  SKIP_WITHOUT(engine);
  ASSERT_TRUE(Start({Write(
      "set.txt", "<<## Top ##>>\nT\nP\n一 __\n#$a#b\n1\n二 __\n#$a#b\n1\n<<## End ##>>\n")}));
  QAction* option = Frame()->Action(ID_VIEW_SPEAK_AUTOMATICALLY);
  EXPECT_FALSE(option->isChecked());
  option->trigger();
  EXPECT_TRUE(option->isChecked());
  EXPECT_TRUE(QSettings().value(QString::fromUtf8(kSpeakAutomatically)).toBool());
  QTest::keyClick(Frame(), Qt::Key_1);  // the verdict is said
  EXPECT_TRUE(Frame()->Speech().Busy());
  QTest::keyClick(Frame(), Qt::Key_Return);  // the next question is said
  EXPECT_TRUE(Frame()->Speech().Busy());
  QTRY_VERIFY_WITH_TIMEOUT(!Frame()->Speech().Busy(), 30000);
  EXPECT_EQ(Frame()->MessagePane()->text(), Tr(kReady));
  Frame()->close();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Frame()->Action(ID_VIEW_SPEAK_AUTOMATICALLY)->isChecked());
}

}  // namespace
