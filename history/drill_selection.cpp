/*
 * Narrows a drill to chosen questions by rewriting the document's pending entries and its current
 * question.
 */
#include "history/drill_selection.h"

int KeepPendingOnly(CRendoDoc& document, const std::vector<bool>& keep) {
  int pending = 0;
  document.m_nCurrent = 0;
  for (int i = 1; i <= document.m_nCount; ++i) {
    // keep may be shorter than the set: questions past its end are retired. With none kept,
    // m_nCurrent stays 0.
    const bool kept = static_cast<std::size_t>(i) <= keep.size() && keep[i - 1];
    document.m_nPending[i] = kept ? i : 0;
    if (!kept) continue;
    if (pending++ == 0) document.m_nCurrent = i;
  }
  return pending;
}
