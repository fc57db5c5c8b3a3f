// Pictures and sounds in today's formats, found by the names that the view builds.
#include "view/media_lookup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <limits>
#include <thread>

#include "bmp_builder.h"
#include "folder_snapshot.h"
#include "view_test_support.h"

namespace {

struct LookupCase {
  const char* built;
  std::vector<const char*> present;
  const char* used;  // nullptr: none
};

TEST(MediaLookupTest, TheBuiltNameFirstThenEachFallbackInLowerThenUpperCase) {
  const LookupCase cases[] = {
      {"s_01.bmp", {"s_01.bmp", "s_01.png"}, "s_01.bmp"},
      {"s_01.bmp", {"s_01.png", "s_01.jpg"}, "s_01.png"},
      {"s_01.bmp", {"s_01.PNG", "s_01.jpg"}, "s_01.PNG"},
      {"s_01.bmp", {"s_01.png", "s_01.PNG"}, "s_01.png"},
      {"s_01.bmp", {"s_01.jpeg", "s_01.webp", "s_01.gif"}, "s_01.jpeg"},
      {"s_01.bmp", {"s_01.GIF"}, "s_01.GIF"},
      {"s_01.bmp", {"s_01.BMP", "s_01.ogg"}, nullptr},  // neither is a picture name tried
      {"s_01.wav", {"s_01.mp3", "s_01.flac", "s_01.opus"}, "s_01.opus"},
      {"s_01.wav", {"s_01.OGG", "s_01.mp3"}, "s_01.OGG"},
      {"s_01-02.wav", {"s_01-02.FLAC"}, "s_01-02.FLAC"},
      {"s_01.wav", {"s_01.png"}, nullptr},
      {"s_01.txt", {"s_01.png"}, nullptr},  // another name is tried as it stands
  };
  for (const LookupCase& c : cases) {
    FakeMedia media;
    for (const char* name : c.present) media.files[name] = "x";
    const std::optional<std::string> used = FindMediaFile(media, c.built);
    EXPECT_EQ(used.value_or("(none)"), c.used ? c.used : "(none)") << c.built;
  }
}

using MediaFallbackTest = FakeViewTest;

// A .bmp that is there but refused stays refused; a fallback that cannot be decoded is
// like a missing file.
TEST_F(MediaFallbackTest, PicturesBesideBmp) {
  world.media.files["a.png"] = "PIC 2 3";
  EXPECT_EQ(view.DrawPicture("a.bmp"), 0);
  ASSERT_EQ(world.pictures.drawn.size(), 1u);
  EXPECT_EQ(world.pictures.drawn[0].width, 2);
  EXPECT_EQ(world.pictures.drawn[0].height, 3);

  world.media.files["b.bmp"] = "BM refused";
  world.media.files["b.png"] = "PIC 1 1";
  EXPECT_EQ(view.DrawPicture("b.bmp"), -1);
  world.media.files["c.jpg"] = "junk";
  EXPECT_EQ(view.DrawPicture("c.bmp"), -1);
  EXPECT_EQ(world.pictures.drawn.size(), 1u);
  EXPECT_TRUE(world.box.shown.empty());
}

// A repaint of an unchanged file neither reads nor decodes it; a changed file shows at the
// next paint and a removed one is gone.
TEST_F(MediaFallbackTest, RepaintsKeepTheDecodedPictureWhileTheFileIsUnchanged) {
  world.media.files["P_01.png"] = "PIC 1 1";
  world.media.files["P_02.bmp"] = BuildBmp({1, 1, 24, 0, 40, {}, std::string(4, '\0')});
  OpenSet(doc, view, SetFile("a __\n#$x\n1\nb __\n#$x\n1\n"));
  for (int i = 0; i < 3; ++i) view.OnPaint();
  EXPECT_EQ(world.pictures.drawn.size(), 4u);
  EXPECT_EQ(world.media.reads.size(), 1u);
  EXPECT_EQ(world.decoder.decodes, 1);

  world.media.files["P_01.png"] = "PIC 2 2";
  view.OnPaint();
  EXPECT_EQ(world.pictures.drawn.back().width, 2);
  world.media.files.erase("P_01.png");
  view.OnPaint();
  EXPECT_EQ(world.pictures.drawn.size(), 5u);

  view.OnCommand(ChoiceButtonId(1));
  view.OnCommand(IDC_NEXT);  // question 2: a BMP, kept the same way
  const std::size_t reads = world.media.reads.size();
  for (int i = 0; i < 3; ++i) view.OnPaint();
  EXPECT_EQ(world.media.reads.size(), reads);
  EXPECT_EQ(world.pictures.drawn.size(), 9u);
}

// A file of the other formats that does not decode counts as missing: the next format is
// drawn, and the broken one is not decoded again at each repaint while it is unchanged.
TEST_F(MediaFallbackTest, ABrokenFallbackHidesNoGoodOne) {
  world.media.files["x_01.png"] = "";
  world.media.files["x_01.jpg"] = "PIC 3 1";
  world.media.files["x_01.gif"] = "PIC 4 1";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.DrawPicture("x_01.bmp"), 0);
  ASSERT_EQ(world.pictures.drawn.size(), 3u);
  EXPECT_EQ(world.pictures.drawn.back().width, 3);
  EXPECT_EQ(world.decoder.decodes, 2);

