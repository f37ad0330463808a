// The one application record of the process.
#include "frame/process/application.h"

namespace frame {
namespace {
Application& Record() {
  static Application record;
  return record;
}
}  // namespace

Application& App() { return Record(); }

void NewApplication() { Record() = Application{}; }

}  // namespace frame
