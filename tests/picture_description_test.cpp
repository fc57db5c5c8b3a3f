// What a picture shows, from the one-line file beside it, and what the form is told of the
// picture of each question.
#include "view/picture_description.h"

#include <gtest/gtest.h>

#include "view_test_support.h"

namespace {

struct DescriptionCase {
  const char* name;
  std::map<std::string, std::string> files;
  const char* picture;
  std::optional<std::string> description;  // CP932
};

TEST(PictureDescriptionTest, OneLineBesideThePictureInEitherEncoding) {
  const std::string mountain = "\x8e\x52";  // 山
  const DescriptionCase cases[] = {
      {"CP932", {{"s_04.txt", mountain + "\r\n"}}, "s_04.bmp", mountain},
      {"UTF-8", {{"s_04.txt", "\xe5\xb1\xb1\n"}}, "s_04.bmp", mountain},
      {"UTF-8 with its mark", {{"s_04.txt", "\xef\xbb\xbf\xe5\xb1\xb1"}}, "s_04.bmp", mountain},
      {"beside a PNG", {{"s_04.txt", "a"}}, "s_04.png", "a"},
      {"in upper case", {{"s_04.TXT", "a"}}, "s_04.bmp", "a"},
      {"lower case first", {{"s_04.txt", "a"}, {"s_04.TXT", "b"}}, "s_04.bmp", "a"},
      {"a folder with a dot", {{"v1.2\\s_04.txt", "a"}}, "v1.2\\s_04.bmp", "a"},
      {"the first line only", {{"s_04.txt", "a b\r\nc\n"}}, "s_04.bmp", "a b"},
      {"spaces around it",
       {{"s_04.txt",
         " \t\x81\x40"
         "a\x81\x40 \n"}},
       "s_04.bmp",
       "a"},
      // The @ after a character whose trail byte is 0x81 is no ideographic space.
      {"a trail byte before @", {{"s_04.txt", "\x88\x81@"}}, "s_04.bmp", "\x88\x81@"},
      {"missing", {}, "s_04.bmp", std::nullopt},
      {"another picture's", {{"s_05.txt", "a"}}, "s_04.bmp", std::nullopt},
      {"an empty first line", {{"s_04.txt", " \nb\n"}}, "s_04.bmp", std::nullopt},
      {"UTF-8 that CP932 cannot hold",
       {{"s_04.txt", "\xf0\x9f\x98\x80"}},
       "s_04.bmp",
       std::nullopt},
      {"at the size cap",
       {{"s_04.txt", std::string(kMaxDescriptionBytes, 'a')}},
       "s_04.bmp",
       std::string(kMaxDescriptionBytes, 'a')},
      {"too large",
       {{"s_04.txt", std::string(kMaxDescriptionBytes + 1, 'a')}},
       "s_04.bmp",
       std::nullopt},
  };
  for (const DescriptionCase& c : cases) {
    FakeMedia media;
    media.files = c.files;
    EXPECT_EQ(ReadPictureDescription(media, c.picture), c.description) << c.name;
  }
}

// A description that cannot be read is none; the upper-case name is not tried for it.
TEST(PictureDescriptionTest, AnUnreadableDescriptionIsNone) {
  FakeMedia media;
  media.files["s_04.txt"] = std::string(kMaxDescriptionBytes + 1, 'a');
  media.files["s_04.TXT"] = "b";
  EXPECT_EQ(ReadPictureDescription(media, "s_04.bmp"), std::nullopt);
}

using ShownPictureTest = FakeViewTest;

// Each question tells the form its picture's size and description, and a listening
// question its grid; a question without a picture, and the cleared form, tell none.
TEST_F(ShownPictureTest, EachQuestionTellsTheFormItsPicture) {
  world.media.files["P_01.png"] = "PIC 20 10";
  world.media.files["P_01.txt"] = "\x8e\x52";
  world.media.files["P_02.png"] = "PIC 240 60";
  world.media.files["P_03.png"] = "PIC 5 5";
  OpenSet(
      doc, view,
      SetFile("a __\n#$x\n1\nb __\n##x#y#0202060060\n1\nc __\n#$x#0202060060\n1\nd __\n#$x\n1\n"));
  EXPECT_EQ(world.form.picture, (ShownPicture{true, 20, 10, "\x8e\x52", {}}));
  view.OnCommand(ChoiceButtonId(1));
  view.OnCommand(IDC_NEXT);
  EXPECT_EQ(world.form.picture, (ShownPicture{true, 240, 60, "", {2, 2, 60, 60}}));
  // The grid stays in force for a click, but only a listening question's cells take keys.
  view.OnCommand(ChoiceButtonId(1));
  view.OnCommand(IDC_NEXT);
  EXPECT_EQ(world.form.picture, (ShownPicture{true, 5, 5, "", {}}));
  view.OnCommand(ChoiceButtonId(1));
  view.OnCommand(IDC_NEXT);
  EXPECT_EQ(world.form.picture, ShownPicture{});

  world.form.picture = ShownPicture{true, 1, 1, "", {}};
  view.ClearForm();
  EXPECT_EQ(world.form.picture, ShownPicture{});
}

}  // namespace
