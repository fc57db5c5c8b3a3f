#pragma once

#include <optional>
#include <string>

#include "doc/line_numbers.h"
#include "doc/rendo_doc.h"
#include "media/media_files.h"
#include "media/png_encoder.h"
#include "print/exported_question.h"

// The first line of the set that holds a character XML does not allow (a control character
// other than tab); nothing when every line can be exported.
std::optional<int> LineXmlCannotHold(const CRendoDoc& doc, const LineNumbers& lines);

// The set's questions as the drill reads them: each blank with its choices and its answer,
// the picture (a BMP as PNG) and the sound found as the drill finds them, and why a question
// cannot be exported. An empty title is given the name untitled (UTF-8).
ExportedSet ExportSet(const CRendoDoc& doc, const LineNumbers& lines, MediaFiles& files,
                      PngEncoder& png, const std::string& untitled);
