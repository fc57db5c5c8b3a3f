// Pictures beside BMP through Qt's readers: drawn pixel for pixel as QImage reads them,
// broken files refused, and a picture over the size bound refused from its header.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "media/qt_picture_decoder.h"
#include "ui_test_support.h"

namespace {

// A picture with a different colour at each pixel, so that any shift shows.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x * 40, y * 40, 200, 255));
  }
  return image;
}

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format)) << format;
  return bytes.toStdString();
}

TEST(PictureFormatsTest, DrawnAsQImageReadsThem) {
  for (const char* format : {"PNG", "JPEG", "WEBP"}) {
    const std::string bytes = Encoded(Pattern(5, 4), format);
    QImage expected = QImage::fromData(QByteArray::fromStdString(bytes));
    expected.convertTo(QImage::Format_ARGB32);
    const std::optional<Picture> picture = QtPictureDecoder().Decode(bytes);
    ASSERT_TRUE(picture) << format;
    ASSERT_EQ(picture->width, 5) << format;
    ASSERT_EQ(picture->height, 4) << format;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(picture->pixels[static_cast<std::size_t>(y * 5 + x)], expected.pixel(x, y))
            << format << " at " << x << "," << y;
      }
    }
  }
}

TEST(PictureFormatsTest, BrokenAndOversizedPicturesAreRefused) {
  for (const char* format : {"PNG", "JPEG", "WEBP"}) {
    const std::string bytes = Encoded(Pattern(64, 64), format);
    EXPECT_FALSE(QtPictureDecoder().Decode(bytes.substr(0, 20))) << format;
    EXPECT_FALSE(QtPictureDecoder().Decode(std::string(300, 'j'))) << format;
  }
  EXPECT_FALSE(QtPictureDecoder().Decode("GIF89a"));
  // A JPEG whose frame header claims 20000 x 20000: refused before a pixel is decoded.
  std::string jpeg = Encoded(Pattern(16, 16), "JPEG");
  const std::size_t frame = jpeg.find("\xff\xc0");
  ASSERT_NE(frame, std::string::npos);
  jpeg.replace(frame + 5, 4, "\x4e\x20\x4e\x20");
  EXPECT_FALSE(QtPictureDecoder().Decode(jpeg));
}

}  // namespace
