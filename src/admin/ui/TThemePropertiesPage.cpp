/*
 * Edits the theme's three link colours and the settings of its top, tree and content frames. The
 * constructor builds one tab per frame. Only the top and tree tabs get border, size, show-border
 * and no-resize controls, and those array slots stay null for the content frame, so every method
 * checks them before use. LoadFrom and StoreTo walk the frames by index through frame(), and the
 * tree frame's colour is also sent out through TreeFrameColorChanged.
 */
#include "TThemePropertiesPage.h"

#include "TColorBox.h"
#include "TTallyshop_2.h"
#include "TThemesManager.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {
TFrame *frame(const TTallyshop_2 &s, int i) {
  // Index 0 is the top frame and 1 the tree frame; any other value gives the content frame.
  return i == 0 ? s.Theme()->Frame1() : i == 1 ? s.Theme()->Frame2() : s.Theme()->Frame3();
}
} // namespace

TThemePropertiesPage::TThemePropertiesPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgThemeProperties, context, parent) {
  gbLinks = new QGroupBox(this);
  auto *lf = new QFormLayout(gbLinks);
  cbLinks = new TColorBox(gbLinks);
  cbLinks->setObjectName("cbLinks");
  cbActiveLinks = new TColorBox(gbLinks);
  cbActiveLinks->setObjectName("cbActiveLinks");
  cbVisitedLinks = new TColorBox(gbLinks);
  cbVisitedLinks->setObjectName("cbVisitedLinks");
  lblLinks = new QLabel(gbLinks);
  lblActive = new QLabel(gbLinks);
  lblVisited = new QLabel(gbLinks);
  lf->addRow(lblLinks, cbLinks);
  lf->addRow(lblActive, cbActiveLinks);
  lf->addRow(lblVisited, cbVisitedLinks);
  Body()->addWidget(gbLinks);
  pcFrames = new QTabWidget(this);
  pcFrames->setObjectName("pcFrames");
  for (int i = 0; i < 3; ++i) {
    auto *tab = new QWidget(pcFrames);
    auto *f = new QFormLayout(tab);
    if (i < 2) {
      seBorder[i] = new QSpinBox(tab);
      seBorder[i]->setObjectName("seBorder");
      seSize[i] = new QSpinBox(tab);
      // The top frame's size is its height and the tree frame's is its width; LoadFrom and StoreTo
      // use the same split.
      seSize[i]->setObjectName(i == 0 ? "seHeight" : "seWidth");
      // Border and size accept 0..9999; QSpinBox clamps a loaded value outside that range to the
      // nearest limit.
      for (QSpinBox *s : {seBorder[i], seSize[i]}) s->setRange(0, 9999);
      lblBorder[i] = new QLabel(tab);
      lblSize[i] = new QLabel(tab);
      f->addRow(lblBorder[i], seBorder[i]);
      f->addRow(lblSize[i], seSize[i]);
    }
    cbColor[i] = new TColorBox(tab);
    cbColor[i]->setObjectName("cbColor");
    lblColor[i] = new QLabel(tab);
    f->addRow(lblColor[i], cbColor[i]);
    if (i < 2) {
      chkShowBorder[i] = new QCheckBox(tab);
      chkShowBorder[i]->setObjectName("chkShowBorder");
      chkNoResize[i] = new QCheckBox(tab);
      chkNoResize[i]->setObjectName("chkNoResize");
      f->addRow(chkShowBorder[i]);
      f->addRow(chkNoResize[i]);
    }
    chkNoScroll[i] = new QCheckBox(tab);
    chkNoScroll[i]->setObjectName("chkNoScroll");
    f->addRow(chkNoScroll[i]);
    lblNote[i] = new QLabel(tab);
    lblNote[i]->setWordWrap(true);
    f->addRow(lblNote[i]);
    pcFrames->addTab(tab, QString());
    // The content tab's null slots are skipped, so only controls that were created are watched.
    for (QWidget *w : std::initializer_list<QWidget *>{seBorder[i], seSize[i], cbColor[i], chkShowBorder[i],
                                                         chkNoResize[i], chkNoScroll[i]})
      if (w) Watch(w);
  }
  Body()->addWidget(pcFrames, 1);
  // Choosing a tree-frame colour is passed on at once, before the page is stored.
  connect(cbColor[1], &TColorBox::ColorChosen, this, &TThemePropertiesPage::TreeFrameColorChanged);
  for (TColorBox *c : {cbLinks, cbActiveLinks, cbVisitedLinks}) Watch(c);
  RetranslateUi();
}

