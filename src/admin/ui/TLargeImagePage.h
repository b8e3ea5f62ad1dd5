#pragma once
// "Large Image": the picture options and the bounds pictures are scaled into (five sizes, or a custom size).
#include "TAdminPage.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TPictureOptions;

class TLargeImagePage : public TAdminPage {
  Q_OBJECT
public:
  TLargeImagePage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  TPictureOptions *options = nullptr;
  QGroupBox *rgResize = nullptr;
  QButtonGroup *grpResize = nullptr;
  QRadioButton *rbChoice[6] = {};
  QGroupBox *gbCustomSize = nullptr;
  QSpinBox *seWidth = nullptr, *seHeight = nullptr;
  // The chosen "Resizing Image Bounds" entry (TLargeImageChoice).
  int Choice() const;

protected:
  void RetranslateUi() override;

private:
  void ChoiceClicked(int choice);
  QLabel *lblWidth = nullptr, *lblHeight = nullptr;
};
