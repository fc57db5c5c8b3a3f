#pragma once

#include <string>
#include <vector>

#include "doc/message_box.h"

// Records what would have been shown instead of waiting on a modal box.
class RecordingMessageBox : public MessageBox {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  void ShowUtf8(const std::string& text) override { shownUtf8.push_back(text); }
  std::vector<std::string> shown;
  std::vector<std::string> shownUtf8;
};
