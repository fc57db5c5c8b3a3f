/*
 * Puts an accessible object around a QAction that sits in a menu or menu bar, so that assistive
 * tools can read and operate it. A factory registered with Qt finds the widget that shows the
 * action and pairs the two. The object copies nothing: name, state, place and key bindings are
 * read from the action and its widget at each query. In the accessible tree the menu widget is the
 * parent and a submenu, if there is one, the child. Key paths are built by climbing from the
 * action to the menu bar.
 */
#include "app/menu_item_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>
#include <utility>

#include "app/command_name.h"

namespace {

// The menu or menu bar that shows an action; none for an action shown elsewhere alone.
QWidget* MenuOf(QAction* action) {
  // The same action may also sit in a toolbar or be added to a window, so other widgets are passed
  // over. If several menus hold it, the first one found counts.
  for (QObject* object : action->associatedObjects()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if ((qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) &&
        widget->actions().contains(action)) {
      return widget;
    }
  }
  return nullptr;
}

// A key as the accessibility bus writes key bindings: "<Control>N", "<Shift>F5".
QString BindingOf(QKeyCombination keys) {
  // Qt's portable text would give "+", "Del" or "Ins" here, where a binding needs the key's name,
  // as in "<Control>plus".
  static const std::pair<Qt::Key, const char*> kNamed[] = {
      {Qt::Key_Plus, "plus"},           {Qt::Key_Minus, "minus"},   {Qt::Key_Equal, "equal"},
      {Qt::Key_Backspace, "BackSpace"}, {Qt::Key_Delete, "Delete"}, {Qt::Key_Insert, "Insert"},
  };
  QString text;
  const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
  // The modifiers are added in a fixed order: Ctrl+Shift+S becomes "<Control><Shift>S".
  if (modifiers & Qt::ControlModifier) text += QStringLiteral("<Control>");
  if (modifiers & Qt::ShiftModifier) text += QStringLiteral("<Shift>");
  if (modifiers & Qt::AltModifier) text += QStringLiteral("<Alt>");
  if (modifiers & Qt::MetaModifier) text += QStringLiteral("<Super>");
  for (const auto& [key, name] : kNamed) {
    if (keys.key() == key) return text + QLatin1String(name);
  }
  return text + QKeySequence(keys.key()).toString(QKeySequence::PortableText);
}

// The key that the caption's "&" marks, as pressed in an open menu; empty without one.
QString MnemonicKey(const QAction* action) {
  const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
  // Qt returns the mnemonic with Alt included, so only the key is kept: "&New" gives "N". Items on
  // the menu bar get the Alt back in keyBindingsForAction and PathTo.
  return mnemonic.isEmpty() ? QString() : BindingOf(QKeyCombination(mnemonic[0].key()));
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}

  // Both are guarded pointers that turn null when Qt deletes the action or the widget, so an
  // object that outlives either reports itself invalid.
  bool isValid() const override { return action_ && owner_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_);
  }
  int childCount() const override { return action_->menu() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu())
                                         : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* submenu = child(0);
    return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
  }
  QAccessible::Role role() const override {
    return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return CommandName(action_->text());
      case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::PortableText);
      default:
        return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    QRect rect;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_)) rect = bar->actionGeometry(action_);
    if (auto* menu = qobject_cast<QMenu*>(owner_)) rect = menu->actionGeometry(action_);
    // Accessible rectangles are in screen coordinates, action geometry in the widget's own: an
    // item at (0, 40) in a menu whose corner is at (300, 200) is reported at (300, 240).
    return rect.translated(owner_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    // An item of a closed menu is invisible even when its action is set visible.
    state.invisible = !owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible();
    auto* bar = qobject_cast<QMenuBar*>(owner_);
    auto* menu = qobject_cast<QMenu*>(owner_);
    state.focused =
        (bar && bar->activeAction() == action_) || (menu && menu->activeAction() == action_);
    state.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner_);
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: through a void pointer the caller can't adjust for the second base class,
    // so it must get that base's own address.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  // QAccessibleActionInterface
  QStringList actionNames() const override {
    if (action_->isSeparator()) return {};
    return {action_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_->isEnabled()) return;
    if (name == pressAction()) {
      action_->trigger();
    } else if (name == showMenuAction()) {
      // Showing works as a toggle: an open submenu is hidden, a closed one is opened through the
      // widget that owns the item.
      if (action_->menu()->isVisible()) {
        action_->menu()->hide();
      } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
        bar->setActiveAction(action_);
      } else if (auto* menu = qobject_cast<QMenu*>(owner_)) {
        menu->setActiveAction(action_);
      }
    }
  }
  // "mnemonic;path;shortcut": the key in the open menu ("N"; "<Alt>F" on the menu bar),
  // the keys from the window through the menus ("<Alt>F:N"), and the shortcut
  // ("<Control>N").
  QStringList keyBindingsForAction(const QString&) const override {
    const QString mnemonic = OnMenuBar() ? Alt(MnemonicKey(action_)) : MnemonicKey(action_);
    const QString shortcut =
        action_->shortcut().isEmpty() ? QString() : BindingOf(action_->shortcut()[0]);
    if (mnemonic.isEmpty() && shortcut.isEmpty()) return {};
    // Position tells the three parts apart, so empty ones stay in the list: Ctrl+N without a
    // mnemonic gives "", "", "<Control>N".
    return {mnemonic, PathTo(action_), shortcut};
  }

 private:
  bool OnMenuBar() const { return qobject_cast<QMenuBar*>(owner_) != nullptr; }
  static QString Alt(const QString& key) {
    return key.isEmpty() ? key : QStringLiteral("<Alt>") + key;
  }
  // Empty where a menu on the way has no mnemonic.
  static QString PathTo(QAction* action) {
    const QString key = MnemonicKey(action);
    QWidget* owner = MenuOf(action);
    if (key.isEmpty() || owner == nullptr) return QString();
    if (qobject_cast<QMenuBar*>(owner)) return Alt(key);
    // Climbs one menu per call until the menu bar ends it: for "&New" under "&File" the call above
    // returns "<Alt>F", and the result is "<Alt>F:N". A context menu, whose own action is in no
    // menu, yields an empty path.
    const QString above = PathTo(static_cast<QMenu*>(owner)->menuAction());
    return above.isEmpty() ? QString() : above + QLatin1Char(':') + key;
  }

  QPointer<QWidget> owner_;
  QPointer<QAction> action_;
};

// Qt asks with each class name along the object's inheritance, so subclasses of QAction arrive
// here too. Null leaves the object to other factories; a returned object belongs to Qt's
// accessibility cache.
QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = static_cast<QAction*>(object);
  QWidget* owner = MenuOf(action);
  return owner ? new MenuItemAccessible(owner, action) : nullptr;
}

}  // namespace

void InstallMenuItemAccessibility() {
  // The static initializer runs once, so repeated calls don't register the factory again.
  static const bool installed = (QAccessible::installFactory(MenuItemFactory), true);
  Q_UNUSED(installed);
}
