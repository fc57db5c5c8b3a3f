/*
 * Loads question files from byte strings into a CRendoDoc and compares a snapshot of its public
 * fields and the messages shown with what the file layout calls for. The table of cases covers
 * single files, each with a new document and message box. The later tests cover the limit of 100
 * questions, a second load into the same document, and storing, which is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doc/rendo_doc.h"
#include "recording_message_box.h"
#include "res/words.h"

namespace {

struct Question {
  std::string text, choices, answers;
  bool operator==(const Question&) const = default;
};

struct Loaded {
  int count = 0;
  int current = 0;
  std::string title, prefix;
  std::vector<Question> questions;
  std::vector<std::string> messages;
  bool operator==(const Loaded&) const = default;
};

// GoogleTest finds this by argument type and uses it when a comparison fails. Of the messages only
// the number is printed, so two results that differ just in message text look alike here.
void PrintTo(const Loaded& l, std::ostream* os) {
  *os << "count " << l.count << " current " << l.current << " title '" << l.title << "' prefix '"
      << l.prefix << "'";
  for (const Question& q : l.questions) {
    *os << " [" << testing::PrintToString(q.text) << " " << q.choices << " " << q.answers << "]";
  }
  *os << " messages " << l.messages.size();
}

// The messages are all that the box has shown so far, so a second load with the same box also
// reports those of the first.
Loaded Load(CRendoDoc& doc, RecordingMessageBox& box, const std::string& bytes) {
  Archive archive = Archive::ForLoading(bytes);
  doc.Serialize(archive);
  Loaded l{doc.m_nCount, doc.m_nCurrent, doc.m_strTitle, doc.m_strMediaPrefix, {}, box.shown};
  // Questions are numbered from 1. After a load the pending list must be in file order, with entry
  // i holding question i.
  for (int i = 1; i <= doc.m_nCount; ++i) {
    l.questions.push_back({doc.m_strQuestion[i], doc.m_strChoices[i], doc.m_strAnswers[i]});
    EXPECT_EQ(doc.m_nPending[i], i);
  }
  return l;
}

Loaded Load(const std::string& bytes) {
  RecordingMessageBox box;
  CRendoDoc doc(box);
  return Load(doc, box, bytes);
}

const std::string kTop = "<<## Top ##>>\n";
const std::string kEnd = "<<## End ##>>";
// ダ (0x83 0x5F), 表 (0x95 0x5C), ソ (0x83 0x5C)
const std::string kDa = "\x83\x5f", kHyo = "\x95\x5c", kSo = "\x83\x5c";

struct LoaderCase {
  const char* name;
  std::string file;
  Loaded expected;
};

// A refused file leaves the current question at 0, while an accepted file without questions has it
// at 1.
const Loaded kRejected{0, 0, "", "", {}, {words::kCannotRead}};

// Each text line is stored with CR LF, whatever ended it in the file. A line starting with #
// closes the text, and the line after it is the answer line whatever it holds, even a comment or
// the end marker. The second bytes of the double-byte characters, 0x5F and 0x5C, equal an ASCII
// underscore and backslash, so they show that loading leaves such bytes alone.
std::vector<LoaderCase> Cases() {
  return {
      {"one question",
       kTop + "T\nP\nI __ it.\n#a#b\n1\n" + kEnd,
       {1, 1, "T", "P", {{"I __ it.\r\n", "#a#b", "1"}}, {}}},
      {"crlf loads like lf",
       "<<## Top ##>>\r\nT\r\nP\r\nI __ it.\r\n#a#b\r\n1\r\n",
       {1, 1, "T", "P", {{"I __ it.\r\n", "#a#b", "1"}}, {}}},
      {"marker with trailing space", "<<## Top ##>> \nT\nP\n", kRejected},
      {"byte-order mark", "\xef\xbb\xbf" + kTop + "T\nP\n", kRejected},
      {"empty file", "", kRejected},
      {"only line ends", "\n\n\n", kRejected},
      {"lower case marker", "<<## top ##>>\nT\nP\n", kRejected},
      {"no question", kTop + "T\nP\n" + kEnd, {0, 1, "T", "P", {}, {}}},
      {"header only, no prefix", kTop + "T", {0, 1, "T", "", {}, {}}},
      {"empty text line and empty answer line",
       kTop + "T\nP\na\n\nb __\n#x\n\n",
       {1, 1, "T", "P", {{"a\r\n\r\nb __\r\n", "#x", ""}}, {}}},
      {"comment skipped, comment as answer line",
       kTop + "T\nP\na\n/c\nb\n#x\n/not a comment\n",
       {1, 1, "T", "P", {{"a\r\nb\r\n", "#x", "/not a comment"}}, {}}},
      {"choices line last", kTop + "T\nP\nq\n#x", {1, 1, "T", "P", {{"q\r\n", "#x", ""}}, {}}},
      {"trailing text dropped",
       kTop + "T\nP\n1\n#a\n1\n2\n#a\n1\n3\n#a\n1\nmore\ntext\n",
       {3, 1, "T", "P", {{"1\r\n", "#a", "1"}, {"2\r\n", "#a", "1"}, {"3\r\n", "#a", "1"}}, {}}},
      {"end marker as answer line",
       kTop + "T\nP\nq\n#a\n" + kEnd + "\nq2\n#b\n1\n",
       {1, 1, "T", "P", {{"q\r\n", "#a", kEnd}}, {}}},
      {"end marker as text line ends the file",
       kTop + "T\nP\nq\n#a\n1\n" + kEnd + "\nq2\n#b\n1\n",
       {1, 1, "T", "P", {{"q\r\n", "#a", "1"}}, {}}},
      {"line that begins with the end marker is text",
       kTop + "T\nP\n" + kEnd + "x\n#a\n1\n",
       {1, 1, "T", "P", {{kEnd + "x\r\n", "#a", "1"}}, {}}},
      {"title and prefix are never classified",
       kTop + "#T\n/P\n#a\n1\n",
       {1, 1, "#T", "/P", {{"", "#a", "1"}}, {}}},
      {"title equal to the end marker",
       kTop + kEnd + "\n" + kEnd + "\n#a\n1\n",
       {1, 1, kEnd, kEnd, {{"", "#a", "1"}}, {}}},
      {"double-byte characters kept as bytes",
       kTop + kHyo + kDa + "\n" + kSo + "\\\n" + kDa + " __\n#" + kSo + "#" + kHyo + "\n2\n",
       {1, 1, kHyo + kDa, kSo + "\\", {{kDa + " __\r\n", "#" + kSo + "#" + kHyo, "2"}}, {}}},
  };
}

class LoaderTest : public testing::TestWithParam<LoaderCase> {};

TEST_P(LoaderTest, LoadsAsTheLayoutSays) { EXPECT_EQ(Load(GetParam().file), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Files, LoaderTest, testing::ValuesIn(Cases()), [](const auto& info) {
  // GoogleTest takes only letters, digits and underscores in these names, so "no question" becomes
  // "no_question". Two cases must not end up with the same name.
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

std::string Questions(int from, int to) {
  std::string body;
  for (int i = from; i <= to; ++i) {
    // The answers alternate: question 1 has answer 2, question 2 has answer 1.
    body += "q" + std::to_string(i) + " __\n#a#b\n" + std::to_string(i % 2 + 1) + "\n";
  }
  return body;
}

TEST(LoaderLimitTest, OnlyTheFirstHundredQuestionsAreRead) {
  const Loaded l = Load(kTop + "T\nP\n" + Questions(1, 101));
  EXPECT_EQ(l.count, 100);
  EXPECT_EQ(l.questions.back().text, "q100 __\r\n");
  EXPECT_TRUE(l.messages.empty());
}

TEST(LoaderLimitTest, SecondFileReplacesEverythingInRange) {
  RecordingMessageBox box;
  CRendoDoc doc(box);
  Load(doc, box, kTop + "First\nA\n" + Questions(1, 5));
  // Moves the drill on, so that the second load starts from a document already in use.
  doc.NextQuestion(1, true);
  const Loaded second = Load(doc, box, kTop + "Second\nB\nx __\n#c#d\n2\n");
  EXPECT_EQ(second, (Loaded{1, 1, "Second", "B", {{"x __\r\n", "#c#d", "2"}}, {}}));
  std::string text = "kept", choices = "kept", answers = "kept";
  // Number 2 existed in the first file but is past the end of the second. The call returns -1 and
  // leaves the three strings as they were.
  EXPECT_EQ(doc.GetQuestion(text, choices, answers, 2), -1);
  EXPECT_EQ(text + choices + answers, "keptkeptkept");
}

TEST(LoaderStoringTest, StoringIsRefused) {
  RecordingMessageBox box;
  CRendoDoc doc(box);
  Load(doc, box, kTop + "T\nP\nq\n#a\n1\n");
  Archive storing = Archive::ForStoring();
  doc.Serialize(storing);
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kNotImplemented});
  EXPECT_EQ(doc.m_nCount, 1);
}

}  // namespace
