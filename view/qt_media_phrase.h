#pragma once

#include <QString>

#include "view/shown_picture.h"

// What a question's announcement says of its picture and sound: 絵があります, what the
// picture shows, the cells of its grid with the keys over them, and 音声があります with the
// key that plays it.
// Empty for a question with neither.
QString MediaPhrase(const ShownPicture& picture, bool hasSound);

// The play button's description: the key that plays the sound wherever the focus is.
QString PlayKeyDescription();
