#pragma once

#include <QString>

#include "media/module_loader.h"

// Why a module cannot be used, in the interface's language: "音声モジュール <path> を読み込め
// ません: <reason>". moduleName is one of the words for the modules (ui_words::kSoundModule,
// kPrintModule, kChartModule). Told by the sound device, the printer and the results chart.
QString ModuleProblem(const LoadedModule& module, const char* moduleName);
