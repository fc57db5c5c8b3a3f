#pragma once

#include <QApplication>
#include <QStringList>
#include <memory>

#include "app/main_frame.h"

// The application object: start-up in the framework's order, then the message loop.
class CRendoApp : public QApplication {
  Q_OBJECT

 public:
  CRendoApp(int& argc, char** argv);
  ~CRendoApp() override;

  // Sets up the settings key, makes the main window and carries out the command line;
  // false when the program should end.
  bool InitInstance(const QStringList& arguments, const FrameSeams& seams = {});
  CMainFrame* MainFrame() const { return frame_.get(); }

 private:
  std::unique_ptr<CMainFrame> frame_;
};
