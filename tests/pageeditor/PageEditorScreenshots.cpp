// Pictures of the editor with one page in each view, taken from the screen (run under Xvfb by
// scripts/screenshots-pageeditor.sh). Usage: pageeditor_screenshots PAGE OUTPUT_FOLDER
#include "TDHTMLEdit.h"
#include "TfrmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

using kelvo::pageeditor::TfrmMain;

// Pumps events for the whole interval instead of sleeping, so the browser engine keeps loading,
// laying out and painting while the tool waits.
static void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Checks the condition between event passes of at most 50 ms each. It checks once more after the
// loop, so a condition that turns true on the last pass still counts, and false means it never
// held within ms milliseconds.
static bool WaitFor(const std::function<bool()> &condition, int ms) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return condition();
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral("4.2.0"));
  // Exit code 2 means wrong usage. Code 1 means the page failed to load, never became ready, or a
  // picture could not be written.
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PAGE OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QString page = QString::fromLocal8Bit(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(out);
  TfrmMain window;
  window.resize(1200, 800);
  window.move(0, 0);
  if (!window.LoadPage(page)) return 1;
  window.show();
  // Waits up to 30 s after showing, because the document only becomes ready once the engine has
  // loaded it.
  if (!WaitFor([&] { return window.DocumentReady(); }, 30000)) {
    std::fprintf(stderr, "the page did not become ready\n");
    return 1;
  }
  // Put the caret into the first paragraph so that the tool bars show its formatting.
  window.DHTMLEdit->setFocus();
  window.DHTMLEdit->Run(QStringLiteral("(() => { const p = document.querySelector('p, td, h1, h2') || document.body;"
                                       " const r = document.createRange(); r.selectNodeContents(p); r.collapse(true);"
                                       " const s = document.getSelection(); s.removeAllRanges(); s.addRange(r); })()"));
  Wait(1500);
  const char *names[] = {"pageeditor-edit.png", "pageeditor-html.png", "pageeditor-preview.png"};
  // The loop index is cast to TView, so views 0, 1 and 2 must be the edit, HTML and preview views
  // in the order of names[].
  for (int view = 0; view < 3; ++view) {
    window.SetView(static_cast<TfrmMain::TView>(view));
    // The preview view gets 3000 ms to settle and the other two 1500 ms.
    Wait(view == 2 ? 3000 : 1500);
    // Grabs the screen area under the frame geometry from window id 0, the whole screen. The
    // picture therefore includes the title bar and frame, and would also show anything lying over
    // the window.
    const QPixmap shot = window.screen()->grabWindow(0, window.frameGeometry().x(), window.frameGeometry().y(),
                                                     window.frameGeometry().width(), window.frameGeometry().height());
    const QString file = out + QLatin1Char('/') + QLatin1String(names[view]);
    if (!shot.save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
    std::printf("%s\n", qPrintable(file));
  }
  return 0;
}
