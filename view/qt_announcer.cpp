/*
 * Makes a screen reader speak by showing a child widget of no size whose accessible name is the
 * text. Say gathers texts and starts one timer; when the event loop runs it, Flush shows the
 * gathered text as one Announcement and deletes the oldest ones over the limit.
 */
#include "view/qt_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

constexpr std::size_t kKeptAnnouncements = 3;

QAccessibleInterface* AnnouncementFactory(const QString& className, QObject* object) {
  // Null leaves every other class to the remaining factories.
  if (className != QLatin1String("Announcement")) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

Announcement::Announcement(QWidget* parent, const QString& text) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(AnnouncementFactory), true);
  Q_UNUSED(installed);
  setAccessibleName(text);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(0, 0);
}

Announcer::Announcer(QWidget* over) : QObject(over), over_(over) {}

void Announcer::Say(const QString& text) {
  if (text.isEmpty()) return;
  // Empty pending text means that no Flush is due, so this test must come before the text is
  // appended.
  if (pending_.isEmpty()) QTimer::singleShot(0, this, &Announcer::Flush);
  if (!pending_.isEmpty() && !pending_.endsWith(QChar(0x3002))) pending_ += QChar(0x3002);  // 。
  pending_ += text;
}

void Announcer::Flush() {
  auto* announcement = new Announcement(over_, pending_);
  pending_.clear();
  announcement->show();
  said_.emplace_back(announcement);
  while (said_.size() > kKeptAnnouncements) {
    // The parent may have deleted the widget already; the QPointer is then null and the delete
    // does nothing.
    delete said_.front();
    said_.pop_front();
  }
}