  // None decodes: nothing is drawn. A .bmp that is there is used even when refused.
  world.media.files["y_01.png"] = "junk";
  EXPECT_EQ(view.DrawPicture("y_01.bmp"), -1);
  world.media.files["x_01.bmp"] = "BM refused";
  EXPECT_EQ(view.DrawPicture("x_01.bmp"), -1);
  EXPECT_EQ(world.pictures.drawn.size(), 3u);
}

// A same-size rewrite shows though its modification time stays (the change time tells
// it), and a file whose modification time is not older than its read is read again at
// the next paint, since it may still change within that same time.
TEST_F(MediaFallbackTest, ARewriteInPlaceShowsAtTheNextPaint) {
  world.media.files["P_01.png"] = "PIC 1 1";
  EXPECT_EQ(view.DrawPicture("P_01.bmp"), 0);
  world.media.files["P_01.png"] = "PIC 2 1";  // same size, same modification time
  EXPECT_EQ(view.DrawPicture("P_01.bmp"), 0);
  EXPECT_EQ(world.pictures.drawn.back().width, 2);

  world.media.modified["P_01.png"] = std::numeric_limits<std::int64_t>::max();
  const std::size_t reads = world.media.reads.size();
  for (int i = 0; i < 3; ++i) view.DrawPicture("P_01.bmp");
  EXPECT_EQ(world.media.reads.size(), reads + 3);
  world.media.modified["P_01.png"] = 0;
  for (int i = 0; i < 3; ++i) view.DrawPicture("P_01.bmp");
  EXPECT_EQ(world.media.reads.size(), reads + 4);
}

// On disk: a rewrite of the same size whose modification time is put back still gives
// another stamp.
TEST(FileStampTest, ARewriteWithItsTimeRestoredIsAnotherVersion) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "P_01.png";
  WriteFile(file, "first");
  const std::optional<FileStamp> before = StampOfFile(file);
  ASSERT_TRUE(before);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // past the clock's tick
  WriteFile(file, "again");
  const timespec times[2] = {info.st_atim, info.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  const std::optional<FileStamp> after = StampOfFile(file);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->modifiedNs, before->modifiedNs);
  EXPECT_NE(*after, *before);
}

TEST_F(MediaFallbackTest, SoundsBesideWav) {
  world.media.files["P_01.mp3"] = "sound";
  world.media.files["P_02-01.ogg"] = "sound";
  OpenSet(doc, view, SetFile("a __\n#$x\n1\nb __\n##x#y\n1\n"));
  EXPECT_TRUE(world.form.IsVisible(IDC_PLAY));
  view.OnCommand(IDC_PLAY);
  EXPECT_EQ(world.sound.log, (std::vector<std::string>{"open P_01.mp3", "play"}));
  world.sound.log.clear();
  view.PlaySoundFile("P_02-01.wav");
  EXPECT_EQ(world.sound.log, (std::vector<std::string>{"close", "open P_02-01.ogg", "play"}));
  world.sound.log.clear();
  view.PlaySoundFile("P_09.wav");  // nowhere: opened by its own name, and refused there
  EXPECT_EQ(world.sound.log, (std::vector<std::string>{"close", "open P_09.wav", "play"}));
}

// A sound of the other formats that does not open counts as missing: the next format is
// opened. A .wav that is there is the one opened, and with no device there is nothing more
// to try.
TEST_F(MediaFallbackTest, ABrokenSoundHidesNoGoodOne) {
  world.media.files["P_01.ogg"] = "";
  world.media.files["P_01.mp3"] = "sound";
  world.sound.refused = {"P_01.ogg"};
  view.PlaySoundFile("P_01.wav");
  EXPECT_EQ(world.sound.log, (std::vector<std::string>{"open P_01.ogg", "open P_01.mp3", "play"}));
  EXPECT_TRUE(view.m_bSoundOpen);

  world.media.files["P_02.wav"] = "RIFF";
  world.media.files["P_02.mp3"] = "sound";
  world.sound.refused = {"P_02.wav"};
  world.sound.log.clear();
  view.PlaySoundFile("P_02.wav");
  EXPECT_EQ(world.sound.log, (std::vector<std::string>{"close", "open P_02.wav"}));
  EXPECT_FALSE(view.m_bSoundOpen);

  world.sound.refused.clear();
  world.sound.openError = SoundDevice::kNoDevice;
  world.sound.log.clear();
  view.PlaySoundFile("P_01.wav");
  EXPECT_EQ(world.sound.log, (std::vector<std::string>{"open P_01.ogg"}));
}

}  // namespace
