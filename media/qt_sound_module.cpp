/*
 * Forwards sound calls to a table of functions from a module loaded at run time. Open creates the
 * module's device on first use; the other methods of the device go to the table only when device_
 * is set, which implies that the table was found.
 */
#include "media/sound_module.h"

#include "media/module_loader.h"
#include "media/qt_module_problem.h"
#include "media/sound_module_entries.h"
#include "res/ui_words.h"
#include "text/cp932.h"
#include "text/qt_cp932.h"

namespace {

struct SoundModule {
  LoadedModule loaded;
  std::string problem;  // UTF-8, empty when the module is loaded
};

// Loaded once, on first use, and kept until the program ends.
const SoundModule& Module() {
  static const SoundModule module = [] {
    SoundModule sound{LoadModule("rendo-sound.so", kSoundEntriesSymbol), {}};
    sound.problem = ModuleProblem(sound.loaded, ui_words::kSoundModule).toStdString();
    return sound;
  }();
  return module;
}

const RendoSoundEntries* Entries() { return EntriesOf<RendoSoundEntries>(Module().loaded); }

}  // namespace

ModuleSoundDevice::ModuleSoundDevice(MessageBox& messageBox) : messageBox_(messageBox) {}

ModuleSoundDevice::~ModuleSoundDevice() {
  if (device_ != nullptr) Entries()->destroy(device_);
}

int ModuleSoundDevice::Open(const std::string& name) {
  if (device_ == nullptr) {
    if (Entries() == nullptr) {
      // Shared by all ModuleSoundDevice objects, so the box is shown for the first failure alone,
      // while each device still stores the text for its own ErrorText.
      static bool told = false;
      loadError_ = ToCp932(QString::fromStdString(Module().problem));
      if (!told) messageBox_.Show(loadError_);
      told = true;
      return kNoDevice;
    }
    device_ = Entries()->create();
  }
  return Entries()->open(device_, name.data(), name.size());
}

// With no device, playing is an error, but closing succeeds because there is nothing to close.
int ModuleSoundDevice::Play() { return device_ ? Entries()->play(device_) : kCannotPlay; }
int ModuleSoundDevice::Close() { return device_ ? Entries()->close(device_) : kNone; }

std::string ModuleSoundDevice::ErrorText(int error) {
  if (device_ != nullptr) return Entries()->error_text(device_, error);
  return std::string(cp932::Prefix(loadError_, kErrorTextBytes));
}

std::optional<bool> SoundDecodes(std::string_view bytes) {
  // Here nullopt means that the module could not be asked, which is not the same as false.
  if (Entries() == nullptr) return std::nullopt;
  return Entries()->decodes(bytes.data(), bytes.size());
}

std::string SoundModuleProblem() { return Module().problem; }
