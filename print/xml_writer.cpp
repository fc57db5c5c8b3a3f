/*
 * Appends indented XML to a string that the caller owns and must keep alive. The stack of open
 * element names supplies both the indentation and the closing tags, so each End closes the latest
 * Start, and childless_ decides whether a closing tag gets its own line.
 */
#include "print/xml_writer.h"

namespace {

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

XmlWriter::XmlWriter(std::string& out) : out_(out) {
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

void XmlWriter::NewLine() {
  out_ += '\n';
  // Two spaces for each open element. Start calls this before pushing its name and End after
  // popping it, so both tags of an element line up.
  out_.append(open_.size() * 2, ' ');
}

void XmlWriter::Start(std::string_view name, Attributes attributes) {
  NewLine();
  out_ += '<';
  out_ += name;
  for (const auto& [key, value] : attributes) {
    out_ += ' ';
    out_ += key;
    out_ += "=\"";
    AppendEscaped(out_, value, true);
    out_ += '"';
  }
  out_ += '>';
  open_.emplace_back(name);
  childless_ = true;
}

void XmlWriter::End() {
  // Needs an open element, as back() on an empty vector is undefined.
  const std::string name = std::move(open_.back());
  open_.pop_back();
  // An element holding only text closes on the same line, so no white space is added to its
  // content.
  if (!childless_) NewLine();
  out_ += "</" + name + ">";
  childless_ = false;
  if (open_.empty()) out_ += '\n';
}

void XmlWriter::Text(std::string_view text) { AppendEscaped(out_, text, false); }

void XmlWriter::CData(std::string_view text) {
  out_ += "<![CDATA[";
  // The split falls between the brackets and the ">": "a]]>b" becomes one section with "a]]" and
  // another with ">b", which a parser reads as the same text.
  for (std::size_t end; (end = text.find("]]>")) != std::string_view::npos;) {
    out_ += text.substr(0, end + 2);
    out_ += "]]><![CDATA[";
    text.remove_prefix(end + 2);
  }
  out_ += text;
  out_ += "]]>";
}

void XmlWriter::Element(std::string_view name, std::string_view text, Attributes attributes) {
  Start(name, attributes);
  Text(text);
  End();
}

void XmlWriter::Comment(std::string_view text) {
  NewLine();
  std::string comment = "<!-- ";
  char previous = ' ';
  for (const char c : text) {
    if (c == '-' && previous == '-') comment += ' ';
    comment += c;
    previous = c;
  }
  // A final hyphen must not touch the closing mark, since XML forbids a comment ending in three
  // hyphens and a ">".
  comment += previous == '-' ? "  -->" : " -->";
  out_ += comment;
  childless_ = false;
}
