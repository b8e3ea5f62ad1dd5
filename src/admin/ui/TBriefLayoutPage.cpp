/*
 * Builds the "Brief Product Layout" page and moves its values between the controls and the
 * settings. The look values come from the theme's brief layout, and the two column flags come from
 * the shopping cart. The layout list is filled once from the program folder, and picking an entry
 * shows its preview picture. LoadFrom fills the look controls through LoadLook, selects the stored
 * layout (falling back to the first) and sets the cart flags. ThemeChanged reuses only LoadLook,
 * so the chosen layout and cart flags survive a theme switch. StoreTo writes everything back,
 * turning the shown layout name into the stored one.
 */
#include "TBriefLayoutPage.h"

#include "ProgramFolder.h"
#include "TColorBox.h"
#include "TLayoutLists.h"
#include "TStoreRules.h"
#include "TTallyshop_2.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

using namespace kelvo::admin;

TBriefLayoutPage::TBriefLayoutPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgBriefLayout, context, parent) {
  auto *g = new QGridLayout;
  lblLayouts = new QLabel(this);
  lstLayouts = new QListWidget(this);
  lstLayouts->setObjectName("lstLayouts");
  // The list is filled only here, so layouts added to the program folder later show up only in a
  // newly built page.
  lstLayouts->addItems(BriefLayouts(kelvo::ProgramFolder()));
  lstLayouts->setMaximumWidth(200);
  imgLayout = new QLabel(this);
  imgLayout->setObjectName("imgLayout");
  imgLayout->setMinimumSize(260, 160);
  imgLayout->setAlignment(Qt::AlignCenter);
  imgLayout->setFrameShape(QFrame::StyledPanel);
  g->addWidget(lblLayouts, 0, 0, 1, 2);
  g->addWidget(lstLayouts, 1, 0);
  g->addWidget(imgLayout, 1, 1, Qt::AlignLeft | Qt::AlignTop);
  Body()->addLayout(g);
  auto *row = new QHBoxLayout;
  auto *form = new QFormLayout;
  lblPerPage = new QLabel(this);
  seProductsPerPage = new QSpinBox(this);
  seProductsPerPage->setObjectName("seProductsPerPage");
  // Loaded values outside 1..99999 are clamped by the spin box, and StoreTo then writes the
  // clamped value.
  seProductsPerPage->setRange(1, 99999);
  form->addRow(lblPerPage, seProductsPerPage);
  chkBorder = new QCheckBox(this);
  chkBorder->setObjectName("chkBorder");
  form->addRow(chkBorder);
  // Four colour rows use indexes 0..3 here but numbers 1..4 in names and labels; for example,
  // cbCell[0] is "cbCell1" labelled "Cell Color #1".
  for (int i = 0; i < 4; ++i) {
    lblCell[i] = new QLabel(this);
    cbCell[i] = new TColorBox(this);
    cbCell[i]->setObjectName(QStringLiteral("cbCell%1").arg(i + 1));
    form->addRow(lblCell[i], cbCell[i]);
  }
  lblText = new QLabel(this);
  cbText = new TColorBox(this);
  cbText->setObjectName("cbText");
  form->addRow(lblText, cbText);
  row->addLayout(form);
  auto *right = new QVBoxLayout;
  gbWidth = new QGroupBox(this);
  auto *w = new QHBoxLayout(gbWidth);
  seWidth = new QSpinBox(gbWidth);
  seWidth->setObjectName("seWidth");
  seWidth->setRange(0, 9999);
  lblUnit = new QLabel(gbWidth);
  lblUnit->setObjectName("lblUnit");
  chkPercentage = new QCheckBox(gbWidth);
  chkPercentage->setObjectName("chkPercentage");
  w->addWidget(seWidth);
  w->addWidget(lblUnit);
  w->addWidget(chkPercentage);
  right->addWidget(gbWidth);
  chkIntPrice = new QCheckBox(this);
  chkIntPrice->setObjectName("chkIntPrice");
  chkQtyBox = new QCheckBox(this);
  chkQtyBox->setObjectName("chkQtyBox");
  right->addWidget(chkIntPrice);
  right->addWidget(chkQtyBox);
  right->addStretch(1);
  row->addLayout(right);
  Body()->addLayout(row);
  Body()->addStretch(1);
  // A selection change, including one made by LoadFrom, only refreshes the preview. Only a click
  // marks the page modified, so loading does not count as an edit.
  connect(lstLayouts, &QListWidget::currentRowChanged, this, &TBriefLayoutPage::LayoutChanged);
  connect(lstLayouts, &QListWidget::itemClicked, this, &TAdminPage::Modified);
  // setChecked with an unchanged value emits no toggled, which is why LoadLook and RetranslateUi
  // also call RefreshUnit directly.
  connect(chkPercentage, &QCheckBox::toggled, this, &TBriefLayoutPage::RefreshUnit);
  for (QWidget *x : std::initializer_list<QWidget *>{seProductsPerPage, chkBorder, cbCell[0], cbCell[1], cbCell[2],
                                                      cbCell[3], cbText, seWidth, chkPercentage, chkIntPrice, chkQtyBox})
    Watch(x);
  RetranslateUi();
}

