/*
 * Provides the "Category Properties" page and a painted sample of the navigation tree. The page
 * loads the theme's tree layout into its controls and keeps the theme folder and background
 * graphic name for the sample. StoreTo writes the controls back. Each control that affects the
 * look calls RefreshPreview, which copies values into TTreePreview's public fields and repaints.
 * The panel colour arrives separately through SetPanelColor: from the theme's second frame on
 * load, or from the theme properties page. The sample paints a fixed four-row tree from those
 * fields alone.
 */
#include "TCategoryPropertiesPage.h"

#include "ProgramFolder.h"
#include "TColorBox.h"
#include "TLayoutLists.h"
#include "TStoreRules.h"
#include "TTallyshop_2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QValidator>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {
// The title of the first node: quotes and slashes cannot be typed.
class TTitleValidator : public QValidator {
public:
  using QValidator::QValidator;
  // A single forbidden character makes the whole input Invalid, so the typed or pasted text is
  // refused. Empty input is Acceptable.
  State validate(QString &input, int &) const override {
    for (const QChar c : input)
      if (IsForbiddenTreeTitleChar(c)) return Invalid;
    return Acceptable;
  }
  // Cleans text with StripTreeTitle, the same cleaning that LoadFrom and StoreTo apply.
  void fixup(QString &input) const override { input = StripTreeTitle(input); }
};
} // namespace

TTreePreview::TTreePreview(QWidget *parent) : QWidget(parent) { setMinimumSize(220, 180); }

// Three or more gives 11 points, 2 gives 9, and anything lower (including 0 or negatives) gives 8.
int TTreePreview::PointSize(int htmlSize) { return htmlSize >= 3 ? 11 : htmlSize == 2 ? 9 : 8; }

void TTreePreview::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // The panel colour is filled first, so it shows through any transparent parts of the tiled
  // picture.
  p.fillRect(rect(), ToQColor(panelColor));
  // An empty path or an image that cannot be loaded leaves just the panel colour.
  if (!background.isEmpty()) {
    const QImage bg(background);
    if (!bg.isNull()) p.drawTiledPixmap(rect(), QPixmap::fromImage(bg));
  }
  p.setPen(palette().mid().color());
  // The -1 adjustment keeps the right and bottom frame lines inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont f(fontName);
  f.setPointSize(PointSize(fontSize));
  p.setFont(f);
  p.setPen(ToQColor(fontColor));
  // Indexes 0..5 of this list are used directly, so it must hold at least six names.
  const QStringList icons = TreeIconFiles();
  // Each call loads the file again; a missing file gives a null image.
  auto icon = [&](int i) { return QImage(iconFolder + icons[i]); };
  // The six icons in the order: first minus, first book, last plus, open folder, last node, closed folder.
  struct Row {
    // indent counts 18-pixel steps. left and right index the icon list; for example, the first row
    // draws icons 0 and 1.
    int indent;
    int left, right;
    QString text;
  } rows[] = {{0, 0, 1, title},
              {1, 2, 5, QCoreApplication::translate("TCategoryPropertiesPage", "Green Tea")},
              {1, 4, 3, QCoreApplication::translate("TCategoryPropertiesPage", "Black Tea")},
              {1, 2, 5, QCoreApplication::translate("TCategoryPropertiesPage", "Teapots")}};
  int y = 8;
  // The row height is the font height, but at least 18, plus 2, so icons fit even with small
  // fonts; for example, a font height of 13 gives 20.
  const int line = qMax(QFontMetrics(f).height(), 18) + 2;
  for (const Row &r : rows) {
    // For example, a child row starts at 8 + 1*18 = 26.
    int x = 8 + r.indent * 18;
    for (int i : {r.left, r.right}) {
      const QImage img = icon(i);
      if (!img.isNull()) {
        // Centres the icon vertically: in a 20-pixel row, a 16-pixel icon is drawn 2 pixels below
        // the row top.
        p.drawImage(QPoint(x, y + (line - img.height()) / 2), img);
        x += img.width();
      } else {
        // A missing icon still advances 16 pixels, so the text keeps its place.
        x += 16;
      }
    }
    // The text starts 3 pixels after the icons and its box stops 3 pixels short of the right edge.
    p.drawText(QRect(x + 3, y, width() - x - 6, line), Qt::AlignVCenter | Qt::AlignLeft, r.text);
    y += line;
  }
}

