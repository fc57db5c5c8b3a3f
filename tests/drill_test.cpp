/*
 * Plays question sets through the view against a fake form and reads the outcome from the form's
 * texts, what screen readers heard, the message box and the document. OpenSet loads a set and
 * shows its first question; Press then answers with the choice of the given caption, and IDC_NEXT
 * goes on. The order counts: each press takes the next answer of the key, and Next shows once the
 * key's last answer is given. A question with a wrong answer stays pending and comes round again,
 * and the drill ends when none is left.
 */
#include <gtest/gtest.h>

#include "res/words.h"
#include "view/drill_state.h"
#include "view_test_support.h"

namespace {

class DrillTest : public FakeViewTest {
 protected:
  const std::string& Text() const { return world.form.texts.at(IDC_QUESTION_TEXT); }
  bool NextShown() const { return world.form.IsVisible(IDC_NEXT); }
};

// The right presses are x then y for the first question, q for the second and s for the third, as
// the key's numbers count the choices from 1.
const std::string kThree =
    "A __ B __\n#$x#y\n1,2\n"
    "C __\n#$p#q\n2\n"
    "D __\n#$s#t\n1\n";

TEST_F(DrillTest, WholeDrillRetiresRightAnswersAndWraps) {
  OpenSet(doc, view, SetFile(kThree));
  Press(world.form, view, "y");  // wrong
  EXPECT_EQ(Text(), "A  [[y]] B __\r\n");
  EXPECT_FALSE(NextShown());
  Press(world.form, view, "y");  // right
  EXPECT_EQ(Text(), "A  [[y]] B y\r\n");
  EXPECT_TRUE(NextShown());
  EXPECT_EQ(world.form.focus, IDC_NEXT);
  Press(world.form, view, "x");  // after the last blank: nothing filled, not retired
  EXPECT_EQ(Text(), "A  [[y]] B y\r\n");
  view.OnCommand(IDC_NEXT);
  EXPECT_FALSE(NextShown());
  // One wrong blank keeps question 1 pending, although its second blank was right.
  EXPECT_EQ(doc.m_nPending[1], 1);

  EXPECT_EQ(world.form.texts.at(IDC_NUMBER), "[2]");
  Press(world.form, view, "q");
  view.OnCommand(IDC_NEXT);
  // Question 2 alone counts: question 1 had a wrong blank, so two questions passed give 1 of 3.
  EXPECT_EQ(world.form.texts.at(IDC_SCORE), std::string("1/3 ") + "\x90\xb3\x89\xf0");
  Press(world.form, view, "s");
  view.OnCommand(IDC_NEXT);

  // Back to question 1, its blanks afresh.
  EXPECT_EQ(world.form.texts.at(IDC_NUMBER), "[1]");
  EXPECT_EQ(Text(), "A __ B __\r\n");
  Press(world.form, view, "x");
  Press(world.form, view, "y");
  // The last right press completes nothing by itself; the message waits for Next.
  EXPECT_TRUE(world.box.shown.empty());
  view.OnCommand(IDC_NEXT);

  EXPECT_EQ(world.box.shown, std::vector<std::string>{words::kCompleted});
  EXPECT_EQ(doc.m_nCount, 0);
  EXPECT_TRUE(doc.m_strMediaPrefix.empty());
  EXPECT_FALSE(NextShown());
  EXPECT_EQ(Text(), words::kQuestionText);
  EXPECT_EQ(world.form.texts.at(IDC_TITLE), words::kTitle);
  EXPECT_EQ(world.form.texts.at(IDC_SCORE), words::kEmptyScore);
}

// A screen reader's user is told of each question once it stands in full with its choices,
// and of each blank filled, right or wrong; a press that fills nothing tells nothing.
TEST_F(DrillTest, TellsScreenReadersOfQuestionsShownAndBlanksFilled) {
  OpenSet(doc, view, SetFile(kThree));
  Press(world.form, view, "y");
  Press(world.form, view, "y");
  Press(world.form, view, "x");
  view.OnCommand(IDC_NEXT);
  // The third press finds both blanks filled, so nothing stands between "right y" and the next
  // question.
  EXPECT_EQ(world.form.heard, (std::vector<std::string>{"shown A __ B __\r\nx", "wrong y next 2",
                                                        "right y", "shown C __\r\np"}));
}

// The blank named after a fill is the one the next press fills: none where the key ends
// before the text's blanks (Next comes), nor where the text runs out before the key.
TEST_F(DrillTest, TellsWhichBlankComesNextOnlyWhereThePressAfterFillsOne) {
  const struct {
    const char* question;
    const char* presses;
    std::vector<std::string> heard;
  } cases[] = {
      {"A __ B __ C __\n#$x#y\n1,2,1\n", "xyx", {"right x next 2", "right y next 3", "right x"}},
      {"A __ B __\n#$x#y\n1\n", "x", {"right x"}},
      {"A __\n#$x#y\n1,2\n", "xy", {"right x"}},
  };
  for (const auto& c : cases) {
    OpenSet(doc, view, SetFile(c.question));
    world.form.heard.clear();
    for (const char* press = c.presses; *press != '\0'; ++press) {
      Press(world.form, view, std::string(1, *press));
    }
    EXPECT_EQ(world.form.heard, c.heard) << c.question;
  }
}

// The full score stands on the form while the completion message is shown.
class ScoreWatchingBox : public RecordingMessageBox {
 public:
  explicit ScoreWatchingBox(FakeForm& form) : form_(form) {}
  void Show(const std::string& text) override {
    RecordingMessageBox::Show(text);
    // Read inside Show, since the form is back at the empty score once the drill is over.
    scoreShown = form_.texts.at(IDC_SCORE);
  }
  std::string scoreShown;

