// Not a test: the picture of Customer Management's orders page after the demo road's download, for the user
// guide (scripts/screenshots-road.sh). The account is opened as TallyCustMngmt opens the account it is started
// with: the password (read from standard input) is typed into the password window; then the main window, on its
// orders page, is saved as a PNG file.
//   road_orders_screenshot ACCOUNT_FILE OUTPUT_FILE < password
#include "TApp.h"
#include "TModalScript.h"
#include "TOrderManagerSession.h"
#include "TfrmAccountPassword.h"
#include "TfrmOrderMain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv) {
  // As TallyCustMngmt starts its windows: the order report's web engine shares OpenGL contexts with them and
  // refuses its sandbox to root.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QApplication app(argc, argv);
  QApplication::setApplicationName("TallyCustMngmt");
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: road_orders_screenshot ACCOUNT_FILE OUTPUT_FILE < password\n");
    return 2;
  }
  QTextStream in(stdin);
  const QString password = in.readLine();

  TApp model;
  TfrmOrderMain window(model);
  window.resize(1100, 640);
  window.show();
  TModalScript script;
  script.Then("password", [password](QWidget *w) {
    auto *dialog = qobject_cast<TfrmAccountPassword *>(w);
    if (!dialog) return;
    dialog->edtPassword->setText(password);
    dialog->btnBox->button(QDialogButtonBox::Ok)->click();
  }, "TfrmAccountPassword");
  if (!window.Start({args[1]}) || !script.Done() || !script.Unexpected().isEmpty() || !window.Session().IsOpen()) {
    std::fprintf(stderr, "The account %s could not be opened.\n", qPrintable(args[1]));
    return 1;
  }
  window.ShowPage(TfrmOrderMain::OrdersPage);
  QEventLoop settle;
  QTimer::singleShot(800, &settle, &QEventLoop::quit);
  settle.exec();
  if (!window.grab().save(args[2])) {
    std::fprintf(stderr, "%s could not be written.\n", qPrintable(args[2]));
    return 1;
  }
  std::printf("wrote %s\n", qPrintable(args[2]));
  return 0;
}
