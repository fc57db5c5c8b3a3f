/*
 * Looks for the chart module with dlopen, takes a factory function from it and passes the rates on
 * to that function. The outcome is kept in a static, so a failed search is not repeated either; a
 * label with the error then stands in for the chart.
 */
#include "app/rate_chart.h"

#include <dlfcn.h>

#include <QLabel>
#include <string>

#include "media/module_paths.h"

namespace {

using CreateChart = QWidget* (*)(const DayRate*, std::size_t, const QString&, QWidget*);

// Test create, not error, for success: error keeps the message of an earlier path even when a
// later one loads.
struct ChartModule {
  CreateChart create = nullptr;
  std::string error;
};

// Loaded once, on first use, and kept until the program ends.
const ChartModule& Module() {
  static const ChartModule module = [] {
    ChartModule loaded;
    for (const std::filesystem::path& path :
         ModulePaths(RENDO_CHART_MODULE, RENDO_SOUND_MODULE_INSTALLED, RENDO_MODULES_PREFIXED)) {
      // RTLD_NOW makes a module with unresolved functions fail here, where the next path can still
      // be tried.
      void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) {
        loaded.error = ::dlerror();
        continue;
      }
      loaded.create = reinterpret_cast<CreateChart>(::dlsym(handle, "rendo_create_rate_chart"));
      if (loaded.create != nullptr) return loaded;
      loaded.error = "the chart module lacks its entry point";
    }
    return loaded;
  }();
  return module;
}

}  // namespace

QWidget* MakeRateChart(const std::vector<DayRate>& rates, const QString& title, QWidget* parent) {
  const ChartModule& module = Module();
  if (module.create != nullptr) return module.create(rates.data(), rates.size(), title, parent);
  auto* missing = new QLabel(QString::fromStdString(module.error), parent);
  missing->setTextFormat(Qt::PlainText);
  return missing;
}
