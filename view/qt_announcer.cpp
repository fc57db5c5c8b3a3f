#include "view/qt_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("Announcer") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(AnnouncerFactory), true);
  Q_UNUSED(installed);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(0, 0);
  hide();
}

void Announcer::Say(const QString& text) {
  if (text.isEmpty()) return;
  if (pending_.isEmpty()) QTimer::singleShot(0, this, &Announcer::Flush);
  if (!pending_.isEmpty() && !pending_.endsWith(QChar(0x3002))) pending_ += QChar(0x3002);  // 。
  pending_ += text;
}

void Announcer::Flush() {
  hide();
  setAccessibleName(pending_);
  pending_.clear();
  show();
}
