/*
 * Drives the drill view by its commands and checks what it hands to the speaker and what it then
 * does with the sound device. A command leads to Say on the fake speaker, whose callback gives the
 * view a file name, which shows up as open and play in world.sound.log. The fake stays busy until
 * it is stopped or a test clears the flag, so pressing a command again meets speech still under
 * way.
 */
#include <gtest/gtest.h>

#include "res/command_ids.h"
#include "table_dictionary.h"
#include "text/cp932_text.h"
#include "view/drill_state.h"
#include "view_test_support.h"

namespace {

using Log = std::vector<std::string>;
using namespace command_ids;

std::string Bytes(std::u16string_view text) { return cp932::FromUtf16(text); }

// Says at once or when told; busy from Say until the test says the sound has ended.
class FakeSpeaker : public Speaker {
 public:
  bool CanSpeak() const override { return can; }
  // The callback and the busy flag are set before Ready_ runs, as Ready_ does nothing without a
  // pending callback. Making the sound does not end busy, which also covers the time it plays.
  void Say(const std::string& text, Ready ready) override {
    said.push_back(text);
    pending = std::move(ready);
    busy = true;
    if (atOnce) Ready_();
  }
  // Dropping the callback is what makes a later Ready_ harmless to the view.
  void Stop() override {
    pending = nullptr;
    busy = false;
  }
  bool Busy() const override { return busy; }
  // The engine has made the sound.
  void Ready_() {
    // The name carries the count of texts said so far, so the second one gives cache/2.wav and the
    // logs show which speech was opened.
    if (pending) pending("cache/" + std::to_string(said.size()) + ".wav");
    pending = nullptr;
  }

  bool can = true, atOnce = true, busy = false;
  Log said;
  Ready pending;
};

class SpeechTest : public FakeViewTest {
 protected:
  void SetUp() override {
    world.services.speaker = &speaker;
    view = std::make_unique<CRendoView>(doc, world.services);
    // Two questions: the first is answered by choice 1, 東京, the second by choice 2, b.
    OpenSet(doc, *view,
            SetFile(Bytes(u"東京《とうきょう》は __ です。\n#$東京#大阪\n1\n二 __\n#$a#b#c\n2\n")));
    // The logs compared in the tests start after the set has been opened.
    world.sound.log.clear();
  }

