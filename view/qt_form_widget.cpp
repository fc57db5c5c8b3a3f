#include "view/qt_form_widget.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include "media/picture_grid.h"
#include "res/qt_system_font.h"
#include "res/ui_words.h"
#include "res/words.h"
#include "text/qt_cp932.h"
#include "text/ruby.h"
#include "view/form_template.h"
#include "view/qt_announcer.h"
#include "view/qt_choice_button.h"
#include "view/qt_choice_keys.h"
#include "view/qt_form_text_accessible.h"
#include "view/qt_media_phrase.h"
#include "view/qt_picture_element.h"
#include "view/qt_ruby_text_edit.h"
#include "view/rendo_view.h"
#include "view/zoom.h"

namespace {

// What a screen reader is told a control is. A label is named by the text it shows, so
// this is its description; the edits and the picture are named by it.
const std::map<int, const char*> kAccessibleRoles = {
    {IDC_TITLE, "標題"},      {IDC_QUESTION_TEXT, "問題文"}, {IDC_SCORE, "得点"},
    {IDC_NUMBER, "問題番号"}, {IDC_PICTURE, "絵"},
};

// Shows text from the view: the question text's CR LF line ends as lines.
QString DisplayText(const std::string& bytes) {
  QString text = FromCp932(Cp932(bytes));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// The text controls, in the order that Tab reaches them after the question text.
constexpr int kTextControls[] = {IDC_TITLE, IDC_SCORE, IDC_NUMBER};

// What is said of a choice filled in: its caption and the verdict, then the blank that
// comes next, if any.
QString Verdict(const QString& caption, bool right, int nextBlank) {
  QString said = caption + QLatin1Char(' ') +
                 QString::fromUtf8(right ? ui_words::kSpokenRight : ui_words::kSpokenWrong);
  if (nextBlank != 0) {
    said += QChar(0x3002) + QString::fromUtf8(ui_words::kSpokenBlank) + QLatin1Char(' ') +
            QString::number(nextBlank);
  }
  return said;
}

}  // namespace

FormWidget::FormWidget(QWidget* parent)
    : QWidget(parent), normalFont_(SystemFont(kFormFontPoints)), units_(normalFont_, 1.0) {
  setFont(normalFont_);
  setLocale(QLocale(QLocale::Japanese, QLocale::Japan));  // the screen reader's voice
  setAutoFillBackground(true);
  announcer_ = new Announcer(this);
  picture_ = new PictureElement(this);
  picture_->SetCellActions([this](int cell) { PlayCell(cell); },
                           [this](int cell) { ChooseCell(cell); });
  CreateControls();
  controls_.at(IDC_PLAY)->setAccessibleDescription(PlayKeyDescription());
  // After the view has played it (connected first), the learner hears that it plays.
  connect(qobject_cast<QPushButton*>(controls_.at(IDC_PLAY)), &QPushButton::clicked, this, [this] {
    if (view_ != nullptr && view_->m_bSoundOpen) {
      announcer_->Say(QString::fromUtf8(ui_words::kSpokenPlaying));
    }
  });
  MakeTextControlsReachable();
  PlaceControls();
}

void FormWidget::SetZoom(int percent) {
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  QFont font = normalFont_;
  font.setPointSizeF(normalFont_.pointSizeF() * Scale());
  setFont(font);
  units_ = FormUnits(normalFont_, Scale());
  PlaceControls();
  update();
}

void FormWidget::PlaceControls() {
  for (const ControlTemplate& t : kFormTemplate) {
    controls_.at(t.id)->setGeometry(units_.Place(t));
  }
  picture_->Place(units_);
  setMinimumSize(FormSize());
}

QSize FormWidget::FormSize() const { return units_.FormSize(); }

void FormWidget::CreateControls() {
  QWidget* previous = nullptr;
  for (const ControlTemplate& t : kFormTemplate) {
    QWidget* control = nullptr;
    switch (t.kind) {
      case ControlKind::kPushButton: {
        const int number = ChoiceButtonNumber(t.id);
        auto* button = number != 0 ? new ChoiceButton(number, this) : new QPushButton(this);
        const int id = t.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
          if (view_ != nullptr) view_->OnCommand(id);
        });
        control = button;
        break;
      }
      case ControlKind::kStaticText: {
        auto* label = new FormLabel(this);
        label->setTextFormat(Qt::PlainText);  // file text is shown as it stands
        control = label;
        break;
      }
      case ControlKind::kMultiLineEdit: {
        auto* edit = new RubyTextEdit(this);
        edit->setReadOnly(true);
        edit->setLineWrapMode(QTextEdit::NoWrap);
        edit->setFrameShape(QFrame::NoFrame);
        control = edit;
        break;
      }
      case ControlKind::kRightAlignedEdit: {
        auto* edit = new FormLineEdit(this);
        edit->setReadOnly(true);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignRight);
        control = edit;
        break;
      }
      case ControlKind::kGreyFrame: {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        control = frame;
        break;
      }
    }
    if (t.kind == ControlKind::kMultiLineEdit || t.kind == ControlKind::kRightAlignedEdit) {
      // Read-only edits stand on the form's own background.
      QPalette palette = control->palette();
      palette.setColor(QPalette::Base, palette.color(QPalette::Window));
      control->setPalette(palette);
    }
    control->setObjectName(QStringLiteral("control%1").arg(t.id));
    // Ctrl + wheel over any control zooms the form (an edit would zoom its own text).
    control->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
      area->viewport()->installEventFilter(this);
    }
    control->setEnabled(t.enabled);
    control->setFocusPolicy(t.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (const auto role = kAccessibleRoles.find(t.id); role != kAccessibleRoles.end()) {
      if (t.kind == ControlKind::kStaticText) {
        control->setAccessibleDescription(QString::fromUtf8(role->second));
      } else {
        control->setAccessibleName(QString::fromUtf8(role->second));
      }
    }
    if (t.tabStop) {
      if (previous != nullptr) setTabOrder(previous, control);
      previous = control;
    }
    controls_[t.id] = control;
    SetText(t.id, t.text);
    control->setVisible(t.visible);
  }
}

