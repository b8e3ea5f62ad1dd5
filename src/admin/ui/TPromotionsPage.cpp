/*
 * Builds the promotions page: the shared fields (name, description, running flag, type, expiry)
 * sit in a form, and below it is a stack with one panel per promotion type. Each panel is a
 * sentence made of labels with value boxes between them. The type combo picks the panel shown.
 * RetranslateUi fills the labels in the order the constructor created them. LoadFrom writes the
 * stored values into every panel, while StoreTo reads only the chosen type's panel and passes
 * those values, with the 1-based type, to StorePromotion.
 */
#include "TPromotionsPage.h"

#include "TStoreRules.h"
#include "TTallyshop_2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {
// Percentage from 0 to 100 with three decimals. Every panel that has one uses the same object
// name, so object names are not unique across the stack.
QDoubleSpinBox *percentBox(QWidget *parent) {
  auto *s = new QDoubleSpinBox(parent);
  s->setObjectName("sePercentage");
  s->setRange(0, 100);
  s->setDecimals(3);
  return s;
}
// Money amount from 0 to 1e9 with two decimals; the caller supplies the object name, which repeats
// across panels.
QDoubleSpinBox *moneyBox(QWidget *parent, const char *name) {
  auto *s = new QDoubleSpinBox(parent);
  s->setObjectName(name);
  s->setRange(0, 1e9);
  s->setDecimals(2);
  return s;
}
// Whole item count from 0 to 1,000,000.
QSpinBox *itemsBox(QWidget *parent) {
  auto *s = new QSpinBox(parent);
  s->setObjectName("seItemsOver");
  s->setRange(0, 1000000);
  return s;
}
} // namespace

TPromotionsPage::TPromotionsPage(TAdminContext &context, QWidget *parent) : TAdminPage(pgPromotions, context, parent) {
  lblNote = new QLabel(this);
  lblNote->setWordWrap(true);
  Body()->addWidget(lblNote);
  auto *form = new QFormLayout;
  lblName = new QLabel(this);
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  lblDescription = new QLabel(this);
  memDescription = new QPlainTextEdit(this);
  memDescription->setObjectName("memDescription");
  memDescription->setMaximumHeight(80);
  chkActive = new QCheckBox(this);
  chkActive->setObjectName("chkActive");
  lblType = new QLabel(this);
  cbType = new QComboBox(this);
  cbType->setObjectName("cbType");
  // The items start empty and get their captions in RetranslateUi, so combo index i stands for
  // promotion type i + 1.
  for (int i = 0; i < kPromotionTypeCount; ++i) cbType->addItem(QString());
  lblExpiry = new QLabel(this);
  dtExpiry = new QDateTimeEdit(this);
  dtExpiry->setObjectName("dtExpiry");
  dtExpiry->setCalendarPopup(true);
  dtExpiry->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  form->addRow(lblName, edtName);
  form->addRow(lblDescription, memDescription);
  form->addRow(chkActive);
  form->addRow(lblType, cbType);
  form->addRow(lblExpiry, dtExpiry);
  Body()->addLayout(form);

  pnlTypes = new QStackedWidget(this);
  pnlTypes->setObjectName("pnlTypes");
  // Panels are added to the stack in type order, so stack index, combo index and the index into
  // the value arrays are all type - 1.
  for (int t = 0; t < kPromotionTypeCount; ++t) {
    auto *panel = new QWidget(pnlTypes);
    panel->setObjectName(QStringLiteral("pnlType%1").arg(t + 1));
    auto *row = new QHBoxLayout(panel);
    // Each call appends a label to m_sentences. RetranslateUi indexes that list across all panels
    // in creation order, so the call order here fixes which text each label gets.
    auto sentence = [&] {
      auto *l = new QLabel(panel);
      m_sentences << l;
      row->addWidget(l);
    };
    // Type 1 makes two sentence labels and types 2 to 5 make three each, 14 in all, which matches
    // the 14 entries of the texts array in RetranslateUi.
    switch (t + 1) {
    case 1:
      sentence();
      row->addWidget(sePercentage[t] = percentBox(panel));
      sentence();
      break;
    case 2:
      sentence();
      row->addWidget(seSpendOver[t] = moneyBox(panel, "seSpendOver"));
      sentence();
      row->addWidget(sePercentage[t] = percentBox(panel));
      sentence();
      break;
    case 3:
      sentence();
      row->addWidget(seSpendOver[t] = moneyBox(panel, "seSpendOver"));
      sentence();
      row->addWidget(seAmountOff[t] = moneyBox(panel, "seAmountOff"));
      sentence();
      break;
    case 4:
      sentence();
      row->addWidget(seItemsOver[t] = itemsBox(panel));
      sentence();
      row->addWidget(sePercentage[t] = percentBox(panel));
      sentence();
      break;
    case 5:
      sentence();
      row->addWidget(seItemsOver[t] = itemsBox(panel));
      sentence();
      row->addWidget(seAmountOff[t] = moneyBox(panel, "seAmountOff"));
      sentence();
      break;
    }
    row->addStretch(1);
    pnlTypes->addWidget(panel);
    // Only the boxes this panel created are non-null, and the others stay null from the header's
    // {} initialisers; only the non-null ones are watched.
    for (QWidget *w : std::initializer_list<QWidget *>{sePercentage[t], seSpendOver[t], seAmountOff[t], seItemsOver[t]})
      if (w) Watch(w);
  }
  Body()->addWidget(pnlTypes);
  Body()->addStretch(1);
  AddUpdateServerButton();
  // Choosing a type shows its panel. LoadFrom also sets the stack index itself.
  connect(cbType, &QComboBox::currentIndexChanged, pnlTypes, &QStackedWidget::setCurrentIndex);
  for (QWidget *w : {static_cast<QWidget *>(edtName), static_cast<QWidget *>(memDescription),
                     static_cast<QWidget *>(chkActive), static_cast<QWidget *>(cbType), static_cast<QWidget *>(dtExpiry)})
    Watch(w);
  RetranslateUi();
}

