// RunMessageLoop and the frame's idle work.
#include "frame/process/message_loop.h"

#include "frame/process/application.h"
#include "frame/windows/window_table.h"
#include "platform/platform.h"

namespace frame {
namespace {

class Loop : public platform::LoopClient {
 public:
  bool IdleArmed() override { return App().idle_armed; }

  void RunIdle() override {
    Application& app = App();
    // The frame keeps nothing that needs tidying while the queue is empty, so the first pass
    // reports that nothing is left.
    const bool more = IdleWork(app.idle_count++);
    if (!more) app.idle_armed = false;
  }

  // Every dispatched event re-arms idle work, except painting, the caret's blink and a mouse
  // move to the point of the previous one.
  void Dispatched(platform::EventKind kind) override {
    if (kind != platform::EventKind::kOther) return;
    Application& app = App();
    app.idle_armed = true;
    app.idle_count = 0;
  }

 private:
  static bool IdleWork(int /*count*/) { return false; }
};

}  // namespace

void RunMessageLoop() {
  Application& app = App();
  app.loop_entered = true;
  if (!AnyWindowLoaded()) return;
  app.idle_armed = true;
  app.idle_count = 0;
  Loop loop;
  platform::Current().RunLoop(loop);
}

}  // namespace frame
