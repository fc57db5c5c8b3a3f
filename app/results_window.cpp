#include "app/results_window.h"

#include "app/rate_chart.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "res/qt_system_font.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"

using namespace ui_words;

namespace {

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// The question's lines on one line of the table.
QString OneLine(const std::string& text) {
  return FromCp932(Cp932(text)).trimmed().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QTableWidget* MakeTable(std::vector<RoundAnswer> round, QWidget* parent) {
  std::stable_sort(round.begin(), round.end(), [](const RoundAnswer& a, const RoundAnswer& b) {
    return !a.firstTry && b.firstTry;
  });
  const QStringList columns = Tr(kResultsColumns).split(QLatin1Char('|'));
  auto* table = new QTableWidget(static_cast<int>(round.size()), columns.size(), parent);
  table->setHorizontalHeaderLabels(columns);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < static_cast<int>(round.size()); ++row) {
    const RoundAnswer& answer = round[row];
    QStringList wrong;
    for (const std::string& caption : answer.wrongChoices) wrong << FromCp932(Cp932(caption));
    table->setItem(row, 0, Cell(QString::number(answer.question)));
    table->setItem(row, 1, Cell(OneLine(answer.text)));
    table->setItem(row, 2, Cell(Tr(answer.firstTry ? kFirstTryRight : kFirstTryWrong)));
    table->setItem(row, 3, Cell(wrong.join(Tr(kChoiceSeparator))));
    table->setItem(row, 4, Cell(Tr(kSeconds).arg(answer.seconds, 0, 'f', 1)));
  }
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
  close->setDefault(true);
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
