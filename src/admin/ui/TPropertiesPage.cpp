/*
 * Builds the properties page: a form with the web site title, a note under it and an editable
 * combo of leading page names, plus a group whose button asks the admin services to choose the
 * HTML editor. LoadFrom and StoreTo copy the title and the leading page name; the name is
 * normalised before it is stored.
 */
#include "TPropertiesPage.h"

#include "TAdminServices.h"
#include "TStoreRules.h"
#include "TTallyshop_2.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPropertiesPage::TPropertiesPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(kelvo::admin::pgProperties, context, parent) {
  auto *form = new QFormLayout;
  lblTitle = new QLabel(this);
  edtWebSiteTitle = new QLineEdit(this);
  edtWebSiteTitle->setObjectName("edtWebSiteTitle");
  lblTitleNote = new QLabel(this);
  form->addRow(lblTitle, edtWebSiteTitle);
  // The empty label text puts the note in the field column under the title box.
  form->addRow(QString(), lblTitleNote);
  lblLeadingPage = new QLabel(this);
  cbLeadingPage = new QComboBox(this);
  cbLeadingPage->setObjectName("cbLeadingPage");
  // Editable, so a name that is not in the list can be typed. LoadFrom uses setEditText, so a
  // stored name that is not in the list still shows.
  cbLeadingPage->setEditable(true);
  cbLeadingPage->addItems(kelvo::admin::LeadingPageNames());
  form->addRow(lblLeadingPage, cbLeadingPage);
  Body()->addLayout(form);

  gbEditor = new QGroupBox(this);
  auto *editorRow = new QHBoxLayout(gbEditor);
  btnSelectHTMLEditor = new QPushButton(gbEditor);
  btnSelectHTMLEditor->setObjectName("btnSelectHTMLEditor");
  // The enabled state is read once, here; it does not change later.
  btnSelectHTMLEditor->setEnabled(context.services.HasEditorChoice());
  editorRow->addWidget(btnSelectHTMLEditor);
  editorRow->addStretch(1);
  Body()->addWidget(gbEditor);
  Body()->addStretch(1);
  // The editor choice goes straight to the services and is not part of LoadFrom, StoreTo or the
  // watched controls.
  connect(btnSelectHTMLEditor, &QPushButton::clicked, this, [this] { Context().services.SelectHtmlEditor(this); });
  Watch(edtWebSiteTitle);
  Watch(cbLeadingPage);
  RetranslateUi();
}

void TPropertiesPage::RetranslateUi() {
  lblTitle->setText(tr(" Web Site Title"));
  lblTitleNote->setText(tr("(This will appear on the top of internet browser)"));
  lblLeadingPage->setText(tr("Leading Page Filename"));
  gbEditor->setTitle(tr("Default HTML Editor"));
  btnSelectHTMLEditor->setText(tr("Select HTML Editor"));
}

void TPropertiesPage::LoadFrom(const TTallyshop_2 &s) {
  edtWebSiteTitle->setText(s.WWWTitle());
  cbLeadingPage->setEditText(s.LeadingPagename());
}

void TPropertiesPage::StoreTo(TTallyshop_2 &s) const {
  s.SetWWWTitle(edtWebSiteTitle->text());
  // Whatever was typed or picked is normalised before it is written.
  s.SetLeadingPagename(kelvo::admin::NormaliseLeadingPageName(cbLeadingPage->currentText()));
}
