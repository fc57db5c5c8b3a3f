/*
 * Checks BMP decoding and then what the view does with the result. The DecodeBmp tests build a
 * file from a BmpSpec, and the local Decode passes it through ReadBmpFile and DecodeBmp, so a
 * refusal by either step comes back as no picture. The DrawPicture tests put such files into the
 * fake media store, and read what was drawn and which names were asked for from the fake world.
 * Those two logs grow as a test runs, so the expected counts depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include "bmp_builder.h"
#include "media/bmp_decoder.h"
#include "media/bmp_file.h"
#include "view_test_support.h"

namespace {

// Pixels are 0xAARRGGBB. Palette entries in the cases carry no alpha, so these constants also
// check that the decoder makes each pixel opaque.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                        kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// The pixel decoder runs only on a header that ReadBmpFile has accepted. A test that expects
// nullopt therefore doesn't tell which of the two refused.
std::optional<Picture> Decode(const std::string& file) {
  const std::optional<BmpFile> bmp = ReadBmpFile(file);
  if (!bmp) return std::nullopt;
  return DecodeBmp(bmp->info, bmp->bits);
}

using Pixels = std::vector<std::uint32_t>;

struct DecodeCase {
  const char* name;
  BmpSpec bmp;
  Pixels expected;  // top-down
};

// Rows are padded to four bytes, hence the zeros after short ones. In the 1-bit case 0x40 is
// binary 01, black then white in the lower row, and 0x80 gives white then black above it. In the
// RLE case that leaves the row, one red pixel is followed by a run of five with only one column
// left: no pixel of that run is drawn, yet the picture is still returned.
std::vector<DecodeCase> DecodeCases() {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // Compression 3 takes the channels from the masks. The bytes 00 F8 form the word 0xF800, a red
  // of 31, which comes out as 31 * 8 = 0xF8: the low three bits stay zero and full red does not
  // reach 0xFF.
  BmpSpec bitfields{
      2, 1, 16, 3, 124, {}, std::string("\x00\xf8\x1f\x00", 4), {0xF800, 0x07E0, 0x001F, 0}};
  return {
      // Rows bottom-up: the first stored row is the lower one.
      {"1-bit",
       {2, 2, 1, 0, 40, {0x000000, 0xFFFFFF}, std::string("\x40\0\0\0\x80\0\0\0", 8)},
       {kWhite, kBlack, kBlack, kWhite}},
      {"4-bit", {2, 1, 4, 0, 40, palette, std::string("\x13\0\0\0", 4)}, {kRed, kBlue}},
      {"8-bit top-down",
       {2, -2, 8, 0, 40, palette, std::string("\x01\x02\0\0\x03\x00\0\0", 8)},
       {kRed, kGreen, kBlue, kBlack}},
      {"index beyond the table is black",
       {1, 1, 8, 0, 40, palette, std::string("\x09\0\0\0", 4)},
       {kBlack}},
      {"16-bit 5-5-5",
       {2, 1, 16, 0, 40, {}, std::string("\x00\x7c\x1f\x00", 4)},
       {0xFFF80000, 0xFF0000F8}},
      {"24-bit",
       {2, 1, 24, 0, 40, {}, std::string("\xff\x00\x00\x00\xff\x00\0\0", 8)},
       {kBlue, kGreen}},
      {"32-bit", {1, 1, 32, 0, 40, {}, std::string("\x00\x00\xff\x00", 4)}, {kRed}},
      {"V5 bit fields 5-6-5", bitfields, {0xFFF80000, 0xFF0000F8}},
      // RLE8: a run of two, end of line, delta right by one, one pixel, end of picture.
      {"RLE8 with escapes",
       {3, 2, 8, 1, 40, palette,
        std::string("\x02\x01\x00\x00\x00\x02\x01\x00\x01\x03\x00\x01", 12)},
       {kBlack, kBlue, kBlack, kRed, kRed, kBlack}},
      // RLE4: an absolute run of 1, 3, 2 (padded to a word), then a run of 3 and 1 twice.
      {"RLE4",
       {5, 1, 4, 2, 40, palette, std::string("\x00\x03\x13\x20\x02\x31\x00\x01", 8)},
       {kRed, kBlue, kGreen, kBlue, kRed}},
      {"RLE run that leaves the row stops",
       {2, 1, 8, 1, 40, palette, std::string("\x01\x01\x05\x02", 4)},
       {kRed, kBlack}},
  };
}

TEST(DecodeBmpTest, DepthsAndCompressions) {
  for (const DecodeCase& c : DecodeCases()) {
    const std::optional<Picture> picture = Decode(BuildBmp(c.bmp));
    // ASSERT, because the next line reads through the optional. It ends the whole test, so the
    // cases after a refused one do not run.
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->pixels, c.expected) << c.name;
  }
}

TEST(DecodeBmpTest, RefusesWhatCannotBeDrawnSafely) {
  // Each row is 2 * 3 = 6 bytes padded to 8, so two rows need exactly 16. The next line proves
  // this base is accepted, so that each refusal below comes from the one thing changed.
  const BmpSpec good{2, 2, 24, 0, 40, {}, std::string(16, '\0')};
  ASSERT_TRUE(Decode(BuildBmp(good)));
  std::string file = BuildBmp(good);
  EXPECT_FALSE(Decode(file.substr(0, file.size() - 1))) << "truncated pixels";
  // The file header takes 14 bytes and the info header 40, so 30 bytes end inside the info header.
  EXPECT_FALSE(Decode(file.substr(0, 30))) << "truncated header";
  EXPECT_FALSE(Decode("")) << "empty";
  std::string noSignature = file;
  noSignature[0] = 'X';
  EXPECT_FALSE(Decode(noSignature));
  std::string offBitsPastEnd = file;
  // Byte 10 is the low byte of the offset to the pixels. It becomes 127, more than the 14 + 40 +
  // 16 = 70 bytes that this picture needs.
  offBitsPastEnd[10] = '\x7f';
  EXPECT_FALSE(Decode(offBitsPastEnd));
  std::string offBitsInHeader = file;
  // An offset of 20 would take header bytes for pixels, as the headers end at 54.
  offBitsInHeader[10] = 20;
  EXPECT_FALSE(Decode(offBitsInHeader));

  auto refused = [](BmpSpec bmp, const char* why) { EXPECT_FALSE(Decode(BuildBmp(bmp))) << why; };
  refused({0, 2, 24, 0, 40, {}, ""}, "width 0");
  refused({2, 0, 24, 0, 40, {}, ""}, "height 0");
  refused({-2, 2, 24, 0, 40, {}, std::string(16, '\0')}, "negative width");
  refused({2, 2, 24, 0, 64, {}, std::string(16, '\0')}, "unknown header size");
  refused({2, 2, 24, 1, 40, {}, std::string(16, '\0')}, "RLE8 on 24 bits");
  refused({2, 2, 7, 0, 40, {}, std::string(16, '\0')}, "7 bits");
  // One bit can index only two colours, so a table of three is refused instead of being cut short.
  refused({2, 2, 1, 0, 40, std::vector<std::uint32_t>(3), std::string(8, '\0')},
          "3 colours for 1 bit");
  refused({16384, 16384, 1, 2, 40, {0, 0}, ""}, "beyond the size bound");
  // RLE data is defined for bottom-up pictures only, so a negative height with compression 1 is
  // refused.
  refused({2, -2, 8, 1, 40, {0}, std::string("\0\1", 2)}, "top-down RLE");
}

using DrawPictureTest = FakeViewTest;

// Three colour bytes, blue first, and one byte of padding: a single red pixel.
const std::string kPicture = BuildBmp({1, 1, 24, 0, 40, {}, std::string("\x00\x00\xff\x00", 4)});

TEST_F(DrawPictureTest, MissingOrRefusedFileKeepsTheEarlierBuffers) {
  world.media.files["a.bmp"] = kPicture;
  // It starts with the right signature, so the refusal must come from what follows.
  world.media.files["bad.bmp"] = "BMnot a picture";
  EXPECT_EQ(view.DrawPicture("a.bmp"), 0);
  ASSERT_EQ(world.pictures.drawn.size(), 1u);
  EXPECT_EQ(world.pictures.drawn[0].pixels, Pixels{kRed});
  // Kept to compare after the two failures: a failed call must leave the earlier buffers in place,
  // not free or replace them.
  const auto bits = view.m_pPictureBits;
  EXPECT_EQ(view.DrawPicture("missing.bmp"), -1);
  EXPECT_EQ(view.DrawPicture("bad.bmp"), -1);
  EXPECT_EQ(view.m_pPictureBits, bits);
  EXPECT_EQ(world.pictures.drawn.size(), 1u);
  EXPECT_EQ(view.m_pictureFileHeader[0], 'B');
}

TEST_F(DrawPictureTest, PaintDrawsTheCurrentQuestionsFileAsItIsNow) {
  world.media.files["P_01.bmp"] = kPicture;
  OpenSet(doc, view, SetFile("a __\n#$x\n1\nb __\n#$x\n1\n"));
  ASSERT_EQ(world.pictures.drawn.size(), 1u);
  // The file changes without the view being told, so blue can appear only if OnPaint reads it
  // again.
  world.media.files["P_01.bmp"] =
      BuildBmp({1, 1, 24, 0, 40, {}, std::string("\xff\x00\x00\x00", 4)});
  view.OnPaint();
  ASSERT_EQ(world.pictures.drawn.size(), 2u);
  EXPECT_EQ(world.pictures.drawn[1].pixels, Pixels{kBlue});

  // Question 2 has no picture: nothing is drawn on the erased view.
  view.OnCommand(ChoiceButtonId(1));
  view.OnCommand(IDC_NEXT);
  // Showing question 2 has already asked for its media. Clearing the log makes the first entry the
  // one that OnPaint asks for.
  world.media.asked.clear();
  view.OnPaint();
  EXPECT_EQ(world.pictures.drawn.size(), 2u);
  EXPECT_EQ(world.media.asked.front(), "P_02.bmp");
}

TEST_F(DrawPictureTest, NewDocumentDropsThePictureAndPaintAsksForQuestionZero) {
  world.media.files["P_01.bmp"] = kPicture;
  OpenSet(doc, view, SetFile("a __\n#$x\n1\n"));
  ASSERT_TRUE(view.m_pPictureBits);
  doc.OnNewDocument();
  // The buffers are checked only after both calls, the document's reset and then the view's
  // update.
  view.OnInitialUpdate();
  EXPECT_FALSE(view.m_pPictureBits);
  EXPECT_FALSE(view.m_pPictureInfo);
  world.media.asked.clear();
  view.OnPaint();
  // With no set open the media prefix is empty and the question number is 0, which still makes a
  // name: nothing, then _00.bmp.
  EXPECT_EQ(world.media.asked.front(), "_00.bmp");
}

}  // namespace
