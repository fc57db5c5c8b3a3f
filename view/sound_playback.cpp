#include "media/picture_grid.h"
#include "view/drill_state.h"
#include "view/media_lookup.h"
#include "view/media_names.h"
#include "view/question_lines.h"
#include "view/rendo_view.h"

void CRendoView::OnPlay() { PlaySoundFile(g_strSoundPath); }

void CRendoView::OnLButtonDown(int x, int y) {
  if (g_strGridSpec.size() != kGridSpecLength) return;
  const int cell = GridCellAt(ReadPictureGrid(g_strGridSpec), x, y);
  if (cell == 0) return;
  PlaySoundFile(
      MediaName(m_document.m_strMediaPrefix, "_%.2d-%.2d.wav", m_document.m_nCurrent, cell));
}

void CRendoView::PlaySoundFile(std::string path) {
  SoundDevice& sound = m_services.sound;
  if (m_bSoundOpen) CloseSound();
  if (sound.Open(FindMediaFile(m_services.media, path).value_or(path)) != 0) {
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
