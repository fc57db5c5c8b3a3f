#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fake_line_breaks.h"
#include "media/media_files.h"
#include "media/picture.h"
#include "media/picture_decoder.h"
#include "media/sound_device.h"
#include "print/printer.h"
#include "recording_message_box.h"
#include "view/form.h"
#include "view/form_template.h"
#include "view/random_source.h"
#include "view/rendo_view.h"

// The form as a table of texts and visibility, starting as template 101 does.
class FakeForm : public Form {
 public:
  FakeForm() {
    for (const ControlTemplate& control : kFormTemplate) {
      texts[control.id] = control.text;
      if (control.visible) visible.insert(control.id);
    }
  }
  void SetText(int id, const std::string& text) override { texts[id] = text; }
  // Throws std::out_of_range for an id that is neither in the template nor set before, so a wrong
  // id shows up instead of reading as empty text.
  std::string GetText(int id) const override { return texts.at(id); }
  void Show(int id) override { visible.insert(id); }
  void Hide(int id) override { visible.erase(id); }
  bool IsVisible(int id) const override { return visible.count(id) != 0; }
  void SetFocus(int id) override { focus = id; }
  void InvalidateErase() override { ++invalidations; }
  void ShrinkFrameToForm() override {}
  void QuestionShown() override {
    // Captures the texts as they stand at the call, so the question and the first button's caption
    // must be set before the hook runs. They are joined with nothing between: "Q" and "a" give
    // "shown Qa".
    heard.push_back("shown " + texts.at(IDC_QUESTION_TEXT) + texts.at(ChoiceButtonId(1)));
  }
  void BlankFilled(const std::string& caption, bool right, int nextBlank) override {
    // A wrong "b" with blank 2 next gives "wrong b next 2"; a nextBlank of 0 leaves the last part
    // out.
    heard.push_back((right ? "right " : "wrong ") + caption +
                    (nextBlank != 0 ? " next " + std::to_string(nextBlank) : ""));
  }
  void PictureShown(const ShownPicture& shown) override { picture = shown; }

  std::map<int, std::string> texts;
  std::vector<std::string> heard;  // what the hooks for screen readers were told, in order
  std::set<int> visible;
  ShownPicture picture;  // as last told
  int focus = 0;
  int invalidations = 0;
};

// Files are entries in a map, found by exact name. CanOpen and Read log each request, found or
// not, while Stamp logs nothing.
class FakeMedia : public MediaFiles {
 public:
  bool CanOpen(const std::string& name) override {
    asked.push_back(name);
    return files.count(name) != 0;
  }
  std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) override {
    reads.push_back(name);
    auto it = files.find(name);
    // A file of exactly maxBytes is still read; one byte more gives the same nullopt as a missing
    // file.
    if (it == files.end() || it->second.size() > maxBytes) return std::nullopt;
    return it->second;
  }
  // The size and a hash of the bytes stand for the file's version; it was last written at
  // its entry in modified, else long ago.
  std::optional<FileStamp> Stamp(const std::string& name) override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return FileStamp{0, 0, static_cast<std::int64_t>(it->second.size()),
                     modified.count(name) != 0 ? modified.at(name) : 0,
                     static_cast<std::int64_t>(std::hash<std::string>{}(it->second))};
  }
  std::map<std::string, std::string> files;
  std::map<std::string, std::int64_t> modified;
  std::vector<std::string> asked, reads;
};

// Decodes "PIC w h" into a w x h picture of one colour; anything else is no picture.
class FakePictureDecoder : public PictureDecoder {
 public:
  std::optional<Picture> Decode(std::string_view bytes, PictureFormat) override {
    ++decodes;
    int width = 0, height = 0;
    // The view's bytes need not end in a NUL, which sscanf requires, hence the string copy. "PIC 4
    // 3" gives 12 pixels; "PIC 4" fills only one number and gives no picture, though it still
    // counts in decodes.
    if (std::sscanf(std::string(bytes).c_str(), "PIC %d %d", &width, &height) != 2) return {};
    return Picture{
        width, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFF112233)};
  }
  int decodes = 0;
};

