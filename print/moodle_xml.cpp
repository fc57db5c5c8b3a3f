#include "print/moodle_xml.h"

#include <cstdio>

#include "print/base64.h"
#include "print/cloze.h"
#include "print/xml_writer.h"

namespace {

std::string QuestionName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%.2d", number);
  return name;
}

std::string FileUrl(const EmbeddedFile& file) { return "@@PLUGINFILE@@/" + file.name; }

std::string QuestionText(const ExportedQuestion& question) {
  std::string html = "<p>" + question.text.front();
  for (std::size_t i = 0; i < question.blanks.size(); ++i) {
    html += ClozeBlank(question.blanks[i], question.shuffled) + question.text[i + 1];
  }
  html += "</p>";
  if (question.picture) html += "<p><img src=\"" + FileUrl(*question.picture) + "\" alt=\"\"></p>";
  if (question.sound) {
    html += "<p><audio controls src=\"" + FileUrl(*question.sound) + "\"></audio></p>";
  }
  return html;
}

void WriteFile(XmlWriter& xml, const std::optional<EmbeddedFile>& file) {
  if (file) {
    xml.Element("file", Base64(file->bytes),
                {{"name", file->name}, {"path", "/"}, {"encoding", "base64"}});
  }
}

void WriteCategory(XmlWriter& xml, const std::string& title) {
  xml.Start("question", {{"type", "category"}});
  xml.Start("category");
  xml.Element("text", CategoryPath(title));
  xml.End();
  xml.End();
}

void WriteQuestion(XmlWriter& xml, const ExportedQuestion& question) {
  xml.Start("question", {{"type", "cloze"}});
  xml.Start("name");
  xml.Element("text", QuestionName(question.number));
  xml.End();
  xml.Start("questiontext", {{"format", "html"}});
  xml.Start("text");
  xml.CData(QuestionText(question));
  xml.End();
  WriteFile(xml, question.picture);
  WriteFile(xml, question.sound);
  xml.End();
  xml.Start("generalfeedback", {{"format", "html"}});
  xml.Element("text", "");
  xml.End();
  xml.Element("penalty", "0.3333333");
  xml.Element("hidden", "0");
  xml.End();
}

}  // namespace

std::string CategoryPath(const std::string& title) {
  std::string path = "$course$/top/";
  for (const char c : title) {
    path += c;
    if (c == '/') path += '/';
  }
  return path;
}

Export MoodleXml(const std::vector<ExportedSet>& sets, const OmissionText& describe) {
  Export result;
  XmlWriter xml(result.bytes);
  xml.Start("quiz");
  for (std::size_t s = 0; s < sets.size(); ++s) {
    WriteCategory(xml, sets[s].title);
    for (const ExportedQuestion& question : sets[s].questions) {
      if (question.leftOut) {
        const Omission omission{s, question.number, question.line, *question.leftOut};
        xml.Comment(describe(omission));
        result.omitted.push_back(omission);
        continue;
      }
      WriteQuestion(xml, question);
    }
  }
  xml.End();
  return result;
}
