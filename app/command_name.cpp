/*
 * Cuts a menu caption at its first tab, then strips mnemonic marks and trailing dots in turn.
 */
#include "app/command_name.h"

#include <QRegularExpression>

QString CommandName(const QString& caption) {
  QString name = caption.left(caption.indexOf(QLatin1Char('\t')));  // the whole without a tab
  static const QRegularExpression mnemonicInParentheses(QStringLiteral("\\(&[^&]\\)"));
  // Must come before the marks are dropped, or "(&N)" would stay behind as "(N)".
  name.remove(mnemonicInParentheses);
  static const QRegularExpression mark(QStringLiteral("&(.)"));
  name.replace(mark, QStringLiteral("\\1"));  // "&&" is a shown "&"
  static const QRegularExpression dialogFollows(QStringLiteral("(\\.\\.\\.|\u2026)\\s*$"));
  name.remove(dialogFollows);
  return name.trimmed();
}
