/*
 * Shows the store's META key words as an editable list and its META description as free text,
 * reading and writing both through the settings' meta-tag object. On load the key words are split
 * into list entries, and on store they are joined back in list order. New, Modify, Delete and Sort
 * change the list in place and emit Modified. Description edits are handed to Watch.
 */
#include "TMetaTagsPage.h"

#include "TMessageDlg.h"
#include "TStoreRules.h"
#include "TTallyshop_2.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kelvo::admin;

TMetaTagsPage::TMetaTagsPage(TAdminContext &context, QWidget *parent) : TAdminPage(pgMetaTags, context, parent) {
  lblExplanation = new QLabel(this);
  lblExplanation->setWordWrap(true);
  Body()->addWidget(lblExplanation);
  // Row 0 holds the key-word caption, row 1 the list with the button column beside it, row 2 the
  // description caption, and row 3 the description spanning both columns. The stretch keeps the
  // buttons at the top.
  auto *g = new QGridLayout;
  lblKeywords = new QLabel(this);
  lstKeywords = new QListWidget(this);
  lstKeywords->setObjectName("lstKeywords");
  auto *buttons = new QVBoxLayout;
  btnNew = new QPushButton(this);
  btnNew->setObjectName("btnNew");
  btnModify = new QPushButton(this);
  btnModify->setObjectName("btnModify");
  btnDelete = new QPushButton(this);
  btnDelete->setObjectName("btnDelete");
  btnSort = new QPushButton(this);
  btnSort->setObjectName("btnSort");
  for (QPushButton *b : {btnNew, btnModify, btnDelete, btnSort}) buttons->addWidget(b);
  buttons->addStretch(1);
  g->addWidget(lblKeywords, 0, 0);
  g->addWidget(lstKeywords, 1, 0);
  g->addLayout(buttons, 1, 1);
  lblDescription = new QLabel(this);
  memDescription = new QPlainTextEdit(this);
  memDescription->setObjectName("memDescription");
  g->addWidget(lblDescription, 2, 0);
  g->addWidget(memDescription, 3, 0, 1, 2);
  Body()->addLayout(g, 1);
  connect(btnNew, &QPushButton::clicked, this, &TMetaTagsPage::AddMetaTag);
  connect(btnModify, &QPushButton::clicked, this, &TMetaTagsPage::ModifyMetaTag);
  connect(btnDelete, &QPushButton::clicked, this, &TMetaTagsPage::DeleteMetaTag);
  connect(btnSort, &QPushButton::clicked, this, &TMetaTagsPage::SortMetaTags);
  Watch(memDescription);
  RetranslateUi();
}

void TMetaTagsPage::RetranslateUi() {
  lblExplanation->setText(tr("META tags are read by search engines: the key words and the description help them "
                             "find your web site and show what it offers."));
  lblKeywords->setText(tr("Key Words:"));
  lblDescription->setText(tr("META  Description:"));
  btnNew->setText(tr("New"));
  btnModify->setText(tr("Modify"));
  btnDelete->setText(tr("Delete"));
  btnSort->setText(tr("Sort"));
}

void TMetaTagsPage::LoadFrom(const TTallyshop_2 &s) {
  // Cleared first so that reloading replaces the entries instead of adding to them.
  lstKeywords->clear();
  lstKeywords->addItems(SplitMetaKeywords(s.MetaTags()->MetaKeyWords()));
  memDescription->setPlainText(s.MetaTags()->MetaDescription());
}

// Words are collected in their current list order, so a sort or a later append decides their order
// in the stored string.
void TMetaTagsPage::StoreTo(TTallyshop_2 &s) const {
  QStringList words;
  for (int i = 0; i < lstKeywords->count(); ++i) words << lstKeywords->item(i)->text();
  s.MetaTags()->SetMetaKeyWords(JoinMetaKeywords(words));
  s.MetaTags()->SetMetaDescription(memDescription->toPlainText());
}

// The answer is trimmed; a cancelled or blank answer adds nothing. Duplicates are not checked, so
// the same word can appear twice.
void TMetaTagsPage::AddMetaTag() {
  bool ok = false;
  const QString word =
      QInputDialog::getText(this, tr("New META Key Word"), tr("Key Word  "), QLineEdit::Normal, QString(), &ok);
  if (!ok || word.trimmed().isEmpty()) return;
  lstKeywords->addItem(word.trimmed());
  emit Modified();
}

// Needs a current item; with none, or when cancelled, nothing changes. Modified is emitted after
// OK even if the text is unchanged.
void TMetaTagsPage::ModifyMetaTag() {
  QListWidgetItem *item = lstKeywords->currentItem();
  if (!item) return;
  bool ok = false;
  const QString word =
      QInputDialog::getText(this, tr("Modify META Key Word"), tr("Key Word  "), QLineEdit::Normal, item->text(), &ok);
  if (!ok) return;
  // An empty answer removes the key word.
  if (word.trimmed().isEmpty()) delete item;
  else item->setText(word.trimmed());
  emit Modified();
}

// Any answer other than Yes, including closing the box, keeps the item.
void TMetaTagsPage::DeleteMetaTag() {
  QListWidgetItem *item = lstKeywords->currentItem();
  if (!item) return;
  if (QMessageBox::warning(this, window()->windowTitle(), tr("Are you sure that you want to remove the selected META Tag?"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  delete item;
  emit Modified();
}

void TMetaTagsPage::SortMetaTags() {
  // Sorted once; later additions are appended.
  lstKeywords->sortItems();
  // Emitted even when the list was already in order.
  emit Modified();
}
