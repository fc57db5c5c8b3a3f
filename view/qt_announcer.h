#pragma once

#include <QString>
#include <QWidget>

// Says a text to the screen reader once, as a desktop notification is said: a small widget
// with no look of its own, shown anew with the text as its name. What is said in one turn
// of the event loop is said together, so that no part is read under the name of another.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);
  void Say(const QString& text);

 private:
  void Flush();

  QString pending_;
};