TCategoryPropertiesPage::TCategoryPropertiesPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgCategoryProperties, context, parent) {
  auto *row = new QHBoxLayout;
  auto *form = new QFormLayout;
  edtTitle = new QLineEdit(this);
  edtTitle->setObjectName("edtTitle");
  // The edit is the validator's parent and owns it.
  edtTitle->setValidator(new TTitleValidator(edtTitle));
  cbFontColor = new TColorBox(this);
  cbFontColor->setObjectName("cbFontColor");
  cbHighlightColor = new TColorBox(this);
  cbHighlightColor->setObjectName("cbHighlightColor");
  seFontSize = new QSpinBox(this);
  seFontSize->setObjectName("seFontSize");
  // The range 1..3 covers the HTML sizes PointSize tells apart; a stored value outside it is
  // clamped on load.
  seFontSize->setRange(1, 3);
  // Installed fonts are offered; a font of the theme that is not installed here is kept as it is.
  cbFontName = new QComboBox(this);
  cbFontName->setObjectName("cbFontName");
  // Editable, so a theme font that is not installed can be shown through setEditText and written
  // back unchanged.
  cbFontName->setEditable(true);
  cbFontName->addItems(QFontDatabase::families());
  lblTitle = new QLabel(this);
  lblFontColor = new QLabel(this);
  lblHighlight = new QLabel(this);
  lblFontSize = new QLabel(this);
  lblFontName = new QLabel(this);
  form->addRow(lblTitle, edtTitle);
  form->addRow(lblFontColor, cbFontColor);
  form->addRow(lblHighlight, cbHighlightColor);
  form->addRow(lblFontSize, seFontSize);
  form->addRow(lblFontName, cbFontName);
  gbIcons = new QGroupBox(this);
  auto *icons = new QFormLayout(gbIcons);
  lblIcons = new QLabel(gbIcons);
  cbTreeIcons = new QComboBox(gbIcons);
  cbTreeIcons->setObjectName("cbTreeIcons");
  // Each name is also the subfolder RefreshPreview reads the icons from.
  cbTreeIcons->addItems(TreeIconSets(kelvo::ProgramFolder()));
  icons->addRow(lblIcons, cbTreeIcons);
  form->addRow(gbIcons);
  chkBackground = new QCheckBox(this);
  chkBackground->setObjectName("chkBackground");
  form->addRow(chkBackground);
  row->addLayout(form, 1);
  pnlPreview = new TTreePreview(this);
  pnlPreview->setObjectName("pnlPreview");
  row->addWidget(pnlPreview, 1);
  Body()->addLayout(row);
  Body()->addStretch(1);
  // The highlight colour is only watched, not connected, because the sample does not draw it.
  connect(edtTitle, &QLineEdit::textChanged, this, &TCategoryPropertiesPage::RefreshPreview);
  connect(cbFontColor, &TColorBox::ColorChosen, this, &TCategoryPropertiesPage::RefreshPreview);
  connect(seFontSize, &QSpinBox::valueChanged, this, &TCategoryPropertiesPage::RefreshPreview);
  connect(cbFontName, &QComboBox::currentTextChanged, this, &TCategoryPropertiesPage::RefreshPreview);
  connect(cbTreeIcons, &QComboBox::currentIndexChanged, this, &TCategoryPropertiesPage::RefreshPreview);
  connect(chkBackground, &QCheckBox::toggled, this, &TCategoryPropertiesPage::RefreshPreview);
  for (QWidget *w : std::initializer_list<QWidget *>{edtTitle, cbFontColor, cbHighlightColor, seFontSize, cbFontName,
                                                      cbTreeIcons, chkBackground})
    Watch(w);
  RetranslateUi();
}

