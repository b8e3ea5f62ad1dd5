#pragma once
// The image viewer: "Image View", a resizable window showing one picture file centred and in proportion,
// closed with "Close". The product window and the build window use it for picture files.
#include <QDialog>

class QPushButton;
class TPicturePreview;

class TBrantleImageDialog : public QDialog {
  Q_OBJECT
public:
  explicit TBrantleImageDialog(QWidget *parent = nullptr);
  // Loads the file; false (the window then shows why) when it cannot be read.
  bool LoadFile(const QString &path);
  // Shows a picture file modally.
  static void Execute(const QString &path, QWidget *parent);

  TPicturePreview *imgPicture = nullptr;
  QPushButton *btnClose = nullptr;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
};
