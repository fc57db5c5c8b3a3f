#include "view/qt_message_box.h"

#include <QMessageBox>

#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"

// The core's own messages, which it writes as CP932 bytes, for the translators. The
// drill's words ("祝完了！") stay Japanese: the learner is learning to read them.
[[maybe_unused]] constexpr const char* kCoreMessages[] = {
    QT_TRANSLATE_NOOP("rendo", "このファイルは読めません"),
    QT_TRANSLATE_NOOP("rendo", "現在この機能は未実装"),
    QT_TRANSLATE_NOOP("rendo",
                      "解答箇所を示す' __'(半角空白＋半角アンダーバー２個)が１つもありません！"),
};

// Any other text is shown as it stands.
void QtMessageBox::Show(const std::string& text) {
  ShowText(Tr(FromCp932(Cp932(text)).toUtf8().constData()));
}

void QtMessageBox::ShowUtf8(const std::string& text) { ShowText(QString::fromStdString(text)); }

void QtMessageBox::ShowText(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ui_words::kAppName), text,
                  QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);  // it may name a file
  box.exec();
}
