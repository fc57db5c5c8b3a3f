#pragma once

#include <vector>

#include "doc/rendo_doc.h"

// Leaves pending only the questions i (1..m_nCount) with keep[i - 1], retiring the
// others, and makes the first of them current; the drill then runs by its usual rules
// over these alone. Returns how many are pending.
int KeepPendingOnly(CRendoDoc& document, const std::vector<bool>& keep);
