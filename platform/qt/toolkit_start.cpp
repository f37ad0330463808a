// The toolkit reports a display it cannot open with warnings and then a fatal message, after which
// it aborts; the window-system libraries may write to standard error themselves. All of it is held
// back during the start: on success it goes out as usual, on the fatal message the process ends
// with one line of our own instead. Later, a display connection that breaks is reported by the
// toolkit with a warning, from each of its threads that notices, before it calls exit(): the
// first such warning goes out and ends the process at once.
#include "platform/qt/toolkit_start.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/process.h"

namespace platform::qt {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// What is held back while the toolkit starts.
struct Start {
  std::string program_name = "bmi";
  QtMessageHandler previous_handler = nullptr;
  std::vector<HeldMessage> messages;
  // Standard error while it goes to `captured` instead.
  int saved_stderr = -1;
  std::FILE* captured = nullptr;
};

Start& Current() {
  static Start start;
  return start;
}

void CaptureStandardError(Start& start) {
  std::fflush(stderr);
  start.captured = std::tmpfile();
  if (start.captured == nullptr) return;
  start.saved_stderr = dup(STDERR_FILENO);
  if (start.saved_stderr < 0 || dup2(fileno(start.captured), STDERR_FILENO) < 0) {
    std::fclose(start.captured);
    start.captured = nullptr;
  }
}

// Standard error back in place; what was written meanwhile.
std::string ReleaseStandardError(Start& start) {
  if (start.captured == nullptr) return std::string();
  std::fflush(stderr);
  dup2(start.saved_stderr, STDERR_FILENO);
  close(start.saved_stderr);
  std::string written;
  std::rewind(start.captured);
  char buffer[512];
  std::size_t length;
  while ((length = std::fread(buffer, 1, sizeof buffer, start.captured)) > 0)
    written.append(buffer, length);
  std::fclose(start.captured);
  start.captured = nullptr;
  return written;
}

bool Unset(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr || *value == '\0';
}

std::string FirstLine(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \n");
  if (start == std::string::npos) return std::string();
  return text.substr(start, text.find('\n', start) - start);
}

// What kept the toolkit from starting: the window-system library's own words, else the toolkit's
// first warning, else its fatal message.
std::string CauseOf(const Start& start, const std::string& written, const QString& fatal) {
  if (Unset("QT_QPA_PLATFORM") && Unset("DISPLAY") && Unset("WAYLAND_DISPLAY"))
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  if (std::string line = FirstLine(written); !line.empty()) return line;
  for (const HeldMessage& held : start.messages)
    if (held.type == QtWarningMsg || held.type == QtCriticalMsg)
      if (std::string line = FirstLine(held.text.toStdString()); !line.empty()) return line;
  return FirstLine(fatal.toStdString());
}

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Start& start = Current();
  if (type != QtFatalMsg) {
    start.messages.push_back({type, QByteArray(context.category), text});
    return;
  }
  const std::string written = ReleaseStandardError(start);
  const std::string line = start.program_name + ": cannot open a display to show the window on (" +
                           CauseOf(start, written, text) + ")\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(nullptr);
  _exit(1);
}

// "The X11 connection broke (error 1). Did the X11 server die?", "The Wayland connection broke.
// Did the Wayland compositor die?"
bool SaysTheDisplayIsGone(QtMsgType type, const QString& text) {
  return type == QtWarningMsg && text.contains(QLatin1String("connection broke"));
}

void WhileRunning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!SaysTheDisplayIsGone(type, text)) {
    if (QtMessageHandler handler = Current().previous_handler) {
      handler(type, context, text);
    } else {
      std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
    }
    return;
  }
  static std::atomic_flag reported = ATOMIC_FLAG_INIT;
  if (reported.test_and_set()) {
    for (;;) pause();  // another thread is ending the process
  }
  const std::string line = Current().program_name + ": " + text.trimmed().toStdString() + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(nullptr);
  _exit(1);
}

}  // namespace

std::unique_ptr<Application> StartApplication(int& argc, char** argv) {
  KeepAbsoluteSearchPath();
  Start& start = Current();
  if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0') {
    start.program_name = argv[0];
    start.program_name.erase(0, start.program_name.rfind('/') + 1);
  }
  CaptureStandardError(start);
  // The handler there was before ours (a second start in the same process finds ours).
  const QtMessageHandler before = qInstallMessageHandler(&WhileStarting);
  if (before != &WhileRunning) start.previous_handler = before;
  auto app = std::make_unique<Application>(argc, argv);
  qInstallMessageHandler(&WhileRunning);
  const std::string written = ReleaseStandardError(start);
  std::fputs(written.c_str(), stderr);
  for (const HeldMessage& held : start.messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
    qt_message_output(held.type, context, held.text);
  }
  start.messages.clear();
  return app;
}

}  // namespace platform::qt
