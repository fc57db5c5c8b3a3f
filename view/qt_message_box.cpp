#include "view/qt_message_box.h"

#include <QMessageBox>

#include "res/ui_words.h"
#include "text/qt_cp932.h"

void QtMessageBox::Show(const std::string& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ui_words::kAppName), FromCp932(text),
                  QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);  // it may name a file
  box.exec();
}