// Every text control takes the focus, so that a screen reader's review reaches it: the
// question text first, then the picture, the choices and buttons, then the title, score
// and number.
// Being read-only, they leave the drill's keys to the form.
void FormWidget::MakeTextControlsReachable() {
  auto* question = qobject_cast<QTextEdit*>(controls_.at(IDC_QUESTION_TEXT));
  question->setTabChangesFocus(true);
  question->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  qobject_cast<QLabel*>(controls_.at(IDC_TITLE))
      ->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  std::vector<QWidget*> order{question, picture_};
  for (const ControlTemplate& t : kFormTemplate) {
    if (t.tabStop) order.push_back(controls_.at(t.id));
  }
  for (int id : kTextControls) order.push_back(controls_.at(id));
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i]->setFocusPolicy(Qt::StrongFocus);
    if (i > 0) setTabOrder(order[i - 1], order[i]);
  }
}

// A text that a control already shows is not set again: the question text would be laid
// out anew for nothing.
void FormWidget::SetText(int id, const std::string& text) {
  if (const auto shown = texts_.find(id); shown != texts_.end() && shown->second == text) return;
  if (id == IDC_SCORE && texts_.count(id) != 0 && texts_[id] != text &&
      texts_[id] != words::kEmptyScore && text != words::kEmptyScore) {
    announcer_->Say(FromCp932(Cp932(text)));  // a question retired, or the set completed
  }
  texts_[id] = text;
  QWidget* control = controls_.at(id);
  const QString shown = DisplayText(ruby::BaseText(text));  // captions show bases alone
  if (auto* ruby = qobject_cast<RubyTextEdit*>(control)) {
    ruby->SetRubyText(text);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    button->setText(shown);
    button->setAccessibleName(shown);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(shown);
    label->setAccessibleName(shown);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setText(shown);
  }
}

void FormWidget::SetGuessedReadings(const ReadingDictionary* dictionary) {
  qobject_cast<RubyTextEdit*>(controls_.at(IDC_QUESTION_TEXT))->SetGuessedReadings(dictionary);
}

void FormWidget::SetShowReadings(bool show) {
  qobject_cast<RubyTextEdit*>(controls_.at(IDC_QUESTION_TEXT))->SetShowReadings(show);
}

std::string FormWidget::GetText(int id) const { return texts_.at(id); }
void FormWidget::Show(int id) { controls_.at(id)->show(); }
void FormWidget::Hide(int id) { controls_.at(id)->hide(); }
bool FormWidget::IsVisible(int id) const { return controls_.at(id)->isVisibleTo(this); }
void FormWidget::SetFocus(int id) { controls_.at(id)->setFocus(Qt::OtherFocusReason); }
void FormWidget::InvalidateErase() { update(); }

void FormWidget::ShrinkFrameToForm() {
  if (shrinkFrame_) shrinkFrame_();
}

