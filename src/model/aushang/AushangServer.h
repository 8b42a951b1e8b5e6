#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "model/aushang/HttpAnfrage.h"

class TSeitenSpeicher;

// What one peer may cost the program. Whatever arrives from the network is
// hostile until checked, so every resource a connection holds has a bound.
struct TAushangGrenzen {
  THttpGrenzen Http;
  // Open connections at once; beyond, a new one gets a short 503 and is
  // closed. 0: half the descriptor limit, at most 4,096, so a save always
  // finds a descriptor.
  size_t Verbindungen = 0;
  int LeerlaufMs = 15000;  // a kept-alive connection without a request
  int KopfMs = 10000;      // from a request's first byte to the end of its header
  int SchreibMs = 30000;   // an answer the client does not take
  int NachlaufMs = 1000;   // reading what a closed client still sends, so the answer is not reset
  // Answer bytes waiting for one client before its further requests wait.
  size_t AusgabeMax = 256 * 1024;
  int Threads = 2;
};

// The live-results server: GET and HEAD of the pages' folder, on threads of
// its own with epoll. It touches nothing but that folder and its sockets;
// the program never waits for it.
class TAushangServer {
 public:
  TAushangServer(std::filesystem::path ordner, TAushangGrenzen grenzen = {});
  // Closes every connection and ends the threads; quick, whatever the clients do.
  ~TAushangServer();
  TAushangServer(const TAushangServer&) = delete;
  TAushangServer& operator=(const TAushangServer&) = delete;

  // Listens on 127.0.0.1 or on every address; port 0 takes a free one.
  // Returns the port, 0 when it cannot be had.
  uint16_t Starten(uint16_t port, bool nurLokal);
  size_t Verbindungsgrenze() const { return grenze_; }
  // Connections open now.
  size_t Offen() const { return offen_.load(); }

  struct TSchleife;

 private:
  std::filesystem::path ordner_;
  std::unique_ptr<TSeitenSpeicher> speicher_;
  TAushangGrenzen grenzen_;
  size_t grenze_;
  int lauscher_ = -1;
  std::atomic<size_t> offen_ = 0;
  std::vector<std::unique_ptr<TSchleife>> schleifen_;
  std::vector<std::thread> threads_;
};