void TBriefLayoutPage::RetranslateUi() {
  lblLayouts->setText(tr("Please select a layout from below"));
  lblPerPage->setText(tr("Maximum products per page"));
  chkBorder->setText(tr(" Border around product details"));
  for (int i = 0; i < 4; ++i) lblCell[i]->setText(tr("Cell Color #%1").arg(i + 1));
  lblText->setText(tr("Text Color"));
  gbWidth->setTitle(tr(" Width "));
  chkPercentage->setText(tr("Percentage (%)"));
  chkIntPrice->setText(tr("Display International Price"));
  chkQtyBox->setText(tr("Display quantity box"));
  // "Pixels" is translated while "%" is not, so a language change must rebuild the unit label as
  // well.
  RefreshUnit();
}

void TBriefLayoutPage::RefreshUnit() { lblUnit->setText(chkPercentage->isChecked() ? QStringLiteral("%") : tr("Pixels")); }

void TBriefLayoutPage::LayoutChanged() {
  // With no current item the path is empty. An empty or unreadable path gives a null image, and
  // the label is cleared rather than keeping the previous picture.
  const QString preview = lstLayouts->currentItem() ? BriefLayoutPreview(kelvo::ProgramFolder(), lstLayouts->currentItem()->text()) : QString();
  const QImage image(preview);
  imgLayout->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void TBriefLayoutPage::LoadLook(const TTallyshop_2 &s) {
  // The theme and its brief layout are dereferenced, so both must exist.
  const TProductBriefLayout &b = *s.Theme()->ProductBriefLayout();
  seProductsPerPage->setValue(b.ProductsPerPageCount());
  chkBorder->setChecked(b.Border());
  // The four getters are gathered into an array so the loop can pair cbCell[i] with colour i+1.
  const TColor cells[4] = {b.CellColor1(), b.CellColor2(), b.CellColor3(), b.CellColor4()};
  for (int i = 0; i < 4; ++i) cbCell[i]->SetColor(cells[i]);
  cbText->SetColor(b.TextColor());
  seWidth->setValue(b.Width());
  chkPercentage->setChecked(b.WidthPercentage());
  RefreshUnit();
}

void TBriefLayoutPage::LoadFrom(const TTallyshop_2 &s) {
  LoadLook(s);
  const QString stored = s.Theme()->ProductBriefLayout()->Layout();
  // The stored name is turned into its shown form before the exact-match search, because the list
  // holds shown names.
  const QList<QListWidgetItem *> found = lstLayouts->findItems(BriefLayoutShownName(stored), Qt::MatchExactly);
  // An empty layout takes the first one.
  if (!found.isEmpty()) lstLayouts->setCurrentItem(found.first());
  else if (lstLayouts->count() > 0) lstLayouts->setCurrentRow(0);
  // setCurrentItem emits currentRowChanged only when the row actually changes. Reloading onto the
  // same row would otherwise leave an outdated or empty preview.
  LayoutChanged();
  chkIntPrice->setChecked(s.ShoppingCart()->DisplayIntPrice());
  chkQtyBox->setChecked(s.ShoppingCart()->DisplayQtyBox());
}

// Only the look controls reload. The selected layout and the cart check boxes keep what the
// merchant had set.
void TBriefLayoutPage::ThemeChanged(const TTallyshop_2 &s) { LoadLook(s); }

void TBriefLayoutPage::StoreTo(TTallyshop_2 &s) const {
  TProductBriefLayout &b = *s.Theme()->ProductBriefLayout();
  // With no current item (an empty list), the stored layout is left unchanged.
  if (lstLayouts->currentItem()) b.SetLayout(BriefLayoutStoredName(lstLayouts->currentItem()->text()));
  b.SetProductsPerPageCount(seProductsPerPage->value());
  b.SetBorder(chkBorder->isChecked());
  b.SetCellColor1(cbCell[0]->Color());
  b.SetCellColor2(cbCell[1]->Color());
  b.SetCellColor3(cbCell[2]->Color());
  b.SetCellColor4(cbCell[3]->Color());
  b.SetTextColor(cbText->Color());
  b.SetWidth(seWidth->value());
  b.SetWidthPercentage(chkPercentage->isChecked());
  // These two flags belong to the shopping cart settings, not the theme, which is why ThemeChanged
  // leaves them alone.
  s.ShoppingCart()->SetDisplayIntPrice(chkIntPrice->isChecked());
  s.ShoppingCart()->SetDisplayQtyBox(chkQtyBox->isChecked());
}
