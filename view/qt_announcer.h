#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <utility>
#include <vector>

// Texts said one after another, each a sentence: 。 between them, unless a text ends with
// one already.
QString Sentences(const QStringList& texts);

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
  // What a text says: a question's parts are withdrawn when another question is shown in
  // the same turn, as when a set opens on its first question and a review goes on to its own.
  enum class Topic { kOther, kQuestion };

  explicit Announcer(QWidget* over);
  void Say(const QString& text, Topic topic = Topic::kOther);
  // Drops what is still to be said on a topic in this turn.
  void Withdraw(Topic topic);

 private:
  void Flush();

  QWidget* over_;
  std::vector<std::pair<Topic, QString>> pending_;
  std::deque<QPointer<Announcement>> said_;  // the last few, while a reader may read them
};
