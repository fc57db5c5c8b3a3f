/*
 * Checks how CRendoDoc walks a question set. Fill puts the count and the pending table straight
 * into a document, without reading a file; the tests then ask NextQuestion where to go from a
 * given question, and the last one clears the set with OnNewDocument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doc/rendo_doc.h"
#include "recording_message_box.h"

namespace {

// A set of count questions of which the listed ones are retired.
struct RotationCase {
  // Questions are numbered from 1, so an expected 0 means that none is pending.
  int count;
  std::vector<int> retired;
  int i;
  bool retire;
  int expected;
};

class RotationTest : public testing::TestWithParam<RotationCase> {};

// Slot r holds r while question r is pending and 0 once it is retired. m_nCurrent is left for the
// caller to set.
void Fill(CRendoDoc& doc, int count, const std::vector<int>& retired) {
  doc.m_nCount = count;
  doc.m_strMediaPrefix = "P";
  for (int i = 1; i <= count; ++i) doc.m_nPending[i] = i;
  for (int r : retired) doc.m_nPending[r] = 0;
}

TEST_P(RotationTest, NextPendingInCyclicOrder) {
  const RotationCase& c = GetParam();
  RecordingMessageBox box;
  CRendoDoc doc(box);
  Fill(doc, c.count, c.retired);
  doc.m_nCurrent = c.i;
  EXPECT_EQ(doc.NextQuestion(c.i, c.retire), c.expected);
  EXPECT_EQ(doc.m_nCurrent, c.expected);
  if (c.retire && c.count > 0) {
    EXPECT_EQ(doc.m_nPending[c.i], 0);
  }
}

// The case with 5 questions retires 4, passes the retired 5, wraps past 1 and stops at 2. With
// only 1 pending and not retired, the search comes back to 1 itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotationTest,
    testing::Values(RotationCase{1, {}, 1, false, 1}, RotationCase{1, {}, 1, true, 0},
                    RotationCase{3, {2, 3}, 1, false, 1}, RotationCase{3, {2, 3}, 1, true, 0},
                    RotationCase{5, {1, 3, 5}, 4, true, 2}, RotationCase{0, {}, 1, true, 0},
                    RotationCase{0, {}, 0, false, 0}, RotationCase{4, {}, 4, false, 1}));

TEST(RotationSequenceTest, WorkedExampleAndScore) {
  RecordingMessageBox box;
  CRendoDoc doc(box);
  Fill(doc, 4, {});
  EXPECT_EQ(doc.NextQuestion(1, false), 2);
  EXPECT_EQ(doc.NextQuestion(2, true), 3);
  EXPECT_EQ(doc.NextQuestion(3, true), 4);
  EXPECT_EQ(doc.MasteredCount(), 2);
  EXPECT_EQ(doc.NextQuestion(4, true), 1);
  EXPECT_EQ(doc.NextQuestion(1, true), 0);
  EXPECT_EQ(doc.MasteredCount(), 4);
}

TEST(RotationSequenceTest, NewDocumentEmptiesTheSet) {
  RecordingMessageBox box;
  CRendoDoc doc(box);
  Fill(doc, 3, {});
  doc.m_strQuestion[1] = "q";
  doc.m_nCurrent = 2;
  doc.SetPathName("/tmp/x");
  EXPECT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(doc.m_nCount, 0);
  EXPECT_EQ(doc.m_nCurrent, 0);
  EXPECT_EQ(doc.m_strMediaPrefix, "");
  EXPECT_TRUE(doc.m_strQuestion[1].empty());
  EXPECT_TRUE(doc.GetPathName().empty());
  std::string t, c, a;
  EXPECT_EQ(doc.GetQuestion(t, c, a, 1), -1);
}

}  // namespace