void TCategoryPropertiesPage::RetranslateUi() {
  lblTitle->setText(tr("Title of First Node"));
  lblFontColor->setText(tr("Font Normal Color"));
  lblHighlight->setText(tr("Font Highlight Color"));
  lblFontSize->setText(tr("Font Size"));
  lblFontName->setText(tr("Font Name"));
  gbIcons->setTitle(tr("Category Icons"));
  lblIcons->setText(tr("Tree layouts"));
  chkBackground->setText(tr("Show background graphic behind Category Tree if theme has one"));
  // Repaints because the sample's row texts are translated at paint time.
  pnlPreview->update();
}

void TCategoryPropertiesPage::SetPanelColor(TColor color) {
  // Only the sample changes; this page never stores the panel colour.
  pnlPreview->panelColor = color;
  pnlPreview->update();
}

void TCategoryPropertiesPage::RefreshPreview() {
  pnlPreview->title = edtTitle->text();
  pnlPreview->fontColor = cbFontColor->Color();
  pnlPreview->fontSize = seFontSize->value();
  pnlPreview->fontName = cbFontName->currentText();
  // The icon folder is the chosen set's folder under the shared tree icons, with a trailing
  // separator for TTreePreview to append file names.
  pnlPreview->iconFolder =
      kelvo::ProgramFolder() + QStringLiteral("Themes/_Common/treeicons/") + cbTreeIcons->currentText() + '/';
  const QString bg = m_themeFolder + QStringLiteral("images/") + m_bgGraphic;
  // A background is used only when the box is checked, both the folder and the name are known, and
  // the file exists under the theme's "images/". Otherwise the sample shows the panel colour
  // alone.
  pnlPreview->background =
      chkBackground->isChecked() && !m_themeFolder.isEmpty() && !m_bgGraphic.isEmpty() && QFileInfo(bg).isFile() ? bg
                                                                                                                 : QString();
  pnlPreview->update();
}

void TCategoryPropertiesPage::LoadFrom(const TTallyshop_2 &s) {
  const TTreeLayout &t = *s.Theme()->TreeLayout();
  // Kept for RefreshPreview. Since ThemeChanged calls LoadFrom, a new theme brings its own folder
  // and graphic.
  m_themeFolder = s.Theme()->Directory();
  m_bgGraphic = t.BGGraphic();
  // Stripped on load, so the edit never starts with characters the validator would refuse.
  edtTitle->setText(StripTreeTitle(t.Title()));
  cbFontColor->SetColor(t.FontColor());
  cbHighlightColor->SetColor(t.HighlightColor());
  seFontSize->setValue(t.FontSize());
  cbFontName->setEditText(t.FontName());
  const int icons = cbTreeIcons->findText(t.TreeIcons());
  // An unknown icon set falls back to the first entry, or to -1 when the list is empty.
  cbTreeIcons->setCurrentIndex(icons >= 0 ? icons : (cbTreeIcons->count() ? 0 : -1));
  chkBackground->setChecked(t.ShowBGGraphic());
  SetPanelColor(s.Theme()->Frame2()->Color());
  // Called directly because setters emit only on real changes, and the two stored members emit
  // nothing at all.
  RefreshPreview();
}

void TCategoryPropertiesPage::StoreTo(TTallyshop_2 &s) const {
  TTreeLayout &t = *s.Theme()->TreeLayout();
  // Stripped again, so only allowed characters reach the settings.
  t.SetTitle(StripTreeTitle(edtTitle->text()));
  t.SetFontColor(cbFontColor->Color());
  t.SetHighlightColor(cbHighlightColor->Color());
  t.SetFontSize(seFontSize->value());
  t.SetFontName(cbFontName->currentText());
  // With no set selected (an empty list), the stored icon set is kept.
  if (cbTreeIcons->currentIndex() >= 0) t.SetTreeIcons(cbTreeIcons->currentText());
  t.SetShowBGGraphic(chkBackground->isChecked());
}
