// GUI tests run the real windows on the offscreen platform (or the one the build names),
// with the settings store in a temporary folder.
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
  CRendoApp app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
