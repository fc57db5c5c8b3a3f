// The floor for a start of rendo: a bare Qt main window with the same menu bar, toolbar,
// status bar, twenty buttons with Japanese captions and a Japanese 12-point font.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* central = new QWidget;
  central->setFont(QFont(QStringLiteral("IPAGothic"), 12));
  const QString captions = QString::fromUtf8("りんごみかんぶどういちごもももりやまかわ");
  for (int i = 0; i < 20; ++i) {
    auto* button = new QPushButton(captions.mid(i, 3), central);
    button->setGeometry(10 + (i % 4) * 110, 200 + (i / 4) * 40, 100, 32);
  }
  window.setCentralWidget(central);
  for (const char* menu : {"ファイル(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)"}) {
    QMenu* popup = window.menuBar()->addMenu(QString::fromUtf8(menu));
    for (int i = 0; i < 5; ++i) popup->addAction(QString::fromUtf8("項目 %1").arg(i));
  }
  QToolBar* toolBar = window.addToolBar(QString::fromUtf8("標準"));
  for (int i = 0; i < 8; ++i) toolBar->addAction(QString::number(i));
  window.statusBar()->addWidget(new QLabel(QString::fromUtf8("レディ")), 1);
  for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
    window.statusBar()->addPermanentWidget(new QLabel(QString::fromUtf8(indicator)));
  }
  window.resize(850, 545);
  window.show();
  return app.exec();
}
