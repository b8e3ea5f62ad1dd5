#pragma once
// The About box: picture, version and the maker's web address.
#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;

namespace kelvo::pageeditor {

class TfrmAbout : public QDialog {
  Q_OBJECT
public:
  explicit TfrmAbout(QWidget *parent = nullptr);
  // Opens "http://" + the link label's text in the default browser; warns when that fails.
  void OpenLink();
  // How the address is opened (the default asks the desktop); tests replace it.
  std::function<bool(const QUrl &)> OpenUrl;

  QLabel *lblVersion;
  QLabel *lblLink;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kelvo::pageeditor
