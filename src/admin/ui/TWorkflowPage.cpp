/*
 * Shows the workflow table's "Customer" stage in a grid and edits its rows through a dialog
 * supplied by TAdminServices. A custom delegate draws each row: the icon for its Action value,
 * then the "###"-separated summary segments in fixed colours. The page works on the table directly
 * rather than on the settings copy. RunDialog puts the table in Append or Edit state, posts when
 * the dialog returns true, and cancels on false, a table error or an abort. Each successful edit
 * emits Modified. StoreTo therefore does nothing, and LoadFrom and Shown only reset the table to
 * the customer stage.
 */
#include "TWorkflowPage.h"

#include "TAdminServices.h"
#include "TMessageDlg.h"
#include "TableModel.h"
#include "TdmTables.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {
// Stage number given to SetWorkflowStage; the tab bar holds only this one tab.
constexpr int kCustomerStage = 0;
constexpr int kSpacing = 5;
} // namespace

// Action values 1 to 4 pick a standard style icon; any other value gives a null icon, and paint
// then reserves no room for it.
QIcon TWorkflowDelegate::ActionIcon(int action) {
  QStyle *style = QApplication::style();
  switch (action) {
  case 1: return style->standardIcon(QStyle::SP_DialogYesButton);
  case 2: return style->standardIcon(QStyle::SP_FileDialogContentsView);
  case 3: return style->standardIcon(QStyle::SP_MessageBoxInformation);
  case 4: return style->standardIcon(QStyle::SP_DirLinkIcon);
  default: return {};
  }
}

void TWorkflowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  // The text is taken out before drawControl, so the style draws only the background, selection
  // and focus; the segments are drawn by hand below.
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString text = opt.text;
  opt.text.clear();
  QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  const bool selected = opt.state & QStyle::State_Selected;
  // The cast relies on the constructor installing a kelvo::TableModel; the grid row is used
  // directly as the record position in the table.
  const auto *model = static_cast<const kelvo::TableModel *>(index.model());
  const int action = int(model->GetTable()->RecordAt(index.row()).Value("Action").toLongLong());
  QRect r = opt.rect.adjusted(2, 0, -2, 0);
  painter->save();
  if (action > 0) {
    // The icon is at most 16 pixels and shrinks in short rows. For a 20-pixel row, size = min(16,
    // 18) = 16, drawn (20 - 16) / 2 = 2 pixels from the top.
    const int size = qMin(16, r.height() - 2);
    ActionIcon(action).paint(painter, QRect(r.left(), r.top() + (r.height() - size) / 2, size, size));
    r.setLeft(r.left() + size + kSpacing);
  }
  const QColor black = selected ? Qt::white : Qt::black;
  const QColor red = selected ? Qt::yellow : Qt::red;
  // Colour by segment index; the fifth segment takes the palette's text colour, or the
  // highlighted-text colour when selected.
  const QColor colours[5] = {black, red, black, red, opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text)};
  const QStringList segments = text.split(QStringLiteral("###"));
  // For "A###B###C", this draws bold "A" in black, then "B" in red and "C" in black. Each segment
  // starts at the previous left edge plus its width plus 5. Any segment after the fifth is
  // dropped.
  for (int i = 0; i < segments.size() && i < 5; ++i) {
    QFont f = opt.font;
    f.setBold(i == 0);
    painter->setFont(f);
    painter->setPen(colours[i]);
    const int w = QFontMetrics(f).horizontalAdvance(segments[i]);
    painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, segments[i]);
    r.setLeft(r.left() + w + kSpacing);
  }
  painter->restore();
}

QSize TWorkflowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
  QSize s = QStyledItemDelegate::sizeHint(option, index);
  // Rows are kept at least 20 pixels high so the 16-pixel icon fits.
  s.setHeight(qMax(s.height(), 20));
  return s;
}

