// Decoding BMP files against Qt's BMP reader on the same bytes; a repaint of an unchanged
// picture; and repaints of an unchanged 4000 x 3000 JPEG on disk, as the program makes
// them, against decoding it once with QImage.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "../tests/bmp_builder.h"
#include "../tests/view_fakes.h"
#include "media/bmp_decoder.h"
#include "media/bmp_file.h"
#include "media/qt_media_files.h"
#include "media/qt_picture_decoder.h"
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

// A 4000 x 3000 JPEG of a smooth gradient, as a camera's would be, in a folder of its own.
QString JpegFolder() {
  static QTemporaryDir folder;
  static const bool written = [] {
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < 3000; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < 4000; ++x) row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    return image.save(folder.path() + QStringLiteral("/P_01.jpg"), "JPEG", 90);
  }();
  Q_UNUSED(written);
  return folder.path();
}

void FloorJpeg(benchmark::State& state) {
  QFile file(JpegFolder() + QStringLiteral("/P_01.jpg"));
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  for (auto _ : state) {
    QImage image = QImage::fromData(bytes, "JPEG");
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The camera's JPEG and a PNG of it, as bytes.
const QByteArray& Encoded(const char* format) {
  static std::map<std::string, QByteArray> encoded;
  QByteArray& bytes = encoded[format];
  if (bytes.isEmpty()) {
    QFile file(JpegFolder() + QStringLiteral("/P_01.jpg"));
    file.open(QIODevice::ReadOnly);
    bytes = file.readAll();
    if (std::strcmp(format, "png") == 0) {
      const QImage image = QImage::fromData(bytes, "jpeg");
      bytes.clear();
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "png");
    }
  }
  return bytes;
}

// A bare read by Qt's reader of the format, in the pixel format it decodes to.
void FloorRead(benchmark::State& state, const char* format) {
  const QByteArray& bytes = Encoded(format);
  for (auto _ : state) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QImage image = reader.read();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void DecodeRead(benchmark::State& state, const char* format) {
  const QByteArray& bytes = Encoded(format);
  const PictureFormat named =
      std::strcmp(format, "png") == 0 ? PictureFormat::kPng : PictureFormat::kJpeg;
  QtPictureDecoder decoder;
  for (auto _ : state) {
    const auto picture = decoder.Decode(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), named);
    benchmark::DoNotOptimize(picture->pixels.data());
  }
}

// Takes the picture as a widget's paint would, without the copy that the test fake keeps.
class CountingSurface : public PictureSurface {
 public:
  void Draw(const Picture& picture) override { benchmark::DoNotOptimize(picture.pixels.data()); }
};

// What the view does at each paint; the drawing itself, the same for every way of
// reading, is left out.
void RepaintJpeg(benchmark::State& state) {
  FakeViewWorld world;
  CountingSurface surface;
  QtMediaFiles media;
  QtPictureDecoder decoder;
  const ViewServices services{world.form, world.box, media,       world.random,
                              surface,    decoder,   world.sound, world.printer};
  CRendoDoc doc(world.box);
  doc.m_strMediaPrefix = (JpegFolder() + QStringLiteral("/P")).toStdString();
  doc.m_nCurrent = 1;
  CRendoView view(doc, services);
  view.OnPaint();  // the first paint decodes it
  for (auto _ : state) view.OnPaint();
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

int main(int argc, char** argv) {
  // The repaints of the JPEG against decoding it once.
  benchmark::RegisterBenchmark("Floor/unchanged_jpeg_4000x3000", FloorJpeg)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Repaint/unchanged_jpeg_4000x3000", RepaintJpeg)
      ->Unit(benchmark::kMillisecond);
  // A decode against a bare read of the same bytes.
  for (const char* format : {"jpeg", "png"}) {
    const std::string name = std::string("/decode_") + format + "_4000x3000";
    benchmark::RegisterBenchmark(("Floor" + name).c_str(), FloorRead, format)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Decode" + name).c_str(), DecodeRead, format)
        ->Unit(benchmark::kMillisecond);
  }
  return RunWithRatios(argc, argv);
}
