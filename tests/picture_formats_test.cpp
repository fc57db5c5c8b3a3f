// Pictures beside BMP through Qt's readers: drawn pixel for pixel as QImage reads them,
// broken files refused, a picture over the size bound refused from its header, and only
// the four formats, each only under its own name.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "media/qt_picture_decoder.h"
#include "ui_test_support.h"

namespace {

// A picture with a different colour at each pixel, so that any shift shows.
QImage Pattern(int width, int height, int alpha = 255) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x * 40, y * 40, 200, alpha));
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

std::optional<Picture> Decode(const std::string& bytes, PictureFormat format) {
  return QtPictureDecoder().Decode(bytes, format);
}

// Each pixel format that the readers decode to: 32-bit with and without alpha (read in
// place), and palette, grey and 64-bit ones (converted).
TEST(PictureFormatsTest, DrawnAsQImageReadsThem) {
  const struct {
    const char* what;
    QImage image;
    const char* format;
    PictureFormat named;
  } cases[] = {
      {"PNG", Pattern(5, 4), "PNG", PictureFormat::kPng},
      {"translucent PNG", Pattern(5, 4, 100), "PNG", PictureFormat::kPng},
      {"palette PNG", Pattern(5, 4).convertToFormat(QImage::Format_Indexed8), "PNG",
       PictureFormat::kPng},
      {"16-bit PNG", Pattern(5, 4).convertToFormat(QImage::Format_RGBA64), "PNG",
       PictureFormat::kPng},
      {"JPEG", Pattern(5, 4), "JPEG", PictureFormat::kJpeg},
      {"grey JPEG", Pattern(5, 4).convertToFormat(QImage::Format_Grayscale8), "JPEG",
       PictureFormat::kJpeg},
      {"WebP", Pattern(5, 4), "WEBP", PictureFormat::kWebp},
  };
  for (const auto& c : cases) {
    const std::string bytes = Encoded(c.image, c.format);
    QImage expected = QImage::fromData(QByteArray::fromStdString(bytes), c.format);
    expected.convertTo(QImage::Format_ARGB32);
    const std::optional<Picture> picture = Decode(bytes, c.named);
    ASSERT_TRUE(picture) << c.what;
    ASSERT_EQ(picture->width, 5) << c.what;
    ASSERT_EQ(picture->height, 4) << c.what;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(picture->pixels[static_cast<std::size_t>(y * 5 + x)], expected.pixel(x, y))
            << c.what << " at " << x << "," << y;
      }
    }
  }
}

// Qt writes no GIF: one black pixel of a two-colour table, by hand.
const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);

TEST(PictureFormatsTest, AGifsFirstFrame) {
  const std::optional<Picture> picture = Decode(kGif, PictureFormat::kGif);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels, std::vector<std::uint32_t>{0xFF000000});
  EXPECT_FALSE(Decode(kGif, PictureFormat::kPng));
}

TEST(PictureFormatsTest, BrokenAndOversizedPicturesAreRefused) {
  for (auto [format, named] : {std::pair{"PNG", PictureFormat::kPng},
                               {"JPEG", PictureFormat::kJpeg},
                               {"WEBP", PictureFormat::kWebp}}) {
    const std::string bytes = Encoded(Pattern(64, 64), format);
    EXPECT_FALSE(Decode(bytes.substr(0, 20), named)) << format;
    EXPECT_FALSE(Decode(std::string(300, 'j'), named)) << format;
  }
  EXPECT_FALSE(Decode("GIF89a", PictureFormat::kGif));
  // A JPEG whose frame header claims 20000 x 20000: refused before a pixel is decoded.
  std::string jpeg = Encoded(Pattern(16, 16), "JPEG");
  const std::size_t frame = jpeg.find("\xff\xc0");
  ASSERT_NE(frame, std::string::npos);
  jpeg.replace(frame + 5, 4, "\x4e\x20\x4e\x20");
  EXPECT_FALSE(Decode(jpeg, PictureFormat::kJpeg));
}

// What a name says is what is read: a picture of another format, or of one that Qt reads
// but rendo does not, is no picture, whatever it is named.
TEST(PictureFormatsTest, OnlyTheFormatTheNameSays) {
  const QImage image = Pattern(4, 4);
  const std::string png = Encoded(image, "PNG");
  const std::string jpeg = Encoded(image, "JPEG");
  for (PictureFormat named : {PictureFormat::kJpeg, PictureFormat::kWebp, PictureFormat::kGif}) {
    EXPECT_FALSE(Decode(png, named)) << static_cast<int>(named);
  }
  EXPECT_FALSE(Decode(jpeg, PictureFormat::kPng));
  for (const char* other : {"PPM", "BMP", "XPM", "TIFF", "ICO"}) {
    if (!QImageWriter::supportedImageFormats().contains(QByteArray(other).toLower())) continue;
    const std::string bytes = Encoded(image, other);
    for (PictureFormat named :
         {PictureFormat::kPng, PictureFormat::kJpeg, PictureFormat::kWebp, PictureFormat::kGif}) {
      EXPECT_FALSE(Decode(bytes, named)) << other << " as " << static_cast<int>(named);
    }
  }
  // The signature alone is not enough either: the named format's reader must read it.
  EXPECT_FALSE(Decode("\x89PNG\r\n\x1a\n" + jpeg, PictureFormat::kPng));
}

}  // namespace
