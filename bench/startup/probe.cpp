// Watches one program start on an X display from outside: the time from its exec to the map of its
// first top-level window and to the first grab of that window that shows the settled picture, and
// the process's peak resident memory and processor time. Prints "map_ms paint_ms peak_rss_kb
// cpu_ms" on one line.
//
//   startup_probe [--cpu N[,N...]] [--settle MS] [--picture FILE.ppm] -- PROGRAM [ARG...]
//
// Every change of the window's picture is reported by the damage extension, and each report is
// answered by a grab. The settled picture is the one the window shows the settle time after it was
// mapped; a text caret blinking meanwhile is no part of the comparison (the pixels that still
// change during the last 600 ms are left out). Then the program is ended.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The watched windows may go away at any moment; what fails for that reason is ignored.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

struct Grab {
  double at;
  std::vector<std::uint32_t> pixels;
};

struct Options {
  std::vector<int> cpus;  // where the program may run; empty: anywhere
  double settle_ms = 1200;
  const char* picture = nullptr;
  char** command = nullptr;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "startup_probe: %s\n", what);
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--cpu") == 0 && i + 1 < argc) {
      for (char* at = argv[++i]; *at != '\0'; at += *at == ',') {
        options.cpus.push_back(static_cast<int>(std::strtol(at, &at, 10)));
        if (*at != ',' && *at != '\0') Fail("--cpu takes numbers separated by commas");
      }
    } else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc) {
      options.settle_ms = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--picture") == 0 && i + 1 < argc) {
      options.picture = argv[++i];
    } else {
      Fail("usage: startup_probe [--cpu N[,N...]] [--settle MS] [--picture FILE] -- PROGRAM...");
    }
  }
  if (i + 1 >= argc) Fail("no program given");
  if (options.settle_ms < 800) Fail("the settle time must cover a caret's blink: 800 ms or more");
  options.command = argv + i + 1;
  return options;
}

// Starts the program, pinned to the processors given; the time of its exec comes back through a
// pipe that the exec closes.
pid_t Start(const Options& options, double& exec_at) {
  int times[2];
  if (pipe2(times, O_CLOEXEC) != 0) Fail("no pipe");
  const pid_t pid = fork();
  if (pid < 0) Fail("cannot fork");
  if (pid == 0) {
    if (!options.cpus.empty()) {
      cpu_set_t set;
      CPU_ZERO(&set);
      for (int cpu : options.cpus) CPU_SET(static_cast<std::size_t>(cpu), &set);
      sched_setaffinity(0, sizeof set, &set);
    }
    const double at = Now();
    if (write(times[1], &at, sizeof at) != sizeof at) _exit(127);
    execvp(options.command[0], options.command);
    _exit(127);
  }
  close(times[1]);
  if (read(times[0], &exec_at, sizeof exec_at) != sizeof exec_at) Fail("the child did not start");
  close(times[0]);
  return pid;
}

struct Watched {
  Window window = 0;
  Damage damage = 0;
  int width = 0;
  int height = 0;
};

Grab GrabOf(Display* display, const Watched& watched) {
  Grab grab{Now(), {}};
  XImage* image = XGetImage(display, watched.window, 0, 0, static_cast<unsigned>(watched.width),
                            static_cast<unsigned>(watched.height), AllPlanes, ZPixmap);
  if (image == nullptr) return grab;
  const auto width = static_cast<std::size_t>(watched.width);
  grab.pixels.resize(width * static_cast<std::size_t>(watched.height));
  for (int y = 0; y < watched.height; ++y) {
    std::uint32_t* row = grab.pixels.data() + static_cast<std::size_t>(y) * width;
    if (image->bits_per_pixel == 32) {
      std::memcpy(row, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                  width * 4);
      for (std::size_t x = 0; x < width; ++x) row[x] &= 0xFFFFFFu;
    } else {
      for (int x = 0; x < watched.width; ++x)
        row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
    }
  }
  XDestroyImage(image);
  return grab;
}