void TThemePropertiesPage::RetranslateUi() {
  gbLinks->setTitle(tr("Hypertext Link Colors"));
  lblLinks->setText(tr("Links"));
  lblActive->setText(tr("Active Links"));
  lblVisited->setText(tr("Visited Links"));
  pcFrames->setTabText(0, tr("Top Frame"));
  pcFrames->setTabText(1, tr("Tree Frame"));
  pcFrames->setTabText(2, tr("Content Frame"));
  for (int i = 0; i < 3; ++i) {
    if (lblBorder[i]) lblBorder[i]->setText(tr("Border"));
    if (lblSize[i]) lblSize[i]->setText(i == 0 ? tr("Height") : tr("Width"));
    lblColor[i]->setText(tr("Background Color"));
    if (chkShowBorder[i]) chkShowBorder[i]->setText(tr("Show Border"));
    if (chkNoResize[i]) chkNoResize[i]->setText(tr("No Resize"));
    chkNoScroll[i]->setText(tr("No Scroll"));
  }
  lblNote[0]->setText(tr("Note that the Additional Pages Buttons appears on this frame"));
  lblNote[1]->setText(tr("Note that the Category Tree appears on this frame"));
  lblNote[2]->setText(tr("Note that all content pages appear inside this frame, including the Shopping Cart"));
}

void TThemePropertiesPage::LoadFrom(const TTallyshop_2 &s) {
  const TTheme &t = *s.Theme();
  // "Default" stands for the theme's own colour as installed.
  const TTheme *installed = nullptr;
  // Context().themes may be null, in which case no installed theme is found. If several installed
  // themes share the name, the last match wins.
  for (int i = 0; Context().themes && i < Context().themes->Count(); ++i)
    if (Context().themes->Theme(i)->Name() == t.Name()) installed = Context().themes->Theme(i);
  // Without an installed theme of this name, the theme's current colours serve as the defaults.
  const TTheme &own = installed ? *installed : t;
  cbLinks->SetDefaultColor(own.LinkColor());
  cbActiveLinks->SetDefaultColor(own.ActiveLinkColor());
  cbVisitedLinks->SetDefaultColor(own.VisitedLinkColor());
  cbLinks->SetColor(t.LinkColor());
  cbActiveLinks->SetColor(t.ActiveLinkColor());
  cbVisitedLinks->SetColor(t.VisitedLinkColor());
  for (int i = 0; i < 3; ++i) {
    const TFrame &f = *frame(s, i);
    if (seBorder[i]) seBorder[i]->setValue(f.Border());
    if (seSize[i]) seSize[i]->setValue(i == 0 ? f.Height() : f.Width());
    cbColor[i]->SetColor(f.Color());
    if (chkShowBorder[i]) chkShowBorder[i]->setChecked(f.ShowBorder());
    if (chkNoResize[i]) chkNoResize[i]->setChecked(f.NoResize());
    chkNoScroll[i]->setChecked(f.NoScroll());
  }
  // Emitted after every load, so listeners learn the loaded tree colour whether or not SetColor
  // reports it.
  emit TreeFrameColorChanged(s.Theme()->Frame2()->Color());
}

void TThemePropertiesPage::StoreTo(TTallyshop_2 &s) const {
  TTheme &t = *s.Theme();
  t.SetLinkColor(cbLinks->Color());
  t.SetActiveLinkColor(cbActiveLinks->Color());
  t.SetVisitedLinkColor(cbVisitedLinks->Color());
  for (int i = 0; i < 3; ++i) {
    TFrame &f = *frame(s, i);
    if (seBorder[i]) f.SetBorder(seBorder[i]->value());
    if (seSize[i]) {
      if (i == 0) f.SetHeight(seSize[i]->value());
      else f.SetWidth(seSize[i]->value());
    }
    f.SetColor(cbColor[i]->Color());
    if (chkShowBorder[i]) f.SetShowBorder(chkShowBorder[i]->isChecked());
    if (chkNoResize[i]) f.SetNoResize(chkNoResize[i]->isChecked());
    f.SetNoScroll(chkNoScroll[i]->isChecked());
  }
}
