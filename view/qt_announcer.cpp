/*
 * Joins the texts queued in one turn of the event loop into a single string, carried as the
 * accessible name of a zero-size widget. Say queues and starts a zero timer, Withdraw removes
 * queued parts by topic, and Flush empties the queue and shows the widget.
 */
#include "view/qt_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

constexpr std::size_t kKeptAnnouncements = 3;

QAccessibleInterface* AnnouncementFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("Announcement")) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

QString Sentences(const QStringList& texts) {
  QString said;
  for (const QString& text : texts) {
    if (!said.isEmpty() && !said.endsWith(QChar(0x3002))) said += QChar(0x3002);  // 。
    said += text;
  }
  return said;
}

Announcement::Announcement(QWidget* parent, const QString& text) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(AnnouncementFactory), true);
  Q_UNUSED(installed);
  setAccessibleName(text);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(0, 0);
}

Announcer::Announcer(QWidget* over) : QObject(over), over_(over) {}

void Announcer::Say(const QString& text, Topic topic) {
  if (text.isEmpty()) return;
  // Only a text that finds the queue empty starts a timer. After Withdraw has emptied it, the next
  // Say starts a second one, whose Flush finds nothing and returns.
  if (pending_.empty()) QTimer::singleShot(0, this, &Announcer::Flush);
  pending_.emplace_back(topic, text);
}

void Announcer::Withdraw(Topic topic) {
  std::erase_if(pending_, [topic](const auto& part) { return part.first == topic; });
}

void Announcer::Flush() {
  QStringList texts;
  for (const auto& [topic, text] : pending_) texts << text;
  pending_.clear();
  const QString said = Sentences(texts);
  if (said.isEmpty()) return;
  auto* announcement = new Announcement(over_, said);
  announcement->show();
  said_.emplace_back(announcement);
  while (said_.size() > kKeptAnnouncements) {
    // The widget is a child of over_, which may delete it first; the QPointer is then null and the
    // delete does nothing.
    delete said_.front();
    said_.pop_front();
  }
}
