// The BMP Suite against the decoder; Qt's own reader is the reference for the good files.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <map>
#include <string>

#include "folder_snapshot.h"
#include "media/bmp_decoder.h"
#include "media/bmp_file.h"

namespace fs = std::filesystem;

namespace {

// The corpus stands beside the repository in the workplace; a lone clone has none.
const fs::path kSuite = fs::path(RENDO_CORPORA) / "bmpsuite-2.8";

std::optional<Picture> Decode(const fs::path& path) {
  const std::optional<BmpFile> file = ReadBmpFile(ReadFile(path));
  if (!file) return std::nullopt;
  return DecodeBmp(file->info, file->bits);
}

std::vector<fs::path> Files(const char* folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kSuite / folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Number of pixels that differ from Qt's reading of the file (colours only).
int Differences(const Picture& picture, const fs::path& path) {
  const QImage reference =
      QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
  if (reference.width() != picture.width || reference.height() != picture.height) return -1;
  int differences = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t ours = picture.pixels[y * picture.width + x] & 0xFFFFFF;
      if (ours != (reference.pixel(x, y) & 0xFFFFFF)) ++differences;
    }
  }
  return differences;
}

TEST(PictureCorpusTest, EveryGoodFileIsDrawnAsQtDrawsIt) {
  if (!fs::exists(kSuite)) GTEST_SKIP() << kSuite << " is not here";
  for (const fs::path& path : Files("g")) {
    const std::optional<Picture> picture = Decode(path);
    ASSERT_TRUE(picture) << path;
    EXPECT_EQ(Differences(*picture, path), 0) << path;
  }
}

// Each bad file is refused, or drawn by a rule that keeps every read inside its buffer.
const std::map<std::string, bool> kBadFileDrawn = {
    {"badbitcount.bmp", false},
    // biSizeImage is not used
    {"badbitssize.bmp", true},
    // the density is not used
    {"baddens1.bmp", true},
    {"baddens2.bmp", true},
    // bfSize is not trusted: the pixels run to the end of the file
    {"badfilesize.bmp", true},
    {"badheadersize.bmp", false},
    {"badpalettesize.bmp", false},
    {"badplanes.bmp", false},
    // a run or delta that leaves the picture ends the decoding
    {"badrle.bmp", true},
    {"badrle4.bmp", true},
    {"badrle4bis.bmp", true},
    {"badrle4ter.bmp", true},
    {"badrlebis.bmp", true},
    {"badrleter.bmp", true},
    {"badwidth.bmp", false},
    // indices beyond the table are black
    {"pal8badindex.bmp", true},
    // beyond the size bound
    {"reallybig.bmp", false},
    // a channel without bits is 0
    {"rgb16-880.bmp", true},
    // RLE pictures are bottom-up
    {"rletopdown.bmp", false},
    // fewer pixel bytes than the header describes
    {"shortfile.bmp", false},
};

TEST(PictureCorpusTest, BadFilesAreRefusedOrDrawnSafely) {
  if (!fs::exists(kSuite)) GTEST_SKIP() << kSuite << " is not here";
  for (const fs::path& path : Files("b")) {
    const auto decision = kBadFileDrawn.find(path.filename().string());
    ASSERT_NE(decision, kBadFileDrawn.end()) << path << " has no decision";
    EXPECT_EQ(Decode(path).has_value(), decision->second) << path;
  }
}

// The questionable files, decided one by one: drawn (and then as Qt draws them, where Qt
// can) or refused.
struct QuestionableDecision {
  bool drawn;
  bool likeQt;
};

const std::map<std::string, QuestionableDecision> kQuestionable = {
    // Huffman 1D compression is refused
    {"pal1huffmsb.bmp", {false, false}},
    {"pal1p1.bmp", {true, true}},
    // Qt reads no 2-bit pictures
    {"pal2.bmp", {true, false}},
    {"pal2color.bmp", {true, false}},
    // skipped pixels take colour 0
    {"pal4rlecut.bmp", {true, false}},
    {"pal4rletrns.bmp", {true, false}},
    {"pal8offs.bmp", {true, true}},
    {"pal8os2-hs.bmp", {true, true}},
    {"pal8os2-sz.bmp", {true, true}},
    // the table ends at the pixels; Qt reads 256
    {"pal8os2sp.bmp", {true, false}},
    // OS/2 2.x headers are refused
    {"pal8os2v2-16.bmp", {false, false}},
    {"pal8os2v2-40sz.bmp", {true, true}},
    {"pal8os2v2-sz.bmp", {false, false}},
    {"pal8os2v2.bmp", {false, false}},
    // more colours than 2^n
    {"pal8oversizepal.bmp", {false, false}},
    {"pal8rlecut.bmp", {true, false}},
    {"pal8rletrns.bmp", {true, false}},
    {"rgb16-231.bmp", {true, true}},
    // channels wider than 8 bits keep their top bits
    {"rgb16-3103.bmp", {true, false}},
    {"rgb16faketrns.bmp", {true, true}},
    // embedded JPEG and PNG are refused
    {"rgb24jpeg.bmp", {false, false}},
    {"rgb24largepal.bmp", {true, true}},
    {"rgb24lprof.bmp", {true, true}},
    {"rgb24png.bmp", {false, false}},
    {"rgb24prof.bmp", {true, true}},
    {"rgb24prof2.bmp", {true, true}},
    // RLE24 is refused
    {"rgb24rle24.bmp", {false, false}},
    {"rgb32-111110.bmp", {true, false}},
    {"rgb32-7187.bmp", {true, false}},
    {"rgb32-xbgr.bmp", {true, true}},
    {"rgb32fakealpha.bmp", {true, true}},
    // Qt reads no 52- and 56-byte headers
    {"rgb32h52.bmp", {true, false}},
    {"rgba16-1924.bmp", {true, false}},
    {"rgba16-4444.bmp", {true, true}},
    {"rgba16-5551.bmp", {true, true}},
    {"rgba32-1.bmp", {true, true}},
    {"rgba32-1010102.bmp", {true, false}},
    {"rgba32-2.bmp", {true, true}},
    {"rgba32-61754.bmp", {true, false}},
    {"rgba32-81284.bmp", {true, false}},
    // BI_ALPHABITFIELDS is refused
    {"rgba32abf.bmp", {false, false}},
    {"rgba32h56.bmp", {true, false}},
    // 64-bit pictures are refused
    {"rgba64.bmp", {false, false}},
};

TEST(PictureCorpusTest, QuestionableFilesAsDecided) {
  if (!fs::exists(kSuite)) GTEST_SKIP() << kSuite << " is not here";
  for (const fs::path& path : Files("q")) {
    const auto decision = kQuestionable.find(path.filename().string());
    ASSERT_NE(decision, kQuestionable.end()) << path << " has no decision";
    const std::optional<Picture> picture = Decode(path);
    EXPECT_EQ(picture.has_value(), decision->second.drawn) << path;
    if (picture && decision->second.likeQt) {
      EXPECT_EQ(Differences(*picture, path), 0) << path;
    }
  }
}

}  // namespace
