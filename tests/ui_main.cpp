// GUI tests run the real windows on the offscreen platform (or the one the build names),
// with the settings store and the learner's history in temporary folders.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/rendo_app.h"

int main(int argc, char** argv) {
#ifndef RENDO_TEST_PLATFORM
#define RENDO_TEST_PLATFORM "offscreen"
#endif
  qputenv("QT_QPA_PLATFORM", RENDO_TEST_PLATFORM);
  qputenv("SDL_AUDIODRIVER", "dummy");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  CRendoApp app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
