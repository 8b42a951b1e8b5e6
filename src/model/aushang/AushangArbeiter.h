#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// A thread of its own that keeps the pages in step: it checks the files at
// every tick and publishes what changed. It shares
// nothing with the program's state, so the program never waits for it.
class TAushangArbeiter {
 public:
  static constexpr std::chrono::milliseconds Takt{250};

  // Called on the worker's thread whenever the outcome of a run changes: the
  // platform's text (UTF-8) of the first write that failed, empty once every
  // page is written again. A failed page is tried again at the next tick.
  using TStoerungMelder = std::function<void(const std::string& stoerung)>;

  explicit TAushangArbeiter(std::filesystem::path programmPfad, TStoerungMelder stoerungGeaendert = {});
  // Ends a run in progress between two competitions and waits for the thread.
  ~TAushangArbeiter();
  TAushangArbeiter(const TAushangArbeiter&) = delete;
  TAushangArbeiter& operator=(const TAushangArbeiter&) = delete;

 private:
  void Arbeiten(std::filesystem::path programmPfad);

  std::mutex mutex_;
  std::condition_variable wecker_;
  std::atomic<bool> ende_ = false;
  TStoerungMelder stoerungGeaendert_;
  std::thread thread_;  // last: it starts once everything above exists
};
