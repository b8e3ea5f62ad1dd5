/*
 * Lists the installed themes from Context().themes, with read-only details and a preview image.
 * Clicking a row copies that theme into the edited settings through ChooseTheme, shows the copy's
 * details and emits ThemeChosen. LoadFrom rebuilds the list and highlights the store's own theme
 * by its entry text without copying it. StoreTo does nothing, because choosing a theme already
 * writes into the settings. Reloading replaces the themes manager with a new one owned by this
 * page.
 */
#include "TSelectThemePage.h"

#include "ProgramFolder.h"
#include "TAdminSettings.h"
#include "TMessageDlg.h"
#include "TTallyshop_2.h"
#include "TThemesManager.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace kelvo::admin;

TSelectThemePage::TSelectThemePage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgSelectTheme, context, parent) {
  auto *g = new QGridLayout;
  lblThemes = new QLabel(this);
  lstThemes = new QListWidget(this);
  lstThemes->setObjectName("lstThemes");
  btnReload = new QPushButton(this);
  btnReload->setObjectName("btnReload");
  g->addWidget(lblThemes, 0, 0);
  g->addWidget(lstThemes, 1, 0, 3, 1);
  g->addWidget(btnReload, 4, 0);
  auto *details = new QFormLayout;
  lblAuthor = new QLabel(this);
  edtAuthor = new QLineEdit(this);
  edtAuthor->setObjectName("edtAuthor");
  lblDescription = new QLabel(this);
  memDescription = new QPlainTextEdit(this);
  memDescription->setObjectName("memDescription");
  memDescription->setMaximumHeight(90);
  lblMSIE = new QLabel(this);
  edtMSIE = new QLineEdit(this);
  lblNetscape = new QLabel(this);
  edtNetscape = new QLineEdit(this);
  lblJava = new QLabel(this);
  edtJava = new QLineEdit(this);
  for (QLineEdit *e : {edtAuthor, edtMSIE, edtNetscape, edtJava}) e->setReadOnly(true);
  memDescription->setReadOnly(true);
  details->addRow(lblAuthor, edtAuthor);
  details->addRow(lblDescription, memDescription);
  details->addRow(lblMSIE, edtMSIE);
  details->addRow(lblNetscape, edtNetscape);
  details->addRow(lblJava, edtJava);
  g->addLayout(details, 1, 1);
  imgPreview = new QLabel(this);
  imgPreview->setObjectName("imgPreview");
  imgPreview->setMinimumSize(220, 170);
  imgPreview->setAlignment(Qt::AlignCenter);
  imgPreview->setFrameShape(QFrame::StyledPanel);
  g->addWidget(imgPreview, 2, 1, Qt::AlignLeft | Qt::AlignTop);
  g->setColumnStretch(1, 1);
  g->setRowStretch(3, 1);
  Body()->addLayout(g, 1);
  // Only itemClicked copies a theme. The setCurrentItem call in SelectStoreTheme and keyboard
  // navigation change the highlighted row without touching the settings.
  connect(lstThemes, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { ThemeClicked(lstThemes->row(item)); });
  connect(btnReload, &QPushButton::clicked, this, &TSelectThemePage::ReloadThemes);
  RetranslateUi();
}

TSelectThemePage::~TSelectThemePage() = default;

void TSelectThemePage::RetranslateUi() {
  lblThemes->setText(tr("Select a Theme"));
  btnReload->setText(tr("Reload All Themes"));
  lblAuthor->setText(tr("Author"));
  lblDescription->setText(tr("Additional Information"));
  lblMSIE->setText(tr("Min. MSIE Version"));
  lblNetscape->setText(tr("Min. Netscape Version"));
  lblJava->setText(tr("Min. Java Version"));
  // Text is set only when no preview is shown, so retranslating does not cover a loaded image.
  if (imgPreview->pixmap().isNull()) imgPreview->setText(tr("Preview Not Available"));
}

