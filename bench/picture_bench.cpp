// Decoding BMP files against Qt's BMP reader on the same bytes, and the cost of a repaint
// of an unchanged picture (the file read and decoded again).
#include <QImage>
#include <random>
#include <string>

#include "../tests/bmp_builder.h"
#include "../tests/view_fakes.h"
#include "media/bmp_decoder.h"
#include "media/bmp_file.h"
#include "ratio_reporter.h"

namespace {

std::string Photo() {
  std::mt19937 random(7);
  std::string pixels(static_cast<std::size_t>(4000) * 3 * 3000, '\0');
  for (char& byte : pixels) byte = static_cast<char>(random());
  return BuildBmp({4000, 3000, 24, 0, 40, {}, pixels});
}

// An 8-bit RLE picture of runs and absolute stretches, 2000 x 1500.
std::string Rle() {
  std::vector<std::uint32_t> palette(256);
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<std::uint32_t>(i * 0x010101);
  std::string pixels;
  for (int y = 0; y < 1500; ++y) {
    for (int x = 0; x < 2000; x += 100) {
      pixels += std::string{'\x50', static_cast<char>(y % 256)};  // a run of 80
      pixels += std::string{'\x00', '\x14'};                      // 20 pixels as they are
      for (int i = 0; i < 20; ++i) pixels += static_cast<char>(x + i);
    }
    pixels += std::string{'\x00', '\x00'};
  }
  pixels += std::string{'\x00', '\x01'};
  return BuildBmp({2000, 1500, 8, 1, 40, palette, pixels});
}

void Floor(benchmark::State& state, const std::string& file) {
  for (auto _ : state) {
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(file.data()),
                                    static_cast<int>(file.size()), "BMP");
    benchmark::DoNotOptimize(image.constBits());
  }
}

void Decode(benchmark::State& state, const std::string& file) {
  for (auto _ : state) {
    const auto bmp = ReadBmpFile(file);
    const auto picture = DecodeBmp(bmp->info, bmp->bits);
    benchmark::DoNotOptimize(picture->pixels.data());
  }
}

// What OnPaint does for a 640 x 480 picture: read, check and decode the file, then draw.
void Repaint(benchmark::State& state, int) {
  FakeViewWorld world;
  world.media.files["P_01.bmp"] =
      BuildBmp({640, 480, 24, 0, 40, {}, std::string(640 * 3 * 480, '\x40')});
  CRendoDoc doc(world.box);
  doc.m_strMediaPrefix = "P";
  doc.m_nCurrent = 1;
  CRendoView view(doc, world.services);
  for (auto _ : state) {
    view.OnPaint();
    world.pictures.drawn.clear();
  }
}

const std::string& PhotoFile() {
  static const std::string file = Photo();
  return file;
}
const std::string& RleFile() {
  static const std::string file = Rle();
  return file;
}

BENCHMARK_CAPTURE(Floor, photo_24bit_4000x3000, PhotoFile())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, photo_24bit_4000x3000, PhotoFile())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, rle8_2000x1500, RleFile())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, rle8_2000x1500, RleFile())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, unchanged_640x480, 0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
