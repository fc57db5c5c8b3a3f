#pragma once

#include <gtest/gtest.h>

#include <string>

#include "doc/rendo_doc.h"
#include "view/form.h"
#include "view/rendo_view.h"
#include "view_fakes.h"

// A test of the view over fakes, with its document.
class FakeViewTest : public testing::Test {
 protected:
  FakeViewWorld world;
  CRendoDoc doc{world.box};
  CRendoView view{doc, world.services};
};

// A set loaded into a document, as the open sequence does it, and the view updated.
inline void OpenSet(CRendoDoc& doc, CRendoView& view, const std::string& file) {
  Archive archive = Archive::ForLoading(file);
  doc.Serialize(archive);
  view.OnInitialUpdate();
}

inline std::string SetFile(const std::string& body, const std::string& prefix = "P") {
  return "<<## Top ##>>\nTitle\n" + prefix + "\n" + body;
}

// Presses the button that shows caption.
inline void Press(FakeForm& form, CRendoView& view, const std::string& caption) {
  for (int k = 1; k <= kChoiceButtons; ++k) {
    if (form.IsVisible(ChoiceButtonId(k)) && form.GetText(ChoiceButtonId(k)) == caption) {
      view.OnCommand(ChoiceButtonId(k));
      return;
    }
  }
  ADD_FAILURE() << "no button shows " << caption;
}
