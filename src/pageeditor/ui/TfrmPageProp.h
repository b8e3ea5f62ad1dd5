#pragma once
// Page Properties: the page's title, colours and background picture.
#include <QColor>
#include <QDialog>
#include <QVariantMap>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvo::pageeditor {

class TColorBox;

class TfrmPageProp : public QDialog {
  Q_OBJECT
public:
  explicit TfrmPageProp(const QString &baseFolder, QWidget *parent = nullptr);

  // Fills the dialog from the page's properties (title, bgColor, aLinkColor, vLinkColor, linkColor,
  // background as the editor reads them).
  void LoadProperties(const QVariantMap &page);
  // What OK writes: the title, the colours the page had or the user chose (a colour never set is not
  // written), and the background picture when one was chosen.
  QVariantMap Properties() const;
  // Takes `file` as the background picture (what "Load..." does after its dialog).
  void ChooseBackground(const QString &file);

  QLineEdit *edtTitle;
  TColorBox *cbBgColor, *cbLinkColor, *cbVLinkColor, *cbALinkColor;
  QLabel *imgBackground;
  QPushButton *btnLoad;

private:
  QString baseFolder_;
  QString backgroundFile_;
  bool backgroundChosen_ = false;
};

} // namespace kelvo::pageeditor
