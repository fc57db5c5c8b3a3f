/*
 * Builds the table on the first call; later calls share it.
 */
#include "text/textbook_readings.h"

const std::vector<TextbookReading>& TextbookReadings() {
  static const std::vector<TextbookReading> readings = {
#include "res/readings/textbook_readings.inc"
  };
  return readings;
}
