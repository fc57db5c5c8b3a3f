/*
 * Defines the drill's shared state once for the whole program, zero, false or empty at start.
 */
#include "view/drill_state.h"

int g_nBlank = 0;
int g_nAnswerKey[kBlankTableSize] = {};
int g_nKeyButton[kBlankTableSize] = {};
bool g_bAllCorrect = false;
std::string g_strSoundPath;
std::string g_strGridSpec;
bool g_bSeeded = false;
