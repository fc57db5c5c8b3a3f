#include "media/picture_grid.h"
#include "view/drill_state.h"
#include "view/media_lookup.h"
#include "view/media_names.h"
#include "view/question_lines.h"
#include "view/rendo_view.h"

namespace {

// The .wav named is opened whenever it is there; a file of the other formats only where it
// opens: one that does not counts as missing, and the next format is tried. With nothing
// there, the name itself, so that the device tells why.
int OpenSound(MediaFiles& media, SoundDevice& sound, const std::string& path) {
  for (const std::string& name : MediaCandidates(path)) {
    if (!media.CanOpen(name)) continue;
    const int error = sound.Open(name);
    if (error == SoundDevice::kNone || error == SoundDevice::kNoDevice || IsWavName(name)) {
      return error;
    }
  }
  return sound.Open(path);
}

}  // namespace

// A recording stops the question being said: one sound at a time.
void CRendoView::OnPlay() {
  StopSpeech();
  PlaySoundFile(g_strSoundPath);
}

void CRendoView::OnLButtonDown(int x, int y) {
  if (g_strGridSpec.size() != kGridSpecLength) return;
  const int cell = GridCellAt(ReadPictureGrid(g_strGridSpec), x, y);
  if (cell == 0) return;
  StopSpeech();
  PlaySoundFile(
      MediaName(m_document.m_strMediaPrefix, "_%.2d-%.2d.wav", m_document.m_nCurrent, cell));
}

void CRendoView::PlaySoundFile(std::string path) {
  SoundDevice& sound = m_services.sound;
  if (m_bSoundOpen) CloseSound();
  if (OpenSound(m_services.media, sound, path) != SoundDevice::kNone) {
    m_bSoundOpen = false;
    return;
  }
  m_bSoundOpen = true;
  if (const int error = sound.Play(); error != 0) {
    m_services.messageBox.Show(sound.ErrorText(error));
  }
}

void CRendoView::CloseSound() {
  SoundDevice& sound = m_services.sound;
  if (const int error = sound.Close(); error != 0) {
    m_services.messageBox.Show(sound.ErrorText(error));
  }
  m_bSoundOpen = false;
}
