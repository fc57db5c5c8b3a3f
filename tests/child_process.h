#pragma once

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

// A program run as a user runs it: its arguments as raw bytes, in a folder, with its
// environment changed and its output kept.
struct ChildOptions {
  std::filesystem::path folder;
  std::vector<std::string> unset;                        // variables removed
  std::vector<std::pair<std::string, std::string>> set;  // variables set
  rlim_t fileSizeLimit = RLIM_INFINITY;                  // RLIMIT_FSIZE, with SIGXFSZ ignored
  std::optional<mode_t> umask;                           // the shell's, when not told
};

class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& arguments, const ChildOptions& options)
      : out_(::memfd_create("out", MFD_CLOEXEC)), err_(::memfd_create("err", MFD_CLOEXEC)) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string entry = *variable;
      const std::string name = entry.substr(0, entry.find('='));
      bool keep = true;
      for (const std::string& unset : options.unset) keep = keep && name != unset;
      for (const auto& [set, value] : options.set) keep = keep && name != set;
      if (keep) environment.push_back(entry);
    }
    for (const auto& [name, value] : options.set) environment.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // As a shell starts a program: the signals that end it at their defaults.
      for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, SIG_DFL);
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      ::dup2(out_, 1);
      ::dup2(err_, 2);
      if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) ::_exit(127);
      if (options.umask) ::umask(*options.umask);
      if (options.fileSizeLimit != RLIM_INFINITY) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
  }
  ~ChildProcess() {
    if (status_ < 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    ::close(out_);
    ::close(err_);
  }

  pid_t Pid() const { return pid_; }
  // The wait status, once the program has ended.
  int Wait() {
    if (status_ < 0) {
      int status = 0;
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      status_ = status;
    }
    return status_;
  }
  // The exit code, or -1 when it ended by a signal.
  int ExitCode() {
    const int status = Wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Out() { return Read(out_); }
  std::string Err() { return Read(err_); }

 private:
  std::string Read(int fd) {
    Wait();
    std::string text;
    char buffer[4096];
    off_t at = 0;
    for (ssize_t got; (got = ::pread(fd, buffer, sizeof buffer, at)) > 0; at += got) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

  int out_, err_;
  pid_t pid_ = -1;
  int status_ = -1;
};
