/*
 * Writes question sets as one Moodle XML quiz. MoodleXml opens a category for each set and sends
 * each question down one of three paths: a comment if it is left out, one cloze question if it has
 * no variants, or else a sub-category holding a question for each variant. StartQuestion leaves
 * the question element open, so each writer that calls it adds its own fields and then closes it.
 */
#include "print/moodle_xml.h"

#include <cstdio>
#include <string>

#include "print/base64.h"
#include "print/cloze.h"
#include "print/xml_writer.h"

namespace {

constexpr char kShownBlank[] = "____";
constexpr char kMarker[] = "\u25cf";  // a black circle, which tells nothing of the answer

// At least two digits: 7 gives 07 and 123 stays 123.
std::string QuestionName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%.2d", number);
  return name;
}

// Moodle puts the address of the question's stored files in place of @@PLUGINFILE@@, so the name
// here must be the one WriteFile gives the file.
std::string FileUrl(const EmbeddedFile& file) { return "@@PLUGINFILE@@/" + file.name; }

std::string MediaHtml(const ExportedQuestion& question) {
  std::string html;
  if (question.picture) html += "<p><img src=\"" + FileUrl(*question.picture) + "\" alt=\"\"></p>";
  if (question.sound) {
    html += "<p><audio controls src=\"" + FileUrl(*question.sound) + "\"></audio></p>";
  }
  return html;
}

std::string ClozeText(const ExportedQuestion& question) {
  std::string html = "<p>" + question.text.front();
  for (std::size_t i = 0; i < question.blanks.size(); ++i) {
    // Piece i + 1 follows blank i, which is why text needs one more piece than there are blanks.
    html += ClozeBlank(question.blanks[i], question.shuffled) + question.text[i + 1];
  }
  return html + "</p>" + MediaHtml(question);
}

// The blank stays in the text, its answers below it.
std::string MultichoiceText(const ExportedQuestion& question) {
  return "<p>" + question.text.front() + kShownBlank + question.text.back() + "</p>" +
         MediaHtml(question);
}

void WriteFile(XmlWriter& xml, const std::optional<EmbeddedFile>& file) {
  if (file) {
    xml.Element("file", Base64(file->bytes),
                {{"name", file->name}, {"path", "/"}, {"encoding", "base64"}});
  }
}

void WriteCategory(XmlWriter& xml, const std::string& path) {
  xml.Start("question", {{"type", "category"}});
  xml.Start("category");
  xml.Element("text", path);
  xml.End();
  xml.End();
}

void WriteHtml(XmlWriter& xml, const char* element, const std::string& html) {
  xml.Start(element, {{"format", "html"}});
  xml.Element("text", html);
  xml.End();
}

// The question's element up to its own fields.
void StartQuestion(XmlWriter& xml, const char* type, const std::string& name,
                   const ExportedQuestion& question, const std::string& html) {
  xml.Start("question", {{"type", type}});
  xml.Start("name");
  xml.Element("text", name);
  xml.End();
  xml.Start("questiontext", {{"format", "html"}});
  xml.Start("text");
  xml.CData(html);
  xml.End();
  // The files sit inside questiontext, the element whose HTML links to them; one that is absent
  // writes nothing.
  WriteFile(xml, question.picture);
  WriteFile(xml, question.sound);
  xml.End();
  WriteHtml(xml, "generalfeedback", "");
  xml.Element("penalty", "0.3333333");
  xml.Element("hidden", "0");
}

void WriteCloze(XmlWriter& xml, const ExportedQuestion& question) {
  StartQuestion(xml, "cloze", QuestionName(question.number), question, ClozeText(question));
  xml.End();
}