// The first grab that shows the settled picture outside the pixels that keep changing at the end;
// -1 when the picture never settled (more than a caret's worth of pixels still changing).
double FirstSettled(const std::vector<Grab>& grabs) {
  constexpr double kBlinking = 600;  // ms: longer than half a caret's blink
  const Grab& settled = grabs.back();
  const std::size_t count = settled.pixels.size();
  std::vector<bool> changing(count, false);
  std::size_t changing_count = 0;
  for (std::size_t g = 1; g < grabs.size(); ++g) {
    if (grabs[g].at < settled.at - kBlinking || grabs[g].pixels.size() != count ||
        grabs[g - 1].pixels.size() != count)
      continue;
    for (std::size_t i = 0; i < count; ++i) {
      if (!changing[i] && grabs[g].pixels[i] != grabs[g - 1].pixels[i]) {
        changing[i] = true;
        ++changing_count;
      }
    }
  }
  if (changing_count > count / 200) return -1;
  for (const Grab& grab : grabs) {
    if (grab.pixels.size() != count) continue;
    bool same = true;
    for (std::size_t i = 0; i < count && same; ++i)
      same = changing[i] || grab.pixels[i] == settled.pixels[i];
    if (same) return grab.at;
  }
  return -1;
}

// The settled picture as a binary PPM, to look at.
void WritePicture(const char* path, const Grab& grab, int width, int height) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) Fail("cannot write the picture");
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  for (std::uint32_t pixel : grab.pixels) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16),
                                  static_cast<unsigned char>(pixel >> 8),
                                  static_cast<unsigned char>(pixel)};
    std::fwrite(rgb, 1, 3, file);
  }
  std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the display");
  XSetErrorHandler(&IgnoreErrors);
  int damage_event = 0, damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error))
    Fail("the display has no damage extension");
  int major = 1, minor = 1;
  XDamageQueryVersion(display, &major, &minor);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  double exec_at = 0;
  const pid_t pid = Start(options, exec_at);
  std::vector<Watched> created;
  Watched shown;
  double mapped_at = -1;
  std::vector<Grab> grabs;
  const int fd = ConnectionNumber(display);
  constexpr double kPatience = 20000;  // ms for the window to appear at all
  for (;;) {
    const double now = Now();
    if (mapped_at < 0 && now - exec_at > kPatience) break;
    if (mapped_at >= 0 && now - mapped_at >= options.settle_ms) break;
    if (XPending(display) == 0) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(fd, &readable);
      timeval wait{0, 5000};
      select(fd + 1, &readable, nullptr, nullptr, &wait);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
        !event.xcreatewindow.override_redirect && event.xcreatewindow.width > 32 &&
        event.xcreatewindow.height > 32) {
      Watched w;
      w.window = event.xcreatewindow.window;
      w.width = event.xcreatewindow.width;
      w.height = event.xcreatewindow.height;
      w.damage = XDamageCreate(display, w.window, XDamageReportNonEmpty);
      XSelectInput(display, w.window, StructureNotifyMask);
      created.push_back(w);
    } else if (event.type == ConfigureNotify) {
      for (Watched& w : created) {
        if (w.window == event.xconfigure.window) {
          w.width = event.xconfigure.width;
          w.height = event.xconfigure.height;
          if (shown.window == w.window) shown = w;
        }
      }
    } else if (event.type == MapNotify && mapped_at < 0) {
      for (const Watched& w : created) {
        if (w.window == event.xmap.window) {
          shown = w;
          mapped_at = Now();
          grabs.push_back(GrabOf(display, shown));
        }
      }
    } else if (event.type == damage_event + XDamageNotify) {
      const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
      XDamageSubtract(display, damage->damage, None, None);
      if (shown.window != 0 && damage->drawable == shown.window)
        grabs.push_back(GrabOf(display, shown));
    }
  }
  if (mapped_at >= 0) grabs.push_back(GrabOf(display, shown));
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (mapped_at < 0) Fail("no window appeared");
  const double painted_at = FirstSettled(grabs);
  if (painted_at < 0) Fail("the window's picture did not settle");
  if (options.picture != nullptr)
    WritePicture(options.picture, grabs.back(), shown.width, shown.height);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  std::printf("%.3f %.3f %ld %.3f\n", mapped_at - exec_at, painted_at - exec_at, usage.ru_maxrss,
              ms(usage.ru_utime) + ms(usage.ru_stime));
  return 0;
}
