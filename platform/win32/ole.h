// OLE on the thread that runs the program, for as long as the backend is set up.
#pragma once

namespace platform::win32 {

class OleUse {
 public:
  // OleInitialize on the calling thread. Where the thread's apartment is already another kind
  // (someone set up a multithreaded one) OLE stays off and the program runs without it.
  void Start();
  // OleUninitialize, once for each Start that took OLE: the thread's OLE ends with the last of
  // its users, so a set-up that someone else made first outlives ours.
  void Stop();
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace platform::win32
