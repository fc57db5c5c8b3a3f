/*
 * Turns CP932 text into escaped UTF-8 HTML, split into pieces at the given cuts. HtmlPieces walks
 * the runs of base text and readings from left to right and hands their byte ranges to a
 * PieceWriter, which steps through the cuts in parallel and opens a new piece at each. Offsets
 * count bytes of the original CP932 text, so conversion and escaping happen only as a stretch is
 * written out.
 */
#include "print/question_html.h"

#include <algorithm>

#include "text/cp932_text.h"
#include "text/ruby.h"

namespace {

// Braces would open or close a blank of the cloze syntax.
void AppendEscaped(std::string& out, std::string_view bytes) {
  // Converted before the scan, because the second byte of a CP932 character can equal a brace; in
  // UTF-8 such a byte is always the character itself.
  const std::string text = cp932::ToUtf8(Cp932(bytes));
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '{':
        out += "&#123;";
        break;
      case '}':
        out += "&#125;";
        break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') {
          out += "<br>";
          ++i;
        } else {
          out += '\r';
        }
        break;
      default:
        out += text[i];
    }
  }
}

class PieceWriter {
 public:
  // Starts with one empty piece, so pieces_.back() is valid before the first cut and empty text
  // still gives a piece.
  PieceWriter(std::string_view text, const std::vector<Cut>& cuts)
      : text_(text), cuts_(cuts), pieces_(1) {}

  // Bytes begin..end of the text, less what the cuts take.
  void Append(std::size_t begin, std::size_t end) {
    // A cut may reach beyond the range that met it. With ranges 0..4 and 4..10 and a cut 2..6, the
    // first call writes 0..2 and sets consumed_ to 6, and the second writes only 6..10 into the
    // new piece.
    begin = std::max(begin, consumed_);
    while (next_ < cuts_.size() && cuts_[next_].begin < end) {
      const Cut& cut = cuts_[next_++];
      // A cut that begins before this range, in bytes no run covers, writes nothing here but still
      // opens its piece.
      if (cut.begin > begin) AppendEscaped(pieces_.back(), text_.substr(begin, cut.begin - begin));
      pieces_.emplace_back();
      begin = std::max(begin, cut.end);
      consumed_ = begin;
    }
    if (end > begin) AppendEscaped(pieces_.back(), text_.substr(begin, end - begin));
    consumed_ = std::max(consumed_, end);
  }
  void AppendMarkup(std::string_view markup) { pieces_.back() += markup; }
  void AppendReading(std::string_view reading) { AppendEscaped(pieces_.back(), reading); }

  std::vector<std::string> Pieces() && {
    Append(text_.size(), text_.size());  // cuts at the very end
    return std::move(pieces_);
  }

 private:
  std::string_view text_;
  const std::vector<Cut>& cuts_;
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  std::size_t consumed_ = 0;
};

}  // namespace

std::vector<std::string> HtmlPieces(std::string_view text, const std::vector<Cut>& cuts) {
  PieceWriter writer(text, cuts);
  for (const ruby::Run& run : ruby::Split(text)) {
    // The base has to be a view into text itself, as the pointer difference gives its byte offset
    // there.
    const std::size_t base = static_cast<std::size_t>(run.base.data() - text.data());
    if (!run.IsRuby()) {
      if (run.base.empty()) continue;
      writer.Append(base, base + run.base.size());
      continue;
    }
    writer.AppendMarkup("<ruby>");
    writer.Append(base, base + run.base.size());
    writer.AppendMarkup("<rp>(</rp><rt>");
    writer.AppendReading(run.reading);
    writer.AppendMarkup("</rt><rp>)</rp></ruby>");
  }
  return std::move(writer).Pieces();
}

std::string Html(std::string_view text) { return HtmlPieces(text, {}).front(); }
