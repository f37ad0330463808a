// Idle work for the run loop's tests: it disarms itself after `passes` passes and, as the frame
// does, re-arms on every event of the kind that counts; it keeps the kinds of what was dispatched.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace conformance {

class CountingClient : public platform::LoopClient {
 public:
  explicit CountingClient(int passes) : passes_(passes) {}
  bool IdleArmed() override { return armed_; }
  void RunIdle() override {
    ++idle_runs;
    if (++done_ >= passes_) {
      armed_ = false;
      if (on_disarm) on_disarm();
    }
  }
  void Dispatched(platform::EventKind kind) override {
    kinds.push_back(kind);
    if (kind == platform::EventKind::kOther) {
      armed_ = true;
      done_ = 0;
    }
  }
  int Count(platform::EventKind kind) const {
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
  }

  int idle_runs = 0;
  std::vector<platform::EventKind> kinds;
  // Runs as the idle work disarms itself.
  std::function<void()> on_disarm;

 private:
  int passes_;
  bool armed_ = true;
  int done_ = 0;
};

}  // namespace conformance
