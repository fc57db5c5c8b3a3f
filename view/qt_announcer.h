#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>

// One thing said: a small widget with no look of its own that a screen reader reads as a
// notification when it is shown, named by what it says.
class Announcement : public QWidget {
  Q_OBJECT

 public:
  Announcement(QWidget* parent, const QString& text);
};

// Says texts to the screen reader over a widget, each as a new announcement: screen
// readers keep the names they have read, so an announcement is never renamed. What is said
// in one turn of the event loop is said together, so that no part hides another.
class Announcer : public QObject {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* over);
  void Say(const QString& text);

 private:
  void Flush();

  QWidget* over_;
  QString pending_;
  std::deque<QPointer<Announcement>> said_;  // the last few, while a reader may read them
};