  // Declared before view, so that the view is destroyed first.
  FakeSpeaker speaker;
  std::unique_ptr<CRendoView> view;
};

TEST_F(SpeechTest, TheQuestionIsSaidWithItsReadingsAndPlayedOnTheOneDevice) {
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  // The reading replaces the kanji it belongs to, and the open blank is said as a word between
  // commas.
  EXPECT_EQ(speaker.said, Log{Bytes(u"とうきょうは、空欄、 です。")});
  EXPECT_EQ(world.sound.log, (Log{"open cache/1.wav", "play"}));

  view->OnCommand(ID_VIEW_SPEAK_CHOICES);  // the other command says the choices instead
  EXPECT_EQ(speaker.said.back(), Bytes(u"1、東京。2、大阪。"));
  EXPECT_EQ(world.sound.log,
            (Log{"open cache/1.wav", "play", "close", "open cache/2.wav", "play"}));
}

TEST_F(SpeechTest, ASecondPressStopsAtOnceAndAThirdSaysAgain) {
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  world.sound.log.clear();
  // The speaker is still busy, so this press stops: no new text, and only a close on the device.
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_EQ(speaker.said.size(), 1u);
  EXPECT_EQ(world.sound.log, Log{"close"});
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_EQ(speaker.said.size(), 2u);
}

TEST_F(SpeechTest, AfterTheSoundHasEndedAPressSaysItAgain) {
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  speaker.busy = false;  // the speech has sounded to its end
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_EQ(speaker.said.size(), 2u);
}

TEST_F(SpeechTest, AStopWhileTheSoundIsMadeLeavesTheDeviceAlone) {
  // The callback is held back, so the device is never opened and the stop has nothing to close.
  speaker.atOnce = false;
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_TRUE(speaker.busy);
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_FALSE(speaker.busy);
  speaker.Ready_();  // too late: the speaker forgot it
  EXPECT_TRUE(world.sound.log.empty());
}

TEST_F(SpeechTest, AnotherQuestionStopsTheSpeech) {
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  Press(world.form, *view, Bytes(u"東京"));
  // Cleared after the answer, so the close below comes from moving to the next question.
  world.sound.log.clear();
  view->OnCommand(IDC_NEXT);
  EXPECT_FALSE(speaker.busy);
  EXPECT_EQ(world.sound.log, Log{"close"});
}

TEST_F(SpeechTest, ARecordingStopsTheSpeechAndIsWhatPlayPlays) {
  g_strSoundPath = "P_01.wav";
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  world.sound.log.clear();
  view->OnCommand(IDC_PLAY);
  EXPECT_FALSE(speaker.busy);
  // The speech is closed before the recording opens, as both use the one device.
  EXPECT_EQ(world.sound.log, (Log{"close", "open P_01.wav", "play"}));
  // the recording is not the speech's to close
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  // The press before this one speaks anew and this one stops it, so the count goes from 1 to 2,
  // not 3.
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_EQ(speaker.said.size(), 2u);
}

TEST_F(SpeechTest, FilledBlanksAreSaidAsWhatFillsThem) {
  // A wrong choice fills the blank too and is said as it stands, without the commas of an open
  // blank.
  Press(world.form, *view, Bytes(u"大阪"));
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_EQ(speaker.said.back(), Bytes(u"とうきょうは 大阪 です。"));
}

// With the dictionary's readings on, the question and the choices are said with them where
// the file gives none; the file's own reading wins, and the drill's text stays the file's.
TEST_F(SpeechTest, TheDictionarysReadingsAreSaidWhereTheFileGivesNone) {
  // Each text maps to words with katakana readings, which are said in hiragana. The odd トウト for 東京
  // in the first question shows that the file's とうきょう wins over the table.
  const TableDictionary dictionary({{"東京は __ です。", "東京|トウト は|ハ です|デス"},
                                    {"東京", "東京|トウキョウ"},
                                    {"大阪", "大阪|オオサカ"},
                                    {"二 __", "二|ニ"}});
  view->SetGuessedReadings(&dictionary);
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_EQ(speaker.said.back(), Bytes(u"とうきょうは、空欄、 です。"));
  view->OnCommand(ID_VIEW_SPEAK_CHOICES);
  EXPECT_EQ(speaker.said.back(), Bytes(u"1、とうきょう。2、おおさか。"));
  Press(world.form, *view, Bytes(u"東京"));
  view->OnCommand(IDC_NEXT);
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_EQ(speaker.said.back(), Bytes(u"に、空欄、"));
  // The guessed reading is only spoken: the question on the form does not show it.
  EXPECT_EQ(world.form.GetText(IDC_QUESTION_TEXT).find(Bytes(u"に")), std::string::npos);
  view->SetGuessedReadings(nullptr);
  // The question is still being said, and its command would only stop it. Saying the choices in
  // between makes the next press speak again.
  view->OnCommand(ID_VIEW_SPEAK_CHOICES);
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_EQ(speaker.said.back(), Bytes(u"二、空欄、"));
}

TEST_F(SpeechTest, WithTheOptionEachQuestionAndEachVerdictIsSaid) {
  view->SetSpeaksOnShow(true);
  Press(world.form, *view, Bytes(u"大阪"));
  // The log holds the verdict alone, so turning the option on does not say the question already on
  // show.
  EXPECT_EQ(speaker.said, Log{Bytes(u"不正解")});
  view->OnCommand(IDC_NEXT);
  EXPECT_EQ(speaker.said.back(), Bytes(u"二、空欄、"));
  Press(world.form, *view, "b");
  EXPECT_EQ(speaker.said.back(), Bytes(u"正解"));
  view->SetSpeaksOnShow(false);
  view->OnCommand(IDC_NEXT);
  // With the option off again, moving on adds nothing after the last verdict.
  EXPECT_EQ(speaker.said.back(), Bytes(u"正解"));
}

TEST_F(SpeechTest, NothingIsSaidWithoutAnEngineOrASet) {
  speaker.can = false;
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  view->OnCommand(ID_VIEW_SPEAK_CHOICES);
  EXPECT_TRUE(speaker.said.empty());
  // The engine is back, so the silence that follows is due to the cleared form.
  speaker.can = true;
  view->ClearForm();
  view->OnCommand(ID_VIEW_SPEAK_QUESTION);
  EXPECT_TRUE(speaker.said.empty());
  EXPECT_TRUE(world.sound.log.empty());
}

}  // namespace