// The focus goes to the question text, where a screen reader reads the line at the caret,
// its first. The announcement says the rest: the number, the lines after the first, the
// choices, each after the key that presses it. A focus that the reader has read already is
// not read again: then the announcement says the whole text.
void FormWidget::QuestionShown() {
  auto* question = qobject_cast<RubyTextEdit*>(controls_.at(IDC_QUESTION_TEXT));
  const bool readOnFocus = !question->hasFocus() || questionFocusUnread_;
  question->setFocus(Qt::OtherFocusReason);
  const QString& spoken = question->SpokenText();
  const QString unread = (readOnFocus ? spoken.section(QLatin1Char('\n'), 1) : spoken).simplified();
  QStringList choices;
  for (int k = 1; k <= kChoiceButtons; ++k) {
    const QString caption = qobject_cast<QPushButton*>(controls_.at(ChoiceButtonId(k)))->text();
    if (IsVisible(ChoiceButtonId(k)) && !caption.isEmpty()) {
      choices << ChoiceKeyLabel(k) + QLatin1Char(' ') + caption;
    }
  }
  const QString number = FromCp932(Cp932(texts_.at(IDC_NUMBER))) + QLatin1Char(' ');
  const QString offered = QString::fromUtf8(ui_words::kSpokenChoices) + QLatin1Char(' ') +
                          choices.join(QStringLiteral("、"));
  constexpr auto kQuestion = Announcer::Topic::kQuestion;
  announcer_->Withdraw(kQuestion);  // a question shown before it in this turn is gone
  if (unread.isEmpty()) {
    announcer_->Say(number + offered, kQuestion);
  } else {
    announcer_->Say(number + unread, kQuestion);
    announcer_->Say(offered, kQuestion);
  }
  announcer_->Say(MediaPhrase(picture_->Shown(), IsVisible(IDC_PLAY)), kQuestion);
}

void FormWidget::BlankFilled(const std::string& caption, bool right, int nextBlank) {
  announcer_->Say(Verdict(DisplayText(ruby::BaseText(caption)), right, nextBlank));
}

void FormWidget::PictureShown(const ShownPicture& picture) { picture_->Present(picture, units_); }

void FormWidget::PlayCell(int cell) {
  const std::optional<std::pair<int, int>> at = GridCellMiddle(picture_->Shown().grid, cell);
  if (view_ != nullptr && at) view_->OnLButtonDown(at->first, at->second);
}

void FormWidget::ChooseCell(int cell) {
  PressShown(IsVisible(IDC_NEXT) ? IDC_NEXT : ChoiceButtonId(cell));
}

void FormWidget::PressShown(int id) {
  if (IsVisible(id)) qobject_cast<QPushButton*>(controls_.at(id))->click();
}

// Outside a paint event the picture waits for the repaint that the view has asked for.
void FormWidget::Draw(const Picture& picture) {
  if (painter_ == nullptr) {
    update();
    return;
  }
  const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                     picture.height, picture.width * 4, QImage::Format_ARGB32);
  painter_->drawImage(units_.PictureRect(image.size()), image);
}

void FormWidget::paintEvent(QPaintEvent*) {
  if (view_ == nullptr) return;
  QPainter painter(this);
  if (zoomPercent_ != kNormalZoom) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter_ = &painter;
  view_->OnPaint();
  painter_ = nullptr;
}

// A key of the choice block presses its button while the button is shown; Enter and Space
// press Next when it is shown; the play key presses 音声再生.
bool FormWidget::PressKey(const QKeyEvent& event) {
  if (IsPlayKey(event)) {
    PressShown(IDC_PLAY);
    return true;
  }
  const int button = ChoiceButtonForKey(event);
  const bool enter =
      event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Space;
  const int id = button != 0 ? ChoiceButtonId(button) : enter ? IDC_NEXT : 0;
  if (id == 0 || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  PressShown(id);
  return true;
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
  if (!PressKey(*event)) QWidget::keyPressEvent(event);
}

// A press reaches the view in the picture's pixels, so that it lands on the same cell of a
// picture grid in every font and at every zoom.
void FormWidget::mousePressEvent(QMouseEvent* event) {
  if (view_ != nullptr && event->button() == Qt::LeftButton) {
    const QPoint at = units_.ViewPixel(event->position());
    view_->OnLButtonDown(at.x(), at.y());
  }
  QWidget::mousePressEvent(event);
}

void FormWidget::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) || !zoomStepper_) {
    QWidget::wheelEvent(event);
    return;
  }
  const int delta = event->angleDelta().y();
  if (delta != 0) zoomStepper_(delta > 0 ? 1 : -1);
  event->accept();
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
  // The question text taken into focus, by a key, a closing menu or the window's return, is
  // read by the screen reader once this turn of the event loop has ended.
  if (event->type() == QEvent::FocusIn && watched == controls_.at(IDC_QUESTION_TEXT)) {
    questionFocusUnread_ = true;
    QTimer::singleShot(0, this, [this] { questionFocusUnread_ = false; });
  }
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      wheelEvent(wheel);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
