// A question's text, choices line and answer line from the input (its first three lines),
// then the rest as a run of presses on the fake form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../tests/view_fakes.h"
#include "view/drill_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string lines[3];
  for (std::string& line : lines) {
    const std::size_t end = input.find('\n');
    line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  FakeViewWorld world;
  world.random.sequence = {0, 12345, 32767, 777};
  world.media.files["P_01.wav"] = "RIFF";
  CRendoDoc doc(world.box);
  CRendoView view(doc, world.services);
  const std::string file = "<<## Top ##>>\nT\nP\n" + lines[0] + "\n#" + lines[1] + "\n" + lines[2];
  Archive archive = Archive::ForLoading(file);
  doc.Serialize(archive);
  view.OnInitialUpdate();
  for (unsigned char press : input) {
    const int choice = press % 20;
    if (choice < kChoiceButtons) {
      view.OnCommand(ChoiceButtonId(choice + 1));
    } else if (choice == 16) {
      view.OnCommand(IDC_NEXT);
    } else if (choice == 17) {
      view.OnCommand(IDC_PLAY);
    } else {
      view.OnLButtonDown(465 + press, 175 + press);
    }
    if (g_nBlank < 0 || g_nBlank >= kBlankTableSize) __builtin_trap();
  }
  return 0;
}
