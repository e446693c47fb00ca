// Start-up time and memory of the program at its launcher, measured from the
// outside on a real X display (run it through bench/startup_memory.sh, which
// starts a virtual one):
//
//   bench_startup <program> [runs]
//
// Each run starts the program afresh (its own settings and lock folders, so
// no update question and no other copy in the way) and measures
//  - the time from starting the process to the launcher page showing on the
//    screen: a pixel of the launcher page is read from the screen every
//    millisecond until it has the page's colour;
//  - the program's resident memory 3 s after its start (VmRSS).
// Then the program is ended. Prints each run, the median and the bars
// (under 300 ms, under 80 MB); exits 1 when a median misses its bar.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qint64 kStartBarMs = 300;
constexpr double kMemoryBarMb = 80.0;
constexpr qint64 kMemoryAtMs = 3000;
constexpr qint64 kGiveUpMs = 15000;

// A point of the launcher page: left edge, below the menu and the top bar.
constexpr int kProbeX = 12;
constexpr int kProbeY = 400;

// The launcher page's warm cream, from (255, 250, 236) at its top to
// (246, 226, 190) at its bottom; the empty screen is black.
bool LauncherColour(QRgb pixel) {
  return qRed(pixel) >= 240 && qGreen(pixel) >= 215 && qBlue(pixel) >= 180 && qBlue(pixel) <= 242;
}

QRgb ScreenPixel(QScreen* screen) {
  return screen->grabWindow(0, kProbeX, kProbeY, 1, 1).toImage().pixel(0, 0);
}

double ResidentMb(qint64 pid, const char* field) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
  }
  return -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: %s <program> [runs]\n", argv[0]);
    return 2;
  }
  const QString program = args[1];
  const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "needs an X display (run bench/startup_memory.sh)\n");
    return 2;
  }
  std::printf("screen %dx%d; program %s\n", screen->size().width(), screen->size().height(), qPrintable(program));

  std::vector<double> startMs;
  std::vector<double> memoryMb;
  for (int run = 1; run <= runs; ++run) {
    if (LauncherColour(ScreenPixel(screen))) {
      std::fprintf(stderr, "the screen already shows the launcher's colour\n");
      return 2;
    }
    QTemporaryDir folders;
    QDir(folders.path()).mkpath(QStringLiteral("config"));
    QDir(folders.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(folders.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folders.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folders.filePath(QStringLiteral("runtime")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(5000)) {
      std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
      return 2;
    }
    const qint64 pid = process.processId();
    qint64 painted = -1;
    while (painted < 0 && clock.elapsed() < kGiveUpMs && process.state() == QProcess::Running) {
      if (LauncherColour(ScreenPixel(screen))) {
        painted = clock.elapsed();
      } else {
        QThread::usleep(1000);
      }
    }
    while (clock.elapsed() < kMemoryAtMs) QThread::msleep(5);
    const double rss = ResidentMb(pid, "VmRSS:");
    const double anon = ResidentMb(pid, "RssAnon:");
    const double file = ResidentMb(pid, "RssFile:");
    process.terminate();
    if (!process.waitForFinished(5000)) {
      process.kill();
      process.waitForFinished(5000);
    }
    if (painted < 0 || rss < 0) {
      std::fprintf(stderr, "run %d: the launcher did not show\n", run);
      return 2;
    }
    std::printf("run %d: launcher painted %4lld ms after start; resident at 3 s %.1f MB (anonymous %.1f, files %.1f)\n",
                run, painted, rss, anon, file);
    std::fflush(stdout);
    startMs.push_back(static_cast<double>(painted));
    memoryMb.push_back(rss);
    // The screen is black again before the next run.
    for (int wait = 0; wait < 200 && LauncherColour(ScreenPixel(screen)); ++wait) QThread::msleep(10);
  }
  const double start = Median(startMs);
  const double memory = Median(memoryMb);
  std::printf("median: launcher painted %.0f ms after start (bar %lld ms), resident %.1f MB (bar %.0f MB)\n", start,
              kStartBarMs, memory, kMemoryBarMb);
  const bool met = start < kStartBarMs && memory < kMemoryBarMb;
  std::printf("%s\n", met ? "both bars met" : "a bar is missed");
  return met ? 0 : 1;
}
