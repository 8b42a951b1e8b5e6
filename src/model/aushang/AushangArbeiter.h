#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

// A thread of its own that keeps the pages in step: it checks the files at
// every tick and publishes what changed. It shares
// nothing with the program's state, so the program never waits for it.
class TAushangArbeiter {
 public:
  static constexpr std::chrono::milliseconds Takt{250};

  explicit TAushangArbeiter(std::filesystem::path programmPfad);
  // Ends a run in progress between two competitions and waits for the thread.
  ~TAushangArbeiter();
  TAushangArbeiter(const TAushangArbeiter&) = delete;
  TAushangArbeiter& operator=(const TAushangArbeiter&) = delete;

 private:
  void Arbeiten(std::filesystem::path programmPfad);

  std::mutex mutex_;
  std::condition_variable wecker_;
  std::atomic<bool> ende_ = false;
  std::thread thread_;
};