TWorkflowPage::TWorkflowPage(TAdminContext &context, QWidget *parent) : TAdminPage(pgWorkflow, context, parent) {
  lblNote = new QLabel(this);
  lblNote->setWordWrap(true);
  Body()->addWidget(lblNote);
  tabStages = new QTabBar(this);
  tabStages->setObjectName("tabStages");
  // The one tab starts with empty text; RetranslateUi names it.
  tabStages->addTab(QString());
  Body()->addWidget(tabStages);
  // The model exposes only the DisplayField column.
  model = new kelvo::TableModel(context.tables.tblWorkflow, {"DisplayField"}, this);
  grdWorkflow = new QTableView(this);
  grdWorkflow->setObjectName("grdWorkflow");
  grdWorkflow->setModel(model);
  grdWorkflow->setItemDelegate(new TWorkflowDelegate(grdWorkflow));
  grdWorkflow->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdWorkflow->setSelectionMode(QAbstractItemView::SingleSelection);
  grdWorkflow->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdWorkflow->verticalHeader()->hide();
  grdWorkflow->horizontalHeader()->setStretchLastSection(true);
  Body()->addWidget(grdWorkflow, 1);
  const QList<QPushButton *> buttons = AddButtonRow({"btnAdd", "btnEdit", "btnDelete"});
  btnAdd = buttons[0];
  btnEdit = buttons[1];
  btnDelete = buttons[2];
  AddUpdateServerButton();
  // Add and Edit work only when the services provide the workflow dialog; Delete stays enabled. A
  // double-click still calls EditWorkflowEntry, but RunDialog then returns at once.
  const bool dialog = context.services.HasWorkflowDialog();
  btnAdd->setEnabled(dialog);
  btnEdit->setEnabled(dialog);
  connect(btnAdd, &QPushButton::clicked, this, &TWorkflowPage::AddWorkflowEntry);
  connect(btnEdit, &QPushButton::clicked, this, &TWorkflowPage::EditWorkflowEntry);
  connect(btnDelete, &QPushButton::clicked, this, &TWorkflowPage::DeleteWorkflowEntry);
  connect(grdWorkflow, &QTableView::doubleClicked, this, &TWorkflowPage::EditWorkflowEntry);
  // Runs last because it sets text on every widget created above.
  RetranslateUi();
}

void TWorkflowPage::RetranslateUi() {
  lblNote->setText(tr("Here you can modify the actions that the web server will take when an order is received. "));
  tabStages->setTabText(0, tr("Customer"));
  model->SetHeader("DisplayField", tr("Display Text"));
  btnAdd->setText(tr("Add"));
  btnEdit->setText(tr("Edit"));
  btnDelete->setText(tr("Delete"));
}

// The settings are ignored; loading only reselects the stage, and only while the table is open.
void TWorkflowPage::LoadFrom(const TTallyshop_2 &) {
  if (Context().tables.tblWorkflow->Active()) Context().tables.SetWorkflowStage(kCustomerStage);
}

void TWorkflowPage::Shown() {
  if (Context().tables.tblWorkflow->Active()) Context().tables.SetWorkflowStage(kCustomerStage);
}

void TWorkflowPage::RunDialog(bool adding) {
  kelvo::Table &t = *Context().tables.tblWorkflow;
  // If the table is closed or there is no dialog, nothing happens.
  if (!t.Active() || !Context().services.HasWorkflowDialog()) return;
  try {
    if (adding) {
      t.Append();
    } else {
      // The grid row is mapped to a row id through the table's view row ids; row is -1 when
      // nothing is current.
      const int row = grdWorkflow->currentIndex().row();
      if (t.IsEmpty() || row < 0) return;
      t.GotoRowId(t.ViewRowIds().value(row));
      t.Edit();
    }
    // The dialog works on the record that is in Append or Edit state.
    const bool ok = Context().services.EditWorkflow(this, Context().session);
    if (ok) {
      // Post is skipped if the dialog already posted and left the table in Browse.
      if (t.State() != kelvo::DataSetState::Browse) t.Post();
      // Finds the row's position among the view row ids so the grid selects the edited row;
      // indexOf gives -1 when the id is absent, which yields an invalid index.
      grdWorkflow->setCurrentIndex(model->index(t.ViewRowIds().indexOf(t.RowId()), 0));
      emit Modified();
    } else if (t.State() != kelvo::DataSetState::Browse) {
      t.Cancel();
    }
  } catch (const kelvo::TableError &e) {
    // Any pending append or edit is undone so the table is back in Browse before the message
    // appears.
    if (t.State() != kelvo::DataSetState::Browse) t.Cancel();
    TMessageDlg::ShowTableError(e, this);
  } catch (const kelvo::Abort &) {
    // An abort cancels the same way but shows no message.
    if (t.State() != kelvo::DataSetState::Browse) t.Cancel();
  }
}

void TWorkflowPage::AddWorkflowEntry() { RunDialog(true); }

void TWorkflowPage::EditWorkflowEntry() { RunDialog(false); }

void TWorkflowPage::DeleteWorkflowEntry() {
  DeleteViewRow(*Context().tables.tblWorkflow, grdWorkflow->currentIndex().row(),
                tr("Are you sure you want to remove this workflow?"));
}
