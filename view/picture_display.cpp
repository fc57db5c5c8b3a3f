#include "media/bmp_decoder.h"
#include "media/bmp_file.h"
#include "view/media_lookup.h"
#include "view/media_names.h"
#include "view/rendo_view.h"

int CRendoView::DrawPicture(std::string path) {
  const std::optional<std::string> name = FindMediaFile(m_services.media, path);
  if (!name) return -1;
  const std::optional<FileStamp> stamp = m_services.media.Stamp(*name);
  if (!stamp) return -1;
  if (!m_decodedPicture || m_decodedPicture->name != *name || m_decodedPicture->stamp != *stamp) {
    m_decodedPicture = DecodedPicture{*name, *stamp, ReadPicture(*name)};
  }
  if (!m_decodedPicture->picture) return -1;
  m_services.pictures.Draw(*m_decodedPicture->picture);
  return 0;
}

std::optional<Picture> CRendoView::ReadPicture(const std::string& name) {
  const std::optional<std::string> file = m_services.media.Read(name, kMaxBmpFileBytes);
  if (!file) return std::nullopt;
  if (!IsBmpName(name)) return m_services.decoder.Decode(*file);
  // A file that cannot be drawn safely counts as missing: the earlier picture's buffers stay.
  std::optional<BmpFile> bmp = ReadBmpFile(*file);
  if (!bmp) return std::nullopt;
  m_pictureFileHeader = bmp->fileHeader;
  m_pPictureInfo = std::move(bmp->info);
  m_pPictureBits = std::move(bmp->bits);
  return DecodeBmp(*m_pPictureInfo, *m_pPictureBits);
}

void CRendoView::OnPaint() {
  DrawPicture(MediaName(m_document.m_strMediaPrefix, "_%.2d.bmp", m_document.m_nCurrent));
}
