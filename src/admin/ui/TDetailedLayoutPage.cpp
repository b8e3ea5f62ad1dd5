/*
 * Edits the detailed product page settings held in the theme: whether such pages are shown,
 * borders, one of three layouts, four cell colours and a text colour. LoadFrom and StoreTo map
 * each widget directly onto the theme's ProductDetailedLayout. ThemeChanged reloads the page, so
 * switching theme refreshes every control. Every input is passed to Watch.
 */
#include "TDetailedLayoutPage.h"

#include "TColorBox.h"
#include "TTallyshop_2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace kelvo::admin;

TDetailedLayoutPage::TDetailedLayoutPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgDetailedLayout, context, parent) {
  chkShowPages = new QCheckBox(this);
  chkShowPages->setObjectName("chkShowPages");
  Body()->addWidget(chkShowPages);
  pnlDetails = new QWidget(this);
  pnlDetails->setObjectName("pnlDetails");
  auto *form = new QFormLayout(pnlDetails);
  chkBorders = new QCheckBox(pnlDetails);
  chkBorders->setObjectName("chkBorders");
  form->addRow(chkBorders);
  lblLayout = new QLabel(pnlDetails);
  cbLayout = new QComboBox(pnlDetails);
  cbLayout->setObjectName("cbLayout");
  // The three items start empty and get their texts from RetranslateUi. Combo index 0 to 2 is the
  // stored Layout value itself.
  for (int i = 0; i < 3; ++i) cbLayout->addItem(QString());
  form->addRow(lblLayout, cbLayout);
  // Array index i maps to CellColor(i + 1), and the object names are numbered from 1: cbCell1 to
  // cbCell4.
  for (int i = 0; i < 4; ++i) {
    lblCell[i] = new QLabel(pnlDetails);
    cbCell[i] = new TColorBox(pnlDetails);
    cbCell[i]->setObjectName(QStringLiteral("cbCell%1").arg(i + 1));
    form->addRow(lblCell[i], cbCell[i]);
  }
  lblText = new QLabel(pnlDetails);
  cbText = new TColorBox(pnlDetails);
  cbText->setObjectName("cbText");
  form->addRow(lblText, cbText);
  Body()->addWidget(pnlDetails);
  Body()->addStretch(1);
  // Without detail pages the rest of the page has nothing to say.
  connect(chkShowPages, &QCheckBox::toggled, pnlDetails, &QWidget::setEnabled);
  for (QWidget *x : std::initializer_list<QWidget *>{chkShowPages, chkBorders, cbLayout, cbCell[0], cbCell[1], cbCell[2],
                                                      cbCell[3], cbText})
    Watch(x);
  RetranslateUi();
}

void TDetailedLayoutPage::RetranslateUi() {
  chkShowPages->setText(tr("Show All Detailed Pages"));
  chkBorders->setText(tr("Show Borders"));
  lblLayout->setText(tr("Layout "));
  cbLayout->setItemText(0, tr("One Image first, Description and then all other Images"));
  cbLayout->setItemText(1, tr("Description first and then all Images"));
  cbLayout->setItemText(2, tr("All Images first and then Description"));
  for (int i = 0; i < 4; ++i) lblCell[i]->setText(tr("Cell Color #%1").arg(i + 1));
  lblText->setText(tr("Text Color"));
}

void TDetailedLayoutPage::LoadFrom(const TTallyshop_2 &s) {
  const TProductDetailedLayout &d = *s.Theme()->ProductDetailedLayout();
  chkShowPages->setChecked(d.ShowDetailedPages());
  // This is set directly because setChecked does not emit toggled when the value is already the
  // same, so the connection alone could leave the panel in the wrong state.
  pnlDetails->setEnabled(d.ShowDetailedPages());
  chkBorders->setChecked(d.Border());
  // A stored layout outside 0 to 2, such as 7 or -1, shows the first layout, and the next StoreTo
  // writes 0 back.
  cbLayout->setCurrentIndex(d.Layout() >= 0 && d.Layout() <= 2 ? d.Layout() : 0);
  const TColor cells[4] = {d.CellColor1(), d.CellColor2(), d.CellColor3(), d.CellColor4()};
  for (int i = 0; i < 4; ++i) cbCell[i]->SetColor(cells[i]);
  cbText->SetColor(d.TextColor());
}

void TDetailedLayoutPage::StoreTo(TTallyshop_2 &s) const {
  TProductDetailedLayout &d = *s.Theme()->ProductDetailedLayout();
  d.SetShowDetailedPages(chkShowPages->isChecked());
  d.SetBorder(chkBorders->isChecked());
  d.SetLayout(cbLayout->currentIndex());
  d.SetCellColor1(cbCell[0]->Color());
  d.SetCellColor2(cbCell[1]->Color());
  d.SetCellColor3(cbCell[2]->Color());
  d.SetCellColor4(cbCell[3]->Color());
  d.SetTextColor(cbText->Color());
}
