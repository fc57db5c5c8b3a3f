/*
 * Finds the sound module, checks it, loads it with dlopen and forwards sound calls to it. Module()
 * does this once for the process and keeps either the entry points or a UTF-8 problem text;
 * ModuleSoundDevice, SoundDecodes and SoundModuleProblem read that one result, so whichever needs
 * it first triggers the load. A device object is made only at the first Open that finds a module,
 * and Play and Close before that answer without one.
 */
#include "media/sound_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "media/elf_image.h"
#include "media/module_paths.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"

namespace {

namespace fs = std::filesystem;

using CreateDevice = SoundDevice* (*)();
using Decodes = bool (*)(const char*, std::size_t);
using Version = const char* (*)();

struct SoundModule {
  CreateDevice createDevice = nullptr;
  Decodes decodes = nullptr;
  std::string problem;  // UTF-8, empty when the module is loaded
};

QString Problem(const QString& module, const QString& reason) {
  return Tr(ui_words::kSoundModuleUnusable).arg(module, reason);
}

// Why the file is no module of ours to load, or an empty text when it is.
QString CheckModuleFile(const fs::path& path) {
  // O_NONBLOCK keeps the open from hanging on a FIFO, and O_NOCTTY keeps a terminal from becoming
  // the controlling one; both are refused below as not regular files.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    return errno == ENOENT ? Tr(ui_words::kSoundModuleMissing)
                           : QString::fromLocal8Bit(std::strerror(errno));
  }
  struct stat info {};
  std::string head(64 << 10, '\0');
  // Stays -1 when fstat fails or the file is not regular, so those cases and a failed read share
  // one answer below.
  ssize_t got = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    got = ::pread(fd, head.data(), head.size(), 0);
  ::close(fd);
  if (got < 0) return Tr(ui_words::kSoundModuleNotLibrary);
  // A file shorter than 64 KiB must not be judged with the buffer's trailing zeros.
  head.resize(static_cast<std::size_t>(got));
  switch (CheckElfImage(head, static_cast<std::uint64_t>(info.st_size))) {
    case ElfImage::kWhole:
      return {};
    case ElfImage::kTruncated:
      return Tr(ui_words::kSoundModuleTruncated);
    case ElfImage::kNotSharedObject:
      break;
  }
  return Tr(ui_words::kSoundModuleNotLibrary);
}

// A handle that is kept when the module is good; the module's constructors have run.
QString LoadModule(const fs::path& path, SoundModule& module) {
  // Must precede dlopen, which maps the file and runs its constructors before any symbol can be
  // looked up.
  if (QString reason = CheckModuleFile(path); !reason.isEmpty()) return reason;
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return QString::fromLocal8Bit(::dlerror());
  const auto version = reinterpret_cast<Version>(::dlsym(handle, "rendo_sound_module_version"));
  module.createDevice =
      reinterpret_cast<CreateDevice>(::dlsym(handle, "rendo_create_sound_device"));
  module.decodes = reinterpret_cast<Decodes>(::dlsym(handle, "rendo_sound_decodes"));
  QString reason;
  if (version == nullptr || module.createDevice == nullptr || module.decodes == nullptr) {
    reason = Tr(ui_words::kSoundModuleNoEntry);
  } else if (std::strcmp(version(), RENDO_VERSION) != 0) {
    reason = Tr(ui_words::kSoundModuleVersion)
                 .arg(QString::fromUtf8(version()), QStringLiteral(RENDO_VERSION));
  }
  // The pointers lead into the library, so they are cleared before it is unloaded; Open and
  // SoundDecodes take a null pointer to mean no module.
  if (!reason.isEmpty()) {
    module.createDevice = nullptr;
    module.decodes = nullptr;
    ::dlclose(handle);
  }
  return reason;
}

// Loaded once, on first use, and kept until the program ends. The first candidate that is
// there is the one used or refused.
const SoundModule& Module() {
  static const SoundModule module = [] {
    SoundModule loaded;
    const std::vector<fs::path> candidates =
        ModulePaths(RENDO_SOUND_MODULE, RENDO_SOUND_MODULE_INSTALLED, RENDO_MODULES_PREFIXED);
    if (candidates.empty()) {
      loaded.problem =
          Problem(QStringLiteral(RENDO_SOUND_MODULE), Tr(ui_words::kSoundModuleNowhere))
              .toStdString();
      return loaded;
    }
    const fs::path* chosen = &candidates.back();  // where it belongs when it is nowhere
    for (const fs::path& path : candidates) {
      std::error_code error;
      // The error_code overload reports failure without throwing; a path that cannot be examined
      // counts as absent.
      if (fs::exists(path, error)) {
        chosen = &path;
        break;
      }
    }
    const QString reason = LoadModule(*chosen, loaded);
    if (!reason.isEmpty()) {
      loaded.problem = Problem(QString::fromStdString(chosen->string()), reason).toStdString();
    }
    return loaded;
  }();
  return module;
}

}  // namespace

ModuleSoundDevice::ModuleSoundDevice(MessageBox& messageBox) : messageBox_(messageBox) {}
ModuleSoundDevice::~ModuleSoundDevice() = default;

int ModuleSoundDevice::Open(const std::string& name) {
  if (!device_) {
    const SoundModule& module = Module();
    if (module.createDevice == nullptr) {
      // Static, so the message is shown once for the process, not once per device object;
      // loadError_ is still set on each failed load for ErrorText.
      static bool told = false;
      loadError_ = ToCp932(QString::fromStdString(module.problem));
      if (!told) messageBox_.Show(loadError_);
      told = true;
      return kNoDevice;
    }
    device_.reset(module.createDevice());
  }
  return device_->Open(name);
}

int ModuleSoundDevice::Play() { return device_ ? device_->Play() : kCannotPlay; }
int ModuleSoundDevice::Close() { return device_ ? device_->Close() : kNone; }

// Without a device the error number is ignored and the load problem is given, cut to 128 bytes;
// the message box gets it whole.
std::string ModuleSoundDevice::ErrorText(int error) {
  return device_ ? device_->ErrorText(error) : loadError_.substr(0, 128);
}

// An empty result means there was no decoder to ask, which differs from false, the module's
// verdict on the bytes.
std::optional<bool> SoundDecodes(std::string_view bytes) {
  const SoundModule& module = Module();
  if (module.decodes == nullptr) return std::nullopt;
  return module.decodes(bytes.data(), bytes.size());
}

std::string SoundModuleProblem() { return Module().problem; }
