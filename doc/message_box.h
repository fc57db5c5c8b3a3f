#pragma once

#include <string>

// The modal message box: caption "rendo", exclamation icon, OK. Texts are CP932 bytes.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(const std::string& text) = 0;
  // A text that CP932 cannot hold, in UTF-8.
  virtual void ShowUtf8(const std::string& text) = 0;
};

// For readers that report by other means: shows nothing.
class SilentMessageBox : public MessageBox {
 public:
  void Show(const std::string&) override {}
  void ShowUtf8(const std::string&) override {}
};
