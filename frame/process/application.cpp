// The one application record of the process.
#include "frame/process/application.h"

#include "frame/process/value_host.h"
#include "frame/values/memory.h"

namespace frame {
namespace {
Application& Record() {
  static Application record;
  return record;
}
}  // namespace

Application& App() { return Record(); }

void NewApplication() {
  Record() = Application{};
  InstallFrameValueHost();
  SetConstantBlock(nullptr, 0);
}

}  // namespace frame
