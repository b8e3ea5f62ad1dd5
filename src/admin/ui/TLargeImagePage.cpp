/*
 * Edits the large image settings: picture options from a TPictureOptions widget, plus resize
 * bounds chosen from six radio buttons. The custom width and height are shown only for the custom
 * choice. A radio button's id is its TLargeImageChoice value. LoadFrom works out the choice from
 * the stored width and height with LargeImageChoiceFor. StoreTo turns the choice back into a size
 * with LargeImageChoiceSize, and reads the spin boxes only for the custom choice or when no button
 * is checked.
 */
#include "TLargeImagePage.h"

#include "TPictureOptions.h"
#include "TStoreRules.h"
#include "TTallyshop_2.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace kelvo::admin;

TLargeImagePage::TLargeImagePage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgLargeImage, context, parent) {
  options = new TPictureOptions(this);
  Body()->addWidget(options);
  auto *row = new QHBoxLayout;
  rgResize = new QGroupBox(this);
  rgResize->setObjectName("rgResize");
  auto *radios = new QVBoxLayout(rgResize);
  grpResize = new QButtonGroup(this);
  // Button ids equal their array index, 0 to 5, so checkedId and rbChoice[choice] refer to the
  // same button. RetranslateUi sets their texts in this order.
  for (int i = 0; i < 6; ++i) {
    rbChoice[i] = new QRadioButton(rgResize);
    rbChoice[i]->setObjectName(QStringLiteral("rbChoice%1").arg(i));
    grpResize->addButton(rbChoice[i], i);
    radios->addWidget(rbChoice[i]);
  }
  row->addWidget(rgResize);
  gbCustomSize = new QGroupBox(this);
  gbCustomSize->setObjectName("gbCustomSize");
  auto *form = new QFormLayout(gbCustomSize);
  seWidth = new QSpinBox(gbCustomSize);
  seWidth->setObjectName("seWidth");
  seHeight = new QSpinBox(gbCustomSize);
  seHeight->setObjectName("seHeight");
  // Both sides are limited to kLargeImageMinSide through kLargeImageMaxSide; QSpinBox clamps any
  // value outside that range.
  for (QSpinBox *s : {seWidth, seHeight}) s->setRange(kLargeImageMinSide, kLargeImageMaxSide);
  lblWidth = new QLabel(gbCustomSize);
  lblHeight = new QLabel(gbCustomSize);
  form->addRow(lblWidth, seWidth);
  form->addRow(lblHeight, seHeight);
  row->addWidget(gbCustomSize, 0, Qt::AlignTop);
  row->addStretch(1);
  Body()->addLayout(row);
  Body()->addStretch(1);
  // idClicked fires only on user clicks, so LoadFrom sets the custom box's visibility itself.
  connect(grpResize, &QButtonGroup::idClicked, this, &TLargeImagePage::ChoiceClicked);
  for (QWidget *c : options->Controls()) Watch(c);
  for (QRadioButton *r : rbChoice) Watch(r);
  Watch(seWidth);
  Watch(seHeight);
  RetranslateUi();
}

void TLargeImagePage::RetranslateUi() {
  rgResize->setTitle(tr("Resizing Image Bounds"));
  // QT_TR_NOOP only marks the strings for extraction; tr translates them in the loop below.
  const char *const texts[6] = {QT_TR_NOOP("360 x 240 pixels"), QT_TR_NOOP("480 x 360 pixels"),
                                QT_TR_NOOP("640 x 480 pixels"), QT_TR_NOOP("800 x 600 pixels"),
                                QT_TR_NOOP("Keep Original Size"), QT_TR_NOOP("Custom Size")};
  for (int i = 0; i < 6; ++i) rbChoice[i]->setText(tr(texts[i]));
  gbCustomSize->setTitle(tr("Custom Size"));
  lblWidth->setText(tr(" Width"));
  lblHeight->setText(tr("Height"));
}

int TLargeImagePage::Choice() const { return grpResize->checkedId(); }

void TLargeImagePage::ChoiceClicked(int choice) {
  gbCustomSize->setVisible(choice == liCustomSize);
  // Choosing "Custom Size" resets both spin boxes to the preset custom size, replacing whatever
  // was typed before.
  if (choice == liCustomSize) {
    const QSize preset = LargeImageChoiceSize(liCustomSize);
    seWidth->setValue(preset.width());
    seHeight->setValue(preset.height());
  }
}

void TLargeImagePage::LoadFrom(const TTallyshop_2 &s) {
  options->LoadFrom(*s.LargeImage());
  const int w = s.LargeImage()->Width(), h = s.LargeImage()->Height();
  const TLargeImageChoice choice = LargeImageChoiceFor(w, h);
  // The choice is used directly as an array index, so the six buttons must match the
  // TLargeImageChoice values.
  rbChoice[choice]->setChecked(true);
  gbCustomSize->setVisible(choice == liCustomSize);
  // The spin boxes always get the stored size, even for a preset choice, where they stay hidden.
  seWidth->setValue(w);
  seHeight->setValue(h);
}

void TLargeImagePage::StoreTo(TTallyshop_2 &s) const {
  options->StoreTo(*s.LargeImage());
  const int choice = Choice();
  // checkedId returns -1 when no button is checked. In that case, as with the custom choice, the
  // size comes from the spin boxes.
  const QSize size = choice == liCustomSize || choice < 0 ? QSize(seWidth->value(), seHeight->value())
                                                          : LargeImageChoiceSize(TLargeImageChoice(choice));
  s.LargeImage()->SetWidth(size.width());
  s.LargeImage()->SetHeight(size.height());
}
