// GUI tests run the real windows on the offscreen platform (or the one the build names),
// with the settings store and the learner's history in temporary folders.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string_view>

#include "app/rendo_app.h"

namespace {

// "--locale=NAME" runs the tests in that locale, with every program that they start: the
// desktop's language and fonts are the locale's.
void TakeLocale(int& argc, char** argv) {
  constexpr std::string_view kFlag = "--locale=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!argument.starts_with(kFlag)) continue;
    const std::string locale(argument.substr(kFlag.size()));
    setenv("LC_ALL", locale.c_str(), 1);
    setenv("LANG", locale.c_str(), 1);
    unsetenv("LANGUAGE");
    for (int j = i; j + 1 <= argc; ++j) argv[j] = argv[j + 1];
    --argc;
    --i;
  }
}

}  // namespace

int main(int argc, char** argv) {
  TakeLocale(argc, argv);
#ifndef RENDO_TEST_PLATFORM
#define RENDO_TEST_PLATFORM "offscreen"
#endif
  qputenv("QT_QPA_PLATFORM", RENDO_TEST_PLATFORM);
  qputenv("SDL_AUDIODRIVER", "dummy");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  QTemporaryDir cache;  // spoken sentences
  qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
  CRendoApp app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
