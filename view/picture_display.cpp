#include <time.h>

#include <algorithm>

#include "media/bmp_decoder.h"
#include "media/bmp_file.h"
#include "media/picture_grid.h"
#include "view/media_lookup.h"
#include "view/media_names.h"
#include "view/picture_description.h"
#include "view/question_lines.h"
#include "view/rendo_view.h"

namespace {

// The clock that the file system stamps files with, in nanoseconds.
std::int64_t FileClockNow() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

// The .bmp named is used whenever it is there; a file of the other formats only where it
// decodes: one that does not counts as missing, and the next format is tried.
const CRendoView::DecodedPicture* CRendoView::PictureNamed(const std::string& path) {
  const std::vector<std::string> candidates = MediaCandidates(path);
  // Only this name's files stay decoded.
  std::erase_if(m_decodedPictures, [&candidates](const DecodedPicture& decoded) {
    return std::find(candidates.begin(), candidates.end(), decoded.name) == candidates.end();
  });
  for (const std::string& name : candidates) {
    if (!m_services.media.CanOpen(name)) continue;
    const std::optional<FileStamp> stamp = m_services.media.Stamp(name);
    if (!stamp) continue;
    const DecodedPicture& decoded = Decoded(name, *stamp);
    if (decoded.picture) return &decoded;
    if (IsBmpName(name)) return nullptr;
  }
  return nullptr;
}

int CRendoView::DrawPicture(std::string path) {
  const DecodedPicture* decoded = PictureNamed(path);
  if (decoded == nullptr) return -1;
  m_services.pictures.Draw(*decoded->picture);
  return 0;
}

ShownPicture CRendoView::ShownPictureOf(const std::string& path, const std::string& gridSpec) {
  ShownPicture shown;
  if (gridSpec.size() == kGridSpecLength) shown.grid = ReadPictureGrid(gridSpec);
  const DecodedPicture* decoded = PictureNamed(path);
  if (decoded == nullptr) return shown;
  shown.drawn = true;
  shown.width = decoded->picture->width;
  shown.height = decoded->picture->height;
  shown.description = ReadPictureDescription(m_services.media, decoded->name).value_or("");
  return shown;
}

const CRendoView::DecodedPicture& CRendoView::Decoded(const std::string& name,
                                                      const FileStamp& stamp) {
  auto kept = std::find_if(m_decodedPictures.begin(), m_decodedPictures.end(),
                           [&name](const DecodedPicture& decoded) { return decoded.name == name; });
  if (kept != m_decodedPictures.end() && kept->reusable && kept->stamp == stamp) return *kept;
  if (kept == m_decodedPictures.end()) kept = m_decodedPictures.emplace(kept);
  // A file stamped in the tick it is read in could be rewritten within that same stamp.
  const std::int64_t readAt = FileClockNow();
  *kept = DecodedPicture{name, stamp, stamp.modifiedNs < readAt, ReadPicture(name)};
  return *kept;
}

std::optional<Picture> CRendoView::ReadPicture(const std::string& name) {
  const std::optional<std::string> file = m_services.media.Read(name, kMaxBmpFileBytes);
  if (!file) return std::nullopt;
  if (!IsBmpName(name)) {
    const std::optional<PictureFormat> format = PictureFormatOfName(name);
    if (!format) return std::nullopt;
    return m_services.decoder.Decode(*file, *format);
  }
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