 private:
  FakeForm& form_;
};

TEST_F(DrillTest, CompletionShowsTheFullScore) {
  ScoreWatchingBox box(world.form);
  CRendoView watched(doc, {world.form, box, world.media, world.random, world.pictures,
                           world.decoder, world.sound, world.printer});
  OpenSet(doc, watched, SetFile("a __\n#$x\n1\nb __\n#$x\n1\n"));
  for (int i = 0; i < 2; ++i) {
    Press(world.form, watched, "x");
    watched.OnCommand(IDC_NEXT);
  }
  EXPECT_EQ(box.scoreShown, std::string("2/2 ") + "\x90\xb3\x89\xf0");
}

TEST_F(DrillTest, PressesWithoutASetChangeNothing) {
  view.OnInitialUpdate();
  const auto before = world.form.texts;
  // Far more presses than a question's fifteen blanks, so a blank number that ran on with each
  // press would pass the limit checked below.
  for (int i = 0; i < 40; ++i) view.OnCommand(ChoiceButtonId(1));
  view.OnCommand(IDC_NEXT);
  EXPECT_EQ(world.form.texts, before);
  EXPECT_FALSE(NextShown());
  EXPECT_LE(g_nBlank, 16);
}

TEST_F(DrillTest, MoreAnswersThanBlanksFillsNothingFurther) {
  // One blank but three answers in the key: the second and third presses fill nothing, yet Next
  // waits for the third.
  OpenSet(doc, view, SetFile("A __ B\n#$x#y\n1,2,1\n"));
  Press(world.form, view, "x");
  Press(world.form, view, "y");
  EXPECT_EQ(Text(), "A x B\r\n");
  EXPECT_FALSE(NextShown());
  Press(world.form, view, "x");
  EXPECT_TRUE(NextShown());
}

TEST_F(DrillTest, FifteenBlanksShowNextAfterTheFifteenth) {
  std::string text, answers;
  for (int i = 1; i <= 15; ++i) {
    text += " __ ";
    answers += i == 1 ? "1" : ",1";
  }
  OpenSet(doc, view, SetFile(text + "\n#$x#y\n" + answers + "\n"));
  for (int i = 1; i <= 14; ++i) Press(world.form, view, "x");
  EXPECT_FALSE(NextShown());
  Press(world.form, view, "x");
  EXPECT_TRUE(NextShown());
  EXPECT_EQ(Text().find("__"), std::string::npos);
}

TEST_F(DrillTest, ReadsTheCaptionBackFromTheButton) {
  OpenSet(doc, view, SetFile("A __\n#$x#y\n1\n"));
  // The caption is changed on the form alone: the blank takes what the button says, not the file's
  // x.
  world.form.texts[ChoiceButtonId(1)] = "shown";
  view.OnCommand(ChoiceButtonId(1));
  EXPECT_EQ(Text(), "A shown\r\n");
}

}  // namespace
