#pragma once

#include <string>

// The drill state shared by the view's handlers: one set for the whole program.
// Tables run 0..16; entry m belongs to blank m and entry 0 to no blank.
inline constexpr int kBlankTableSize = 17;
// The answer key holds at most 15 answers, so that its entry 16 always ends the blanks.
inline constexpr int kMaxAnswers = 15;

extern int g_nBlank;                       // blank that the next choice fills
extern int g_nAnswerKey[kBlankTableSize];  // right choice number of each blank
extern int g_nKeyButton[kBlankTableSize];  // button carrying each blank's right choice
extern bool g_bAllCorrect;                 // every choice for this question was right
extern std::string g_strSoundPath;         // the current question's sound file
extern std::string g_strGridSpec;          // last listening question's grid, or empty
extern bool g_bSeeded;                     // the random generator has been seeded
