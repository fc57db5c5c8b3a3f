#pragma once

#include <QDialog>
#include <vector>

#include "history/answer_recorder.h"
#include "history/set_history.h"

class QPushButton;
class QTableWidget;

// 結果: every question of the drill just completed with its first-try result, the wrong
// choices picked and the time taken, the missed ones first; the set's first-try rate of
// each of the last days; and the button that drills the missed questions again.
class ResultsWindow : public QDialog {
  Q_OBJECT

 public:
  ResultsWindow(const std::vector<RoundAnswer>& round, const std::vector<DayRate>& rates,
                QWidget* parent);

  QTableWidget* Table() const { return table_; }
  QPushButton* DrillMissedButton() const { return drillMissed_; }
  QWidget* Chart() const { return chart_; }

 signals:
  void DrillMissedAsked();

 private:
  QTableWidget* table_ = nullptr;
  QPushButton* drillMissed_ = nullptr;
  QWidget* chart_ = nullptr;
};