void TPromotionsPage::RetranslateUi() {
  lblNote->setText(tr("Not all servers support promotions. A promotion becomes active only after the shopping cart "
                      "has been uploaded to the server."));
  lblName->setText(tr("Promotion Name"));
  lblDescription->setText(tr("Promotion Description"));
  chkActive->setText(tr("This promotion is currently running"));
  lblType->setText(tr("Promotion Type"));
  lblExpiry->setText(tr("Run the promotion until"));
  // The array holds five captions and the header's value arrays also have five slots, so
  // kPromotionTypeCount must not exceed 5.
  const QString types[5] = {tr("Fixed Percentage off the Subtotal"), tr("Spend over $X and get a percentage off"),
                            tr("Spend over $X and get a fixed amount off"),
                            tr("Purchase more than X items and receive a percentage off"),
                            tr("Purchase more than X items and receive a fixed amount off")};
  for (int i = 0; i < kPromotionTypeCount; ++i) cbType->setItemText(i, types[i]);
  const QString offSubtotal = tr("is taken off the subtotal before the freight amount is applied");
  const QString percentOff = tr("% is taken off the subtotal before the freight amount is applied");
  // The entries follow the sentence() calls panel by panel. For example, type 2 reads "Whenever
  // more than [amount] is spent on an order then [percent] % is taken off the subtotal…".
  const QString texts[] = {
      // 1
      tr("A fixed"), percentOff,
      // 2
      tr("Whenever more than"), tr("is spent on an order then"), percentOff,
      // 3
      tr("Whenever more than"), tr("is spent on an order then"), offSubtotal,
      // 4
      tr("Whenever more than"), tr("items are purchased then"), percentOff,
      // 5
      tr("Whenever more than"), tr("items are purchased then"), offSubtotal};
  // Label i gets texts[i]. A label added in the constructor needs a text added here at the same
  // position.
  for (int i = 0; i < m_sentences.size(); ++i) m_sentences[i]->setText(texts[i]);
}

void TPromotionsPage::LoadFrom(const TTallyshop_2 &s) {
  const TPromotion &p = *s.Promotion();
  edtName->setText(p.PromotionName());
  memDescription->setPlainText(p.PromotionDescription());
  chkActive->setChecked(p.Active());
  const int type = p.PromotionType();
  // A stored type outside 1..kPromotionTypeCount falls back to the first type. For example, type 3
  // selects index 2, while type 0 or 9 selects index 0.
  cbType->setCurrentIndex(type >= 1 && type <= kPromotionTypeCount ? type - 1 : 0);
  pnlTypes->setCurrentIndex(cbType->currentIndex());
  dtExpiry->setDateTime(kelvo::FromDateTime(p.Expirydate()));
  // Every panel shows the stored values.
  for (int t = 0; t < kPromotionTypeCount; ++t) {
    // The same stored percentage goes into panels 1, 2 and 4, and likewise for the other values.
    // Switching the type in the combo therefore keeps the loaded number.
    if (sePercentage[t]) sePercentage[t]->setValue(p.Percentage());
    if (seSpendOver[t]) seSpendOver[t]->setValue(p.SpendMoreThanAmount());
    if (seAmountOff[t]) seAmountOff[t]->setValue(p.Amount());
    if (seItemsOver[t]) seItemsOver[t]->setValue(p.PurchaseMoreThanItems());
  }
}

void TPromotionsPage::StoreTo(TTallyshop_2 &s) const {
  TPromotion &p = *s.Promotion();
  p.SetPromotionName(edtName->text());
  p.SetPromotionDescription(memDescription->toPlainText());
  p.SetActive(chkActive->isChecked());
  p.SetExpirydate(kelvo::ToDateTime(dtExpiry->dateTime()));
  // t is the zero-based combo index. It selects the panel, and t + 1 is passed as the type.
  const int t = cbType->currentIndex();
  // Only the fields the chosen panel owns are filled; the rest keep TPromotionValues' defaults.
  // For example, type 3 sets spendOver and amountOff only.
  TPromotionValues v;
  if (sePercentage[t]) v.percentage = sePercentage[t]->value();
  if (seSpendOver[t]) v.spendOver = seSpendOver[t]->value();
  if (seAmountOff[t]) v.amountOff = seAmountOff[t]->value();
  if (seItemsOver[t]) v.itemsOver = seItemsOver[t]->value();
  StorePromotion(p, t + 1, v);
}
