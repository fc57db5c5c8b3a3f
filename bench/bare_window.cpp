// The floor for a start of rendo: a bare Qt main window with rendo's chrome and nothing
// behind it. The same menus with the same Japanese captions, a toolbar of the same eight
// drawn buttons, a status bar with a message pane and three panes, the window icon, and
// twenty buttons with Japanese captions in the form's 12-point font.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include "app/icons.h"
#include "res/ui_words.h"

using namespace ui_words;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowIcon(AppIcon());
  auto* central = new QWidget;
  central->setFont(QFont(QStringLiteral("IPAGothic"), 12));
  const QString captions = QString::fromUtf8("りんごみかんぶどういちごもももりやまかわ");
  for (int i = 0; i < 20; ++i) {
    auto* button = new QPushButton(captions.mid(i, 3), central);
    button->setGeometry(10 + (i % 4) * 110, 200 + (i / 4) * 40, 100, 32);
  }
  window.setCentralWidget(central);
  for (const Popup& popup : kMenu) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(popup.title));
    for (int i = 0; i < popup.count; ++i) {
      if (popup.items[i].id == ID_SEPARATOR) {
        menu->addSeparator();
      } else {
        menu->addAction(QString::fromUtf8(popup.items[i].text));
      }
    }
  }
  QToolBar* toolBar = window.addToolBar(QString());
  toolBar->setIconSize(QSize(16, 15));
  for (int id : kToolbar) {
    if (id == ID_SEPARATOR) {
      toolBar->addSeparator();
    } else {
      toolBar->addAction(ToolbarIcon(id), QString());
    }
  }
  window.statusBar()->addWidget(new QLabel(QString::fromUtf8(kReady)), 1);
  for (const char* indicator : kIndicators) {
    window.statusBar()->addPermanentWidget(new QLabel(QString::fromUtf8(indicator)));
  }
  window.resize(850, 545);
  window.show();
  return app.exec();
}
