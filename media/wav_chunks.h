#pragma once

#include <string_view>

// Whether bytes are a RIFF WAVE file whose chunks all lie within the file and which has a
// "fmt " and a "data" chunk. The audio library allocates what a chunk claims before it
// reads it, so a file that claims more than it holds is refused first.
bool WavChunksFit(std::string_view bytes);
