/*
 * Checks what the form shows for a question and what the drill globals hold afterwards. Each test
 * writes a small question set, opens it through OpenSet, which shows question 1, and reads
 * captions and visibility from the fake form. Random numbers come from a scripted sequence, so
 * shuffles and drawn choices are exact. The globals outlive a single question, and some tests
 * check what the next ShowQuestion keeps or replaces.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "res/words.h"
#include "view/drill_state.h"
#include "view_test_support.h"

namespace {

// Button uses at(), so a caption that was never set throws instead of passing as an empty one.
class PresentationTest : public FakeViewTest {
 protected:
  std::string Button(int k) const { return world.form.texts.at(ChoiceButtonId(k)); }
  bool Shown(int id) const { return world.form.IsVisible(id); }
};

TEST_F(PresentationTest, ShuffledButtonsAndTheirKey) {
  // RandomUpTo(3) gives 1 for r = 0 and 3 for r = 32767: swap 1 and 3, then 1 with 1.
  world.random.sequence = {0, 32767, 0, 0};
  OpenSet(doc, view, SetFile("q __\n#a#b#c\n3\n"));
  EXPECT_EQ(Button(1), "c");
  EXPECT_EQ(Button(2), "b");
  EXPECT_EQ(Button(3), "a");
  EXPECT_TRUE(Shown(ChoiceButtonId(3)));
  EXPECT_FALSE(Shown(ChoiceButtonId(4)));
  EXPECT_EQ(world.form.texts.at(ChoiceButtonId(4)), "");
  // The answer line names choice 3, "c", which the shuffle moved to button 1. The key holds the
  // button, not the number in the file.
  EXPECT_EQ(g_nKeyButton[1], 1);
  // Two swaps use two numbers each. A change in how many are drawn would shift the results of all
  // scripted shuffles.
  EXPECT_EQ(world.random.next, 4u);
  EXPECT_EQ(world.form.texts.at(IDC_TITLE), "Title");
  EXPECT_EQ(world.form.texts.at(IDC_NUMBER), "[1]");
  EXPECT_EQ(world.form.texts.at(IDC_QUESTION_TEXT), "q __\r\n");
  EXPECT_EQ(g_nBlank, 1);
  EXPECT_TRUE(g_bAllCorrect);
}

TEST_F(PresentationTest, FixedModeKeepsFileOrder) {
  OpenSet(doc, view, SetFile("q __ __\n#$a#b#c\n3,1\n"));
  EXPECT_EQ(Button(1) + Button(2) + Button(3), "abc");
  EXPECT_EQ(g_nKeyButton[1], 3);
  EXPECT_EQ(g_nKeyButton[2], 1);
  // Two answers fill entries 1 and 2, and the 0 after them ends the list.
  EXPECT_EQ(g_nAnswerKey[3], 0);
  // The $ mode must not draw at all, not merely end up in file order.
  EXPECT_EQ(world.random.next, 0u);
}

TEST_F(PresentationTest, AnswerBeyondTheChoices) {
  OpenSet(doc, view, SetFile("q __\n#a#b\n5\nr __\n#$a#b\n5\n"));
  EXPECT_EQ(g_nKeyButton[1], 0);  // shuffled: no button shows choice 5
  doc.NextQuestion(1, false);
  view.ShowQuestion(2);
  EXPECT_EQ(g_nKeyButton[1], 5);  // fixed: the number itself, a hidden button
}

// The random draw picks the choice to be heard, and that choice becomes the key: the answer line
// says 1, but the draw of 2 sets both the key button and the -02 in the sound's name. The buttons
// keep file order, and the ten-byte last piece goes to the grid instead of a fourth button.
TEST_F(PresentationTest, ListeningQuestionPlaysADrawnChoiceAndSetsTheGrid) {
  world.random.sequence = {16384};  // RandomUpTo(3) gives 2
  world.media.files["P_01-02.wav"] = "RIFF";
  OpenSet(doc, view, SetFile("q __\n##a#b#c#0603100080\n1\nr __\n#x#y\n1\ns __\n##a#b\n1\n"));
  EXPECT_EQ(Button(1) + Button(2) + Button(3), "abc");
  EXPECT_FALSE(Shown(ChoiceButtonId(4)));
  EXPECT_EQ(g_nKeyButton[1], 2);
  EXPECT_EQ(g_strSoundPath, "P_01-02.wav");
  EXPECT_EQ(g_strGridSpec, "0603100080");
  EXPECT_TRUE(Shown(IDC_PLAY));
  EXPECT_EQ(world.form.texts.at(IDC_PLAY), words::kPlaySound);

  view.ShowQuestion(2);  // a shuffled question keeps the grid
  EXPECT_EQ(g_strGridSpec, "0603100080");
  // The path is set even though no such file exists; only the Play button depends on the file
  // being there.
  EXPECT_EQ(g_strSoundPath, "P_02.wav");
  EXPECT_FALSE(Shown(IDC_PLAY));
  view.ShowQuestion(3);  // a listening question without a ten-byte piece drops it
  EXPECT_EQ(g_strGridSpec, "");
  EXPECT_EQ(Button(2), "b");
}

TEST_F(PresentationTest, ScoreNumberAndMediaNames) {
  std::string body;
  for (int i = 1; i <= 10; ++i) body += "q __\n#$a#b\n1\n";
  OpenSet(doc, view, SetFile(body));
  // An entry of 0 in m_nPending counts as solved, so these four give 4/10 whatever the current
  // question is.
  for (int i : {1, 3, 5, 9}) doc.m_nPending[i] = 0;
  doc.m_nCurrent = 7;
  world.media.asked.clear();
  view.ShowQuestion(7);
  EXPECT_EQ(world.form.texts.at(IDC_SCORE), std::string("4/10 ") + "\x90\xb3\x89\xf0");
  EXPECT_EQ(world.form.texts.at(IDC_NUMBER), "[7]");
  // File names pad the question number to two digits, while the number on the form is not padded.
  EXPECT_EQ(world.media.asked.front(), "P_07.bmp");
  EXPECT_EQ(std::count(world.media.asked.begin(), world.media.asked.end(), "P_07.wav"), 1);
  EXPECT_EQ(g_strSoundPath, "P_07.wav");
}

TEST_F(PresentationTest, QuestionWithoutBlankIsShownAfterTheMessage) {
  OpenSet(doc, view, SetFile("no blank\n#a#b\n1\n"));
  EXPECT_EQ(world.box.shown, std::vector<std::string>{words::kNoBlank});
  EXPECT_EQ(world.form.texts.at(IDC_QUESTION_TEXT), "no blank\r\n");
  // The check for a blank runs at each showing, so the same question brings up a second message.
  view.ShowQuestion(1);
  EXPECT_EQ(world.box.shown.size(), 2u);
}

TEST_F(PresentationTest, SetWithoutQuestionsShowsAnEmptyQuestion) {
  OpenSet(doc, view, SetFile("<<## End ##>>\n"));
  EXPECT_EQ(world.box.shown, std::vector<std::string>{words::kNoBlank});
  EXPECT_EQ(world.form.texts.at(IDC_SCORE), std::string("0/0 ") + "\x90\xb3\x89\xf0");
  EXPECT_EQ(Button(1), "");
  EXPECT_EQ(Button(2), "");  // no second choice: an empty caption
  // Button 2 stays visible with an empty caption, whereas button 4 in the shuffle test is hidden
  // when it has no choice.
  EXPECT_TRUE(Shown(ChoiceButtonId(2)));
}

TEST_F(PresentationTest, EmptyMediaPrefixClearsTheFormAndTheSet) {
  OpenSet(doc, view, SetFile("q __\n#a#b\n1\n"));
  // Finds the right button by its caption, wherever the shuffle put it. Answering the only blank
  // brings up Next, so the second set has something to clear.
  Press(world.form, view, world.form.texts.at(ChoiceButtonId(g_nKeyButton[1])));
  ASSERT_TRUE(Shown(IDC_NEXT));
  // The second argument is the media prefix. Left empty, it makes the set count as having no
  // questions, although its body holds one.
  OpenSet(doc, view, SetFile("q __\n#a#b\n1\n", ""));
  EXPECT_EQ(doc.m_nCount, 0);
  EXPECT_FALSE(Shown(IDC_NEXT));
  EXPECT_EQ(world.form.texts.at(IDC_TITLE), words::kTitle);
  EXPECT_EQ(world.form.texts.at(IDC_QUESTION_TEXT), words::kQuestionText);
  EXPECT_EQ(world.form.texts.at(IDC_SCORE), words::kEmptyScore);
  EXPECT_EQ(Button(1), words::kChoice1);
  EXPECT_EQ(Button(2), words::kChoice2);
  EXPECT_TRUE(Shown(ChoiceButtonId(2)));
  EXPECT_FALSE(Shown(ChoiceButtonId(3)));
  EXPECT_FALSE(Shown(IDC_PLAY));
}

}  // namespace
