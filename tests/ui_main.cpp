// GUI tests run the real windows on the offscreen platform, with the settings store and
// the learner's history in temporary folders.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/rendo_app.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  CRendoApp app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
