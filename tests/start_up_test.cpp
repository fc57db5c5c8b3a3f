/*
 * Starts the program's main window in the test process and checks what it shows at once: fonts
 * that are really installed, toolbar images that ignore the desktop's icon theme, and a question
 * text that is not laid out again needlessly. The icon theme is process-wide state, so the test
 * that swaps it puts the old one back.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QTextDocument>
#include <QTextEdit>

#include "app/about_dlg.h"
#include "app/icons.h"
#include "ui_test_support.h"
#include "view/form.h"

using namespace ui_words;

namespace {

// A desktop icon theme that has every toolbar icon, each a plain red square.
class RedIconTheme {
 public:
  // Builds the theme on disk, then makes it current for the whole process until the destructor
  // runs.
  explicit RedIconTheme(const std::filesystem::path& root) {
    const std::filesystem::path theme = root / "red";
    std::filesystem::create_directories(theme / "16x16/actions");
    // Qt looks for icons in the folders that this index lists, so the Directories entry must match
    // the folder made above.
    WriteFile(theme / "index.theme",
              "[Icon Theme]\nName=red\nDirectories=16x16/actions\n\n"
              "[16x16/actions]\nSize=16\nType=Fixed\n");
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    for (const char* name : {"document-new", "document-open", "document-save", "edit-cut",
                             "edit-copy", "edit-paste", "document-print", "help-about"}) {
      red.save(QString::fromStdString((theme / "16x16/actions" / name).string() + ".png"));
    }
    // Read before the setters below overwrite them.
    paths_ = QIcon::themeSearchPaths();
    name_ = QIcon::themeName();
    // Replaces the search paths rather than adding to them, so the machine's own themes cannot be
    // picked up by name.
    QIcon::setThemeSearchPaths({QString::fromStdString(root.string())});
    QIcon::setThemeName(QStringLiteral("red"));
  }
  ~RedIconTheme() {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(name_);
  }

 private:
  QStringList paths_;
  QString name_;
};

QImage Pixels(const QIcon& icon) { return icon.pixmap(16, 15).toImage(); }

// The face that a font is drawn in is the family it asks for: no lookup substitutes it.
void ExpectInstalledFace(const QFont& font) {
  // QFont holds the family asked for, QFontInfo the one the font system matched; they differ when
  // a substitute is used.
  EXPECT_EQ(QFontInfo(font).family().toStdString(), font.family().toStdString());
  EXPECT_TRUE(QFontDatabase::families().contains(font.family())) << font.family().toStdString();
}

}  // namespace

TEST_F(UiTest, FormAndAboutBoxAskForAnInstalledFace) {
  ASSERT_TRUE(Start());
  ExpectInstalledFace(Frame()->Form().font());
  ExpectInstalledFace(Frame()->Form().Control(IDC_QUESTION_TEXT)->font());
  CAboutDlg about(Frame());
  ExpectInstalledFace(about.font());
  EXPECT_EQ(about.font().family(), Frame()->Form().font().family());
}

TEST_F(UiTest, ToolbarShowsItsOwnImagesWhateverTheDesktopTheme) {
  // In force before Start, so that the window creates its actions under the foreign theme.
  const RedIconTheme theme(folder.path());
  ASSERT_TRUE(Start());
  for (int id : kToolbar) {
    if (id == ID_SEPARATOR) continue;
    EXPECT_EQ(Pixels(Frame()->Action(id)->icon()), Pixels(ToolbarIcon(id))) << id;
  }
}

TEST_F(UiTest, QuestionTextIsLaidOutAgainOnlyWhenItChanges) {
  ASSERT_TRUE(Start({Write("set.txt", "<<## Top ##>>\nT\nset\nq __\n#$a#b\n1\n")}));
  FormWidget& form = Frame()->Form();
  QTextDocument* document = qobject_cast<QTextEdit*>(form.Control(IDC_QUESTION_TEXT))->document();
  // Declared before the connection's context object, so it outlives the connection whose lambda
  // refers to it.
  int changes = 0;
  const QObject counting;  // the count ends with the test, before the form goes
  QObject::connect(document, &QTextDocument::contentsChange, &counting, [&changes] { ++changes; });
  form.SetText(IDC_QUESTION_TEXT, form.GetText(IDC_QUESTION_TEXT));
  form.SetShowReadings(true);  // as it already is
  EXPECT_EQ(changes, 0);
  // Shows that the counter does work: without a real change, the zero above could come from a dead
  // connection. The "\r\n" comes back from the document as "\n".
  form.SetText(IDC_QUESTION_TEXT, "other __\r\n");
  EXPECT_GT(changes, 0);
  EXPECT_EQ(qobject_cast<QTextEdit*>(form.Control(IDC_QUESTION_TEXT))->toPlainText(),
            QStringLiteral("other __\n"));
}
