// SPDX-FileCopyrightText: 2026 The Bransoli developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a Qt program with LD_PRELOAD by startup_bench.py, so the program itself
// carries no measuring code. It writes to the file descriptor in
// BRANSOLI_PROBE_FD, one line each, with CLOCK_MONOTONIC times in nanoseconds:
//   painted <ns> <window id>   once the first window's first frame is on its way
//   closing <ns>               when that window receives its close event
// The driver takes the launch and exit times itself.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long nowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

void report(const char* line) {
  const char* fd = std::getenv("BRANSOLI_PROBE_FD");
  if (!fd) return;
  const int descriptor = std::atoi(fd);
  const ssize_t written = write(descriptor, line, std::char_traits<char>::length(line));
  (void)written;
}

class FirstPaintProbe : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (event->type() == QEvent::Show && widget->isWindow() && !shown_) {
      shown_ = true;
      if (std::getenv("BRANSOLI_PROBE_PHASES")) {
        char line[64];
        std::snprintf(line, sizeof line, "show %lld\n", nowNs());
        report(line);
      }
    }
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // The first widget painted starts a pass over the whole window, which ends by
      // flushing the frame to the X server; the zero timer runs after that.
      QWidget* window = widget->window();
      QTimer::singleShot(0, window, [window] {
        char line[96];
        std::snprintf(line, sizeof line, "painted %lld %llu\n", nowNs(),
                      static_cast<unsigned long long>(window->winId()));
        report(line);
      });
    } else if (event->type() == QEvent::Close && widget->isWindow() && painted_ && !closing_) {
      closing_ = true;
      char line[64];
      std::snprintf(line, sizeof line, "closing %lld\n", nowNs());
      report(line);
    }
    return false;
  }

 private:
  bool shown_ = false;
  bool painted_ = false;
  bool closing_ = false;
};

void installProbe() {
  if (std::getenv("BRANSOLI_PROBE_PHASES")) {
    char line[64];
    std::snprintf(line, sizeof line, "app %lld\n", nowNs());
    report(line);
  }
  QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
