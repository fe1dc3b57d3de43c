#include "app/display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>

// dup, dup2 and close: POSIX's, and the C runtime's on Windows.
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// A message held with copies of its context, which Qt lends only for the call.
struct Held {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

const char* Pointer(const QByteArray& copy) { return copy.isNull() ? nullptr : copy.constData(); }

std::mutex mutex;
QtMessageHandler previous = nullptr;
bool opened = false;
QList<Held> held;
// The libraries below Qt write to the standard error themselves (the X library the X
// server's refusal, the Wayland library a missing runtime folder): while the platform is
// being opened, the standard error goes to this scratch file, and the real one waits in
// `saved`.
std::FILE* scratch = nullptr;
int saved = -1;

void HandOn(const Held& message) {
  const QMessageLogContext context(Pointer(message.file), message.line, Pointer(message.function),
                                   Pointer(message.category));
  previous(message.type, context, message.text);
}

// Puts the real standard error back and gives what was written meanwhile.
QByteArray EndScratch() {
  QByteArray written;
  if (!scratch) return written;
  std::fflush(stderr);
  dup2(saved, fileno(stderr));
  close(saved);
  std::rewind(scratch);
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, scratch)) > 0) {
    written.append(buffer, qsizetype(n));
  }
  std::fclose(scratch);
  scratch = nullptr;
  saved = -1;
  return written;
}

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock lock(mutex);
  Held message{type, context.file, context.line, context.function, context.category, text};
  if (opened) {
    // A message from another thread that came as the handler was being put back.
    lock.unlock();
    HandOn(message);
    return;
  }
  if (type != QtFatalMsg || !QGuiApplication::platformName().isEmpty()) {
    held.append(std::move(message));
    if (type == QtFatalMsg) {
      // Fatal with the platform open: everything to the usual handler, and Qt aborts.
      const QByteArray written = EndScratch();
      std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
      for (const Held& h : held) HandOn(h);
      held.clear();
    }
    return;
  }
  // No platform could be opened. What the libraries wrote and Qt's warnings say why: which
  // display could not be reached or refused the program, which platform is unknown. Qt's
  // own last word, its advice to reinstall, is left out.
  QStringList why;
  for (const QByteArray& written : EndScratch().split('\n')) {
    why.append(QString::fromLocal8Bit(written));
  }
  for (const Held& h : held) {
    if (h.type == QtWarningMsg || h.type == QtCriticalMsg) why.append(h.text);
  }
  for (QString& part : why) {
    part = part.simplified();
    if (part.endsWith('.')) part.chop(1);
  }
  why.removeAll(QString());
  QByteArray line(kNoDisplay);
  if (!why.isEmpty()) line += ": " + why.join(QStringLiteral("; ")).toLocal8Bit();
  std::fprintf(stderr, "%s\n", line.constData());
  std::fflush(stderr);
  // Qt aborts once the handler returns; the application object is half made, so the
  // process ends here, without running destructors.
  std::_Exit(1);
}

}  // namespace

void WatchDisplayOpening() {
  const std::lock_guard lock(mutex);
  opened = false;
  previous = qInstallMessageHandler(WhileOpening);
  // Where the standard error cannot be set aside (none at all, no scratch file), the
  // libraries' words stay where they are.
  std::fflush(stderr);
  scratch = std::tmpfile();
  saved = scratch ? dup(fileno(stderr)) : -1;
  if (saved < 0 || dup2(fileno(scratch), fileno(stderr)) < 0) {
    if (saved >= 0) close(saved);
    if (scratch) std::fclose(scratch);
    scratch = nullptr;
    saved = -1;
  }
}

void DisplayOpened() {
  QList<Held> messages;
  QByteArray written;
  {
    const std::lock_guard lock(mutex);
    qInstallMessageHandler(previous);
    opened = true;
    messages.swap(held);
    written = EndScratch();
  }
  std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
  for (const Held& message : messages) HandOn(message);
}
