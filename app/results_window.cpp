#include "app/results_window.h"

#include "app/rate_chart.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "res/qt_system_font.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "text/ruby.h"
#include "view/screen_reader_question.h"

using namespace ui_words;

namespace {

// A cell as shown and, where the eye and the ear differ, as a screen reader says it.
QTableWidgetItem* Cell(const QString& shown, const QString& said = {}) {
  auto* item = new QTableWidgetItem(shown);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (!said.isEmpty()) item->setData(Qt::AccessibleTextRole, said);
  return item;
}

QString FromBytes(const std::string& text) { return FromCp932(Cp932(text)); }

// The question's lines on one line of the table, the bases in place of the reading marks
// as the drill shows them; a tooltip gives the readings.
QTableWidgetItem* QuestionCell(const std::string& text) {
  const std::string bases = ruby::BaseText(text);
  const QString shown =
      FromBytes(bases).trimmed().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  const QString said = FromBytes(ScreenReaderQuestion(text)).simplified();
  QTableWidgetItem* item = Cell(shown, said);
  if (bases != text) item->setToolTip(said);
  return item;
}

QTableWidget* MakeTable(std::vector<RoundAnswer> round, QWidget* parent) {
  std::stable_sort(round.begin(), round.end(), [](const RoundAnswer& a, const RoundAnswer& b) {
    return !a.firstTry && b.firstTry;
  });
  const QStringList columns = Tr(kResultsColumns).split(QLatin1Char('|'));
  auto* table = new QTableWidget(static_cast<int>(round.size()), columns.size(), parent);
  table->setAccessibleName(Tr(kResultsTableName));
  table->setHorizontalHeaderLabels(columns);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A row is one question: the arrow keys walk the rows and cells, Tab goes on to the buttons.
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);
  for (int row = 0; row < static_cast<int>(round.size()); ++row) {
    const RoundAnswer& answer = round[row];
    QStringList wrong;  // as the choice buttons showed them
    for (const std::string& caption : answer.wrongChoices) {
      wrong << FromBytes(ruby::BaseText(caption));
    }
    table->setItem(row, 0, Cell(QString::number(answer.question)));
    table->setItem(row, 1, QuestionCell(answer.text));
    table->setItem(row, 2,
                   Cell(Tr(answer.firstTry ? kFirstTryRight : kFirstTryWrong),
                        Tr(answer.firstTry ? kFirstTryRightSaid : kFirstTryWrongSaid)));
    table->setItem(row, 3, Cell(wrong.join(Tr(kChoiceSeparator))));
    table->setItem(row, 4, Cell(Tr(kSeconds).arg(answer.seconds, 0, 'f', 1)));
  }
  // No cell is current until the first arrow key, which lands on the first row: a current
  // cell that the focus set without selecting it would make the first Down go to the second.
  table->setCurrentIndex(QModelIndex());
  table->resizeColumnsToContents();
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  return table;
}

}  // namespace

ResultsWindow::ResultsWindow(const std::vector<RoundAnswer>& round,
                             const std::vector<DayRate>& rates, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(Tr(kResultsTitle));
  setFont(SystemFont(9));
  table_ = MakeTable(round, this);
  chart_ = MakeRateChart(rates, Tr(kRateChartTitle), this);
  drillMissed_ = new QPushButton(Tr(kDrillMissed), this);
  drillMissed_->setEnabled(
      std::any_of(round.begin(), round.end(), [](const RoundAnswer& a) { return !a.firstTry; }));
  auto* close = new QPushButton(Tr(kClose), this);
  // No button is the default: Return presses only the one that has the focus.
  for (QPushButton* button : {drillMissed_, close}) button->setAutoDefault(false);
  connect(drillMissed_, &QPushButton::clicked, this, &ResultsWindow::DrillMissedAsked);
  connect(close, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(drillMissed_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addWidget(chart_);
  layout->addLayout(buttons);
  resize(640, 560);
}

// Return presses the button that has the focus; anywhere else it does nothing, rather
// than press a button unseen.
void ResultsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QDialog::keyPressEvent(event);
    return;
  }
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
  event->accept();
}
