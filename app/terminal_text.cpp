/*
 * Writes control characters as visible escapes through one shared loop; names are first converted
 * to their shown form, so the escaping covers that result.
 */
#include "app/terminal_text.h"

#include "text/qt_file_name.h"

namespace {

// C0, DEL and C1 as \x1b; the tab only with tabs.
QString EscapedControls(const QString& text, bool tabs) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    // The flag alone decides for a tab, which would otherwise count as below 0x20.
    const bool control = unit == u'\t' ? tabs : unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
    if (control) {
      shown += QStringLiteral("\\x%1").arg(unit, 2, 16, QLatin1Char('0'));
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

QString Escaped(const QString& text) { return EscapedControls(text, false); }

QString EscapedName(const QString& name) { return EscapedControls(ShownFileName(name), true); }
