/*
 * Runs TAushang on its own thread: each pass calls Aktualisieren, reports the failure text only
 * when it differs from the last one, then waits one tick or until the destructor sets ende_ and
 * wakes it.
 */
#include "model/aushang/AushangArbeiter.h"

#include "model/aushang/Aushang.h"
#include "model/aushang/Nachrang.h"

TAushangArbeiter::TAushangArbeiter(std::filesystem::path programmPfad, TStoerungMelder stoerungGeaendert)
    : stoerungGeaendert_(std::move(stoerungGeaendert)), thread_([this, pfad = std::move(programmPfad)] { Arbeiten(pfad); }) {}

TAushangArbeiter::~TAushangArbeiter() {
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    ende_ = true;
  }
  wecker_.notify_one();
  thread_.join();
}

void TAushangArbeiter::Arbeiten(std::filesystem::path programmPfad) {
  NachrangigLaufen();
  TAushang aushang(std::move(programmPfad), &ende_);
  std::string stoerung;
  std::unique_lock<std::mutex> sperre(mutex_);
  while (!ende_) {
    sperre.unlock();
    TAushang::TErgebnis ergebnis = aushang.Aktualisieren();
    // Empty is a state too, so the first full success after a failure reports the empty text once.
    if (ergebnis.Fehler != stoerung) {
      stoerung = ergebnis.Fehler;
      if (stoerungGeaendert_) stoerungGeaendert_(stoerung);
    }
    sperre.lock();
    wecker_.wait_for(sperre, Takt, [this] { return ende_.load(); });
  }
}
