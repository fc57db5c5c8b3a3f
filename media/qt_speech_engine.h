#pragma once

#include <QString>

#include "media/speech_engine.h"

// Debian's engine and dictionary, and a voice found in this order: the learner's own
// setting, Debian's path for the nitech voice, rendo's data folders.
SpeechEngine FindSpeechEngine(const QString& voiceSetting);

// Why nothing can be said, in the learner's language; empty when speech can be had.
QString SpeechProblem(const SpeechEngine& engine);

// Where spoken sentences are kept: $XDG_CACHE_HOME/rendo.
QString SpeechCacheFolder();
