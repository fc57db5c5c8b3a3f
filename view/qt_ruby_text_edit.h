#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

// The question text: a read-only plain-text edit that draws each reading centred over
// its base in a font of half the size. A line that carries readings has a line of that
// height above it, which holds them; copying leaves those lines out. Without readings in
// the text, or with them hidden, it is a plain-text edit of the bases.
class RubyTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit RubyTextEdit(QWidget* parent);

  // CP932 text whose lines end in CR LF.
  void SetRubyText(const std::string& text);
  void SetShowReadings(bool show);
  // What a screen reader reads: the bases, each reading after its base in full-width
  // parentheses while readings are shown.
  const QString& SpokenText() const { return spoken_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  struct Reading {
    int block;  // of the line it stands over
    int start, end;
    QString text;
  };
  void Render();
  void MarkReadingLines(const std::vector<int>& numbers);
  QFont ReadingFont() const;

  std::string source_;
  bool show_ = true;
  std::vector<Reading> readings_;
  QString spoken_;
};

// Lets screen readers reach SpokenText(); installed once for the program.
void InstallRubyTextAccessibility();
