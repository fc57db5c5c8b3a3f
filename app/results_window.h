#pragma once

#include <QDialog>
#include <vector>

#include "history/answer_recorder.h"
#include "history/set_history.h"

class QKeyEvent;
class QPushButton;
class QTableWidget;

// 結果: every question of the drill just completed with its first-try result, the wrong
// choices picked and the time taken, the missed ones first; the set's first-try rate of
// each of the last days; and the button that drills the missed questions again. By keys:
// the arrows walk the table, Tab goes on to the chart and the buttons.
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTableWidget* table_ = nullptr;
  QPushButton* drillMissed_ = nullptr;
  QWidget* chart_ = nullptr;
};
