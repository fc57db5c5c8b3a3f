/*
 * Plays drills through a fake window and checks what the recorder hands to its sink and what it
 * keeps itself. A press reaches the view, which has the recorder as its answer listener; once the
 * last blank of a question is answered, the recorder passes one answer to the sink and adds to its
 * round. Time is a plain number that the tests move by hand, so durations come out exact. Each
 * test opens its set before the first press.
 */
#include <gtest/gtest.h>

#include "history/answer_recorder.h"
#include "history/drill_selection.h"
#include "history/question_identity.h"
#include "view/drill_state.h"
#include "view_test_support.h"

namespace {

class RecordingSink : public AnswerSink {
 public:
  void Record(const AnswerRecord& answer) override { answers.push_back(answer); }
  std::vector<AnswerRecord> answers;
};

ViewServices WithAnswers(ViewServices services, AnswerListener* answers) {
  services.answers = answers;
  return services;
}

class AnswerRecorderTest : public testing::Test {
 protected:
  void SetUp() override { recorder.SetSink(&sink); }
  void Next() { view.OnCommand(IDC_NEXT); }

  FakeViewWorld world;
  CRendoDoc doc{world.box};
  // In milliseconds. The recorder's lambda reads this member when called, so adding to it between
  // two presses is the passing of time.
  std::int64_t now = 1'000'000;
  AnswerRecorder recorder{doc, [this] { return now; }};
  RecordingSink sink;
  // Built from doc and the address of recorder, so it stays below both: members are built in this
  // order and destroyed in reverse.
  CRendoView view{doc, WithAnswers(world.services, &recorder)};
};

const std::string kSet =
    "A __ B __\n#$x#y\n1,2\n"
    "C __\n#$p#q\n2\n"
    "D __\n#$s#t\n1\n";

TEST_F(AnswerRecorderTest, EachAnsweredQuestionIsRecordedAtItsLastBlank) {
  bool completed = false;
  recorder.SetOnCompleted([&] {
    completed = true;
    EXPECT_EQ(doc.m_nCount, 3);  // the set is still open
  });
  OpenSet(doc, view, SetFile(kSet));
  now += 1500;
  Press(world.form, view, "y");  // wrong, at the first blank
  EXPECT_TRUE(sink.answers.empty());
  now += 500;
  Press(world.form, view, "y");  // right, at the last
  ASSERT_EQ(sink.answers.size(), 1u);
  EXPECT_EQ(sink.answers[0].question, QuestionIdentity("A __ B __\r\n", "#$x#y", "1,2"));
  EXPECT_FALSE(sink.answers[0].firstTry);
  EXPECT_EQ(sink.answers[0].wrongChoices, std::vector<std::string>{"y"});
  // 1500 ms before the first press and 500 ms before the second make 2000 ms, so time runs over
  // the whole question and not from its previous blank.
  EXPECT_DOUBLE_EQ(sink.answers[0].seconds, 2.0);
  EXPECT_EQ(sink.answers[0].answeredAt, 1'002'000);
  Press(world.form, view, "x");  // after the last blank: not an answer
  EXPECT_EQ(sink.answers.size(), 1u);
  Next();
  Press(world.form, view, "q");
  Next();
  Press(world.form, view, "s");
  Next();
  // Question 1 again, right this time.
  Press(world.form, view, "x");
  Press(world.form, view, "y");
  Next();
  EXPECT_TRUE(completed);
  // Three first showings and the repeat of question 1, which came back for its wrong choice. The
  // repeat counts as a first try of its own, but leaves the round's entry as it was.
  ASSERT_EQ(sink.answers.size(), 4u);
  EXPECT_TRUE(sink.answers[3].firstTry);

  // The round: each question once, as at its first showing.
  const auto& round = recorder.Round();
  ASSERT_EQ(round.size(), 3u);
  EXPECT_EQ(round[0].question, 1);
  EXPECT_EQ(round[0].text, "A __ B __\r\n");
  EXPECT_FALSE(round[0].firstTry);
  EXPECT_TRUE(round[1].firstTry);
  EXPECT_EQ(recorder.SetQuestions().size(), 3u);
  EXPECT_EQ(recorder.SetQuestions()[2], QuestionIdentity("D __\r\n", "#$s#t", "1"));
}

TEST_F(AnswerRecorderTest, RecordingOffStillKeepsTheRound) {
  recorder.SetSink(nullptr);
  OpenSet(doc, view, SetFile(kSet));
  Press(world.form, view, "x");
  Press(world.form, view, "y");
  EXPECT_TRUE(sink.answers.empty());
  EXPECT_EQ(recorder.Round().size(), 1u);
}

// Only some questions pending: the drill runs over them by its usual rules.
TEST_F(AnswerRecorderTest, DrillingSomeQuestionsAgain) {
  OpenSet(doc, view, SetFile(kSet));
  Press(world.form, view, "x");
  // Drops question 1 and keeps 2 and 3; the result is the number still pending.
  EXPECT_EQ(KeepPendingOnly(doc, {false, true, true}), 2);
  view.DrillPending();
  EXPECT_TRUE(recorder.Round().empty());  // a new drill
  EXPECT_EQ(world.form.texts.at(IDC_NUMBER), "[2]");
  EXPECT_EQ(world.form.texts.at(IDC_QUESTION_TEXT), "C __\r\n");
  EXPECT_FALSE(world.form.IsVisible(IDC_NEXT));
  Press(world.form, view, "p");  // wrong: comes back
  Next();
  Press(world.form, view, "s");
  Next();
  EXPECT_EQ(world.form.texts.at(IDC_NUMBER), "[2]");
  Press(world.form, view, "q");
  Next();
  EXPECT_EQ(world.box.shown, std::vector<std::string>{words::kCompleted});
  EXPECT_EQ(KeepPendingOnly(doc, {}), 0);
}

}  // namespace
