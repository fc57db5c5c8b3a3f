#include "print/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>  // renameat2
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The file in flight, for the signal handler: only what it may read without a lock.
volatile sig_atomic_t g_inFlight = 0;
int g_folder = -1;
char g_name[NAME_MAX + 1];
struct sigaction g_previous[3];

void RemoveInFlight(int signal) {
  if (g_inFlight != 0) ::unlinkat(g_folder, g_name, 0);
  ::signal(signal, SIG_DFL);
  ::raise(signal);  // delivered once the handler returns, with the default action
}

// Blocks the signals for a step that makes or moves the file, so that none comes between
// the step and the record of it.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

// Handlers only where the signal would end the program anyway: one that is ignored, or
// handled by someone else, stays so.
void TakeSignals(int folder, const std::string& name) {
  g_folder = folder;
  std::memcpy(g_name, name.c_str(), name.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_inFlight = 1;
  struct sigaction removing {};
  removing.sa_handler = RemoveInFlight;
  sigemptyset(&removing.sa_mask);
  for (int i = 0; i < 3; ++i) {
    ::sigaction(kSignals[i], nullptr, &g_previous[i]);
    if (g_previous[i].sa_handler == SIG_DFL) ::sigaction(kSignals[i], &removing, nullptr);
  }
}

void ReleaseSignals() {
  g_inFlight = 0;
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
}

std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    for (unsigned char& byte : random) byte = static_cast<unsigned char>(std::rand());
  }
  std::string suffix;
  for (unsigned char byte : random) suffix += kLetters[byte % (sizeof kLetters - 1)];
  return suffix;
}

}  // namespace

OutputFile::~OutputFile() { Discard(); }

bool OutputFile::Open(const std::filesystem::path& target) {
  Discard();
  error_ = 0;
  const std::filesystem::path parent = target.parent_path();
  folder_ = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return Fail(errno);
  target_ = target.filename().string();
  // ".NAME.XXXXXX", shortened where the name is as long as a name can be.
  const std::string stem = "." + target_.substr(0, NAME_MAX - 8);
  SignalsHeld held;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name_ = stem + "." + RandomSuffix();
    // Readable as the user's other files are: 0666 less the umask.
    fd_ =
        ::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ >= 0) {
      TakeSignals(folder_, name_);
      buffer_.reserve(kBufferBytes);
      return true;
    }
    if (errno != EEXIST) break;
  }
  const int error = errno;
  name_.clear();
  return Fail(error);
}

bool OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0 || error_ != 0) return false;
  if (buffer_.size() + bytes.size() > kBufferBytes && !Flush()) return false;
  buffer_.append(bytes);
  return true;
}

bool OutputFile::Flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  buffer_.clear();
  return true;
}

bool OutputFile::Commit(bool replace) {
  if (fd_ < 0 || error_ != 0) return false;
  if (!Flush()) return false;
  if (::fsync(fd_) != 0) return Fail(errno);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) return Fail(errno);
  {
    SignalsHeld held;
    const int moved = ::renameat2(folder_, name_.c_str(), folder_, target_.c_str(),
                                  replace ? 0 : RENAME_NOREPLACE);
    if (moved != 0) return Fail(errno);
    name_.clear();
    ReleaseSignals();
  }
  const int synced = ::fsync(folder_);
  const int error = errno;
  ::close(folder_);
  folder_ = -1;
  return synced == 0 || Fail(error);
}

bool OutputFile::Fail(int error) {
  if (error_ == 0) error_ = error;
  Discard();
  return false;
}

void OutputFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!name_.empty()) {
    SignalsHeld held;
    ::unlinkat(folder_, name_.c_str(), 0);
    name_.clear();
    ReleaseSignals();
  }
  if (folder_ >= 0) ::close(folder_);
  folder_ = -1;
  buffer_.clear();
}