// The entry text is also the key that SelectStoreTheme searches for. Two themes with the same name
// give identical entries, and the first match is highlighted.
QString TSelectThemePage::EntryText(const TTheme &theme) { return QStringLiteral("Tallyshop Theme ") + theme.Name(); }

void TSelectThemePage::FillList() {
  lstThemes->clear();
  TThemesManager *themes = Context().themes;
  // A null themes manager leaves the list empty.
  for (int i = 0; themes && i < themes->Count(); ++i) lstThemes->addItem(EntryText(*themes->Theme(i)));
  const bool any = lstThemes->count() > 0;
  // With no themes, the list, author and description are disabled.
  for (QWidget *w : {static_cast<QWidget *>(lstThemes), static_cast<QWidget *>(edtAuthor),
                     static_cast<QWidget *>(memDescription)})
    w->setEnabled(any);
}

void TSelectThemePage::SelectStoreTheme(const TTallyshop_2 &s) {
  FillList();
  if (lstThemes->count() == 0) {
    ShowDetails(nullptr);
    return;
  }
  const TTheme &mine = *s.Theme();
  // If the store has a named theme, its own values are shown; when no entry matches, no row is
  // highlighted but the details still appear. If the name is empty, the first installed theme is
  // copied through ThemeClicked(0), so loading such a store edits the settings and emits
  // ThemeChosen.
  if (!mine.Name().isEmpty()) {
    // The store's own theme values are shown; nothing is copied.
    const QList<QListWidgetItem *> found = lstThemes->findItems(EntryText(mine), Qt::MatchExactly);
    if (!found.isEmpty()) lstThemes->setCurrentItem(found.first());
    ShowDetails(&mine);
    return;
  }
  lstThemes->setCurrentRow(0);
  ThemeClicked(0);
}

void TSelectThemePage::LoadFrom(const TTallyshop_2 &s) { SelectStoreTheme(s); }

void TSelectThemePage::ThemeClicked(int row) {
  TThemesManager *themes = Context().themes;
  // The row is used as an index into the manager. This holds because FillList adds the entries in
  // manager order.
  if (!themes || row < 0 || row >= themes->Count()) return;
  Context().settings.ChooseTheme(*themes->Theme(row));
  // The details come from the edited copy made by ChooseTheme, not from the installed theme.
  ShowDetails(Context().settings.Edited().Theme());
  emit ThemeChosen();
}

void TSelectThemePage::ShowDetails(const TTheme *theme) {
  edtAuthor->setText(theme ? theme->Author() : QString());
  memDescription->setPlainText(theme ? theme->Description().join('\n') : QString());
  edtMSIE->setText(theme ? theme->MinimumMicrosoftVersion() : QString());
  edtNetscape->setText(theme ? theme->MinimumNetscapeVersion() : QString());
  edtJava->setText(theme ? theme->MinimumJavaVersion() : QString());
  // "preview.bmp" is appended directly to Directory(), so the directory string must already end
  // with a separator.
  const QImage preview = theme && !theme->Directory().isEmpty() ? QImage(theme->Directory() + "preview.bmp") : QImage();
  if (preview.isNull()) {
    imgPreview->setPixmap(QPixmap());
    imgPreview->setText(tr("Preview Not Available"));
  } else {
    imgPreview->setPixmap(QPixmap::fromImage(preview));
  }
}

void TSelectThemePage::ReloadThemes() {
  // Declining leaves the themes manager and the settings untouched.
  if (!TMessageDlg::Confirm(tr("All changes made to the current theme will be lost.  Continue?"), this)) return;
  // Assigning destroys any manager this page created earlier. Context().themes pointed at that
  // manager, so it is repointed on the next line before anything reads it.
  m_reloaded = std::make_unique<TThemesManager>(kelvo::ProgramFolder());
  Context().themes = m_reloaded.get();
  // Rebuilds the list from the new manager and reselects the edited store's theme by name.
  SelectStoreTheme(Context().settings.Edited());
}