// Draws from a fixed sequence, over and over.
class FixedRandom : public RandomSource {
 public:
  void Seed(unsigned) override { ++seeds; }
  int Next() override {
    // With {3, 5} the draws are 3, 5, 3 and so on; an empty sequence always gives 0. Values come
    // back unreduced, and Seed does not rewind the position.
    const int r = sequence.empty() ? 0 : sequence[next++ % sequence.size()];
    return r;
  }
  std::vector<int> sequence;
  std::size_t next = 0;
  int seeds = 0;
};

class RecordingPictures : public PictureSurface {
 public:
  void Draw(const Picture& picture) override { drawn.push_back(picture); }
  std::vector<Picture> drawn;
};

class FakeSound : public SoundDevice {
 public:
  int Open(const std::string& name) override {
    log.push_back("open " + name);
    // A name in refused fails with kCannotOpen whatever openError holds; other names get
    // openError. The attempt is logged either way.
    return refused.count(name) != 0 ? kCannotOpen : openError;
  }
  int Play() override {
    log.push_back("play");
    return playError;
  }
  int Close() override {
    log.push_back("close");
    return closeError;
  }
  std::string ErrorText(int error) override { return "error " + std::to_string(error); }
  std::vector<std::string> log;
  std::set<std::string> refused;  // files that do not open
  int openError = 0, playError = 0, closeError = 0;
};

// A printer whose text is 100 twips a byte and whose lines are h twips high.
class FakePrinter : public Printer {
 public:
  bool ShowPrintDialog() override {
    ++dialogs;
    return confirm;
  }
  bool StartDoc(const std::string& name) override {
    docName = name;
    // Only the latest document's pages are kept, and they are dropped even when starts is false.
    pages.clear();
    return starts;
  }
  std::string FailureText() override { return "cannot print"; }
  int LineHeight() override { return h; }
  int PageWidth() override { return pageWidth; }
  int PageHeight() override { return pageHeight; }
  void StartPage() override { pages.emplace_back(); }
  void TextOut(int x, int y, const std::string& text) override {
    // Needs a StartPage since the last StartDoc, as back() on an empty vector is undefined.
    pages.back().push_back({x, y, text});
  }
  void ReadingOut(int x, int y, const std::string& text, bool guessed) override {
    // Readings share the page's list with ordinary text, in call order, told apart by the prefix.
    pages.back().push_back({x, y, (guessed ? "guessed " : "reading ") + text});
  }
  bool PrintsReadings() const override { return readings; }
  int ScalePercent() const override { return scalePercent; }
  void EndPage() override {}
  bool EndDoc() override {
    ++jobs;
    return ends;
  }
  // Counts bytes, not characters: a two-byte CP932 character is 200 twips wide, and the default
  // page width of 11520 holds 115 bytes.
  int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 100; }
  std::vector<std::size_t> Opportunities(std::string_view text) override {
    return breaks.Opportunities(text);
  }

  struct Text {
    int x, y;
    std::string text;
    bool operator==(const Text&) const = default;
  };
  std::string docName;
  bool confirm = true, starts = true, ends = true, readings = true;
  int dialogs = 0, jobs = 0, h = 240, pageWidth = 11520, pageHeight = 15840, scalePercent = 100;
  FakeLineBreaks breaks;
  std::vector<std::vector<Text>> pages;
};

// A view over fakes, with its document.
struct FakeViewWorld {
  FakeForm form;
  RecordingMessageBox box;
  FakeMedia media;
  FixedRandom random;
  RecordingPictures pictures;
  FakeSound sound;
  FakePrinter printer;
  FakePictureDecoder decoder;
  // Stays below the fakes, because members are initialised in the order they are declared and this
  // one is built from them.
  ViewServices services{form, box, media, random, pictures, decoder, sound, printer};
};
