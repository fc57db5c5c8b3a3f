#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

// A FIFO that no writer ever opens. Should the code under test block on it, a watchdog
// opens it after a few seconds, which releases the blocked open or read, and records
// that it had to: the test then fails instead of hanging.
class WatchedFifo {
 public:
  explicit WatchedFifo(std::filesystem::path path) : path_(std::move(path)) {
    ::mkfifo(path_.c_str(), 0600);
    watchdog_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      if (done_.wait_for(lock, std::chrono::seconds(5), [this] { return finished_; })) return;
      blocked_ = true;
      // Read-write opens never wait; closing at once gives a blocked reader its end.
      const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
  }
  ~WatchedFifo() { Finish(); }

  const std::filesystem::path& path() const { return path_; }
  // Ends the watch; whether the code under test had blocked.
  bool Blocked() {
    Finish();
    return blocked_;
  }

 private:
  void Finish() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    if (watchdog_.joinable()) watchdog_.join();
  }

  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool blocked_ = false;
  std::thread watchdog_;
};