// One choice right of choices in file order, as the drill's buttons show them.
void WriteMultichoice(XmlWriter& xml, const std::string& name, const ExportedQuestion& question) {
  StartQuestion(xml, "multichoice", name, question, MultichoiceText(question));
  xml.Element("defaultgrade", "1");
  xml.Element("single", "true");
  xml.Element("shuffleanswers", "0");
  xml.Element("answernumbering", "none");
  const ExportedBlank& blank = question.blanks.front();
  for (std::size_t c = 0; c < blank.choices.size(); ++c) {
    // right is an index into choices, so with right 2 the third answer gets 100 and the others 0.
    xml.Start("answer", {{"fraction", c == blank.right ? "100" : "0"}, {"format", "html"}});
    xml.Element("text", blank.choices[c]);
    WriteHtml(xml, "feedback", "");
    xml.End();
  }
  xml.End();
}

// The picture behind one marker, to be dropped on the right choice's cell.
void WriteDdmarker(XmlWriter& xml, const std::string& name, const ExportedQuestion& question) {
  // Works on a copy because both the text's HTML and the files of StartQuestion follow picture:
  // with it reset, neither holds the picture, while a sound stays. The original's picture is
  // written further down as a child of the question itself.
  ExportedQuestion heard = question;
  heard.picture.reset();  // the picture is the question's background, not in its text
  StartQuestion(xml, "ddmarker", name, heard, MultichoiceText(heard));
  xml.Element("defaultgrade", "1");
  for (const char* feedback :
       {"correctfeedback", "partiallycorrectfeedback", "incorrectfeedback"}) {
    WriteHtml(xml, feedback, "");
  }
  WriteFile(xml, question.picture);
  xml.Start("drag");
  xml.Element("no", "1");
  xml.Element("text", kMarker);
  xml.End();
  // WriteVariants comes here only when dropZone is set, so it is read unchecked.
  const DropZone& cell = *question.dropZone;
  xml.Start("drop");
  xml.Element("no", "1");
  xml.Element("shape", "rectangle");
  // Top left, then size: x 10, y 20, width 30 and height 40 give 10,20;30,40.
  xml.Element("coords", std::to_string(cell.x) + "," + std::to_string(cell.y) + ";" +
                            std::to_string(cell.width) + "," + std::to_string(cell.height));
  // The number of the drag above that belongs in this zone.
  xml.Element("choice", "1");
  xml.End();
  xml.End();
}

// The variants in a category of their own under the set's, from which a quiz's random
// question draws one as the drill draws a choice; then back to the set's category.
void WriteVariants(XmlWriter& xml, const std::string& category, const ExportedQuestion& question) {
  const std::string name = QuestionName(question.number);
  WriteCategory(xml, category + "/" + name);
  for (std::size_t k = 0; k < question.variants.size(); ++k) {
    const ExportedQuestion& variant = question.variants[k];
    // Variants count from 1: the second one of question 7 is 07-02, in the category that ends in
    // /07.
    const std::string variantName = name + "-" + QuestionName(static_cast<int>(k + 1));
    if (variant.dropZone) {
      WriteDdmarker(xml, variantName, variant);
    } else {
      WriteMultichoice(xml, variantName, variant);
    }
  }
  // A category holds for the questions after it, so without this line the set's next question
  // would land among the variants.
  WriteCategory(xml, category);
}

}  // namespace

std::string CategoryPath(const std::string& title) {
  std::string path = "$course$/top/";
  for (const char c : title) {
    path += c;
    // A single slash separates categories, so A/B must become A//B to stay one name.
    if (c == '/') path += '/';
  }
  return path;
}

Export MoodleXml(const std::vector<ExportedSet>& sets, const OmissionText& describe) {
  Export result;
  XmlWriter xml(result.bytes);
  xml.Start("quiz");
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const std::string category = CategoryPath(sets[s].title);
    WriteCategory(xml, category);
    for (const ExportedQuestion& question : sets[s].questions) {
      if (question.leftOut) {
        const Omission omission{s, question.number, question.line, *question.leftOut};
        xml.Comment(describe(omission));
        result.omitted.push_back(omission);
        continue;
      }
      if (question.variants.empty()) {
        WriteCloze(xml, question);
      } else {
        WriteVariants(xml, category, question);
      }
    }
  }
  xml.End();
  return result;
}
