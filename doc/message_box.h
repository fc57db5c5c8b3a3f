#pragma once

#include <string>

// The modal message box: caption "rendo", exclamation icon, OK. Texts are CP932 bytes.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(const std::string& text) = 0;
};
