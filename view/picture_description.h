#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "media/media_files.h"

// What a picture shows, for a learner who cannot see it: one line of text in a file beside
// the picture, named as the picture with ".txt" (lesson1_04.bmp, lesson1_04.txt), in CP932 or
// UTF-8, decided as for a question file.

// A description is one line: a file larger than this is no description.
inline constexpr std::size_t kMaxDescriptionBytes = 4096;

// The names tried for the description of the picture file named, in order.
std::vector<std::string> DescriptionCandidates(const std::string& pictureFile);

// The description of the picture file named, as CP932 bytes: its first line, without the
// spaces around it. Nothing when no file is there, it cannot be read, is too large, is
// UTF-8 that CP932 cannot hold, or its first line is empty.
std::optional<std::string> ReadPictureDescription(MediaFiles& files,
                                                  const std::string& pictureFile);
