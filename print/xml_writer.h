#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small writer of XML in UTF-8: elements on lines of their own, indented, their text
// escaped. The caller hands it only characters that XML allows.
class XmlWriter {
 public:
  using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  // Starts the document with its declaration.
  explicit XmlWriter(std::string& out);

  void Start(std::string_view name, Attributes attributes = {});
  void End();
  void Text(std::string_view text);
  // Text as a CDATA section, which keeps markup readable; a "]]>" in it is split.
  void CData(std::string_view text);
  // An element holding only text.
  void Element(std::string_view name, std::string_view text, Attributes attributes = {});
  // A "--" in the text, which would end the comment, is written "- -".
  void Comment(std::string_view text);

 private:
  void NewLine();

  std::string& out_;
  std::vector<std::string> open_;
  bool childless_ = false;  // the innermost open element has no element inside yet
};
