// OleInitialize and OleUninitialize. Every successful OleInitialize counts, also the one that finds
// OLE already set up on the thread (S_FALSE): each is balanced by one OleUninitialize, which
// takes back only our share. A failed one (RPC_E_CHANGED_MODE: the thread's apartment is
// multithreaded) took nothing and gives nothing back.
#include "platform/win32/ole.h"

#include <ole2.h>

namespace platform::win32 {

void OleUse::Start() {
  if (started_) return;
  started_ = SUCCEEDED(OleInitialize(nullptr));
}

void OleUse::Stop() {
  if (!started_) return;
  OleUninitialize();
  started_ = false;
}

}  // namespace platform::win32
