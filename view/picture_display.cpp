#include "media/bmp_decoder.h"
#include "media/bmp_file.h"
#include "view/media_names.h"
#include "view/rendo_view.h"

int CRendoView::DrawPicture(std::string path) {
  const std::optional<std::string> file = m_services.media.Read(path, kMaxBmpFileBytes);
  if (!file) return -1;
  // A file that cannot be drawn safely counts as missing: the earlier picture's buffers stay.
  std::optional<BmpFile> bmp = ReadBmpFile(*file);
  if (!bmp) return -1;
  m_pictureFileHeader = bmp->fileHeader;
  m_pPictureInfo = std::move(bmp->info);
  m_pPictureBits = std::move(bmp->bits);
  const std::optional<Picture> picture = DecodeBmp(*m_pPictureInfo, *m_pPictureBits);
  if (!picture) return -1;
  m_services.pictures.Draw(*picture);
  return 0;
}

void CRendoView::OnPaint() {
  DrawPicture(MediaName(m_document.m_strMediaPrefix, "_%.2d.bmp", m_document.m_nCurrent));
}
