#pragma once

#include <QString>

#include "media/reading_module.h"

// Why the dictionary of readings cannot be used, for the terminal and the menu; empty when
// it can.
QString ReadingsRefusalText(const OpenedReadings& readings);
