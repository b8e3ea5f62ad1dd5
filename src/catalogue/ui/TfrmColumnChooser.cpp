/*
 * Lists the grid header's columns in their on-screen order, each with a check box, and applies
 * every tick straight to the header. Because changes take effect at once, closing the dialog has
 * nothing left to apply or undo.
 */
#include "TfrmColumnChooser.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmColumnChooser::TfrmColumnChooser(QHeaderView *header, QWidget *parent) : QDialog(parent), m_header(header) {
  setObjectName("frmColumnChooser");
  setWindowTitle(tr("Custom Columns"));
  auto *layout = new QVBoxLayout(this);
  lstColumns = new QListWidget(this);
  lstColumns->setObjectName("lstColumns");
  QAbstractItemModel *model = header->model();
  // Walks the visual positions so the list follows any columns the user has dragged; each item
  // keeps its logical index in UserRole, since the header calls below take logical indexes.
  for (int visual = 0; visual < header->count(); ++visual) {
    const int logical = header->logicalIndex(visual);
    auto *item = new QListWidgetItem(model->headerData(logical, Qt::Horizontal).toString(), lstColumns);
    item->setData(Qt::UserRole, logical);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    // The initial check states are set before the itemChanged connection below exists, so filling
    // the list does not touch the header.
    item->setCheckState(header->isSectionHidden(logical) ? Qt::Unchecked : Qt::Checked);
  }
  layout->addWidget(lstColumns);
  connect(lstColumns, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
    const int logical = item->data(Qt::UserRole).toInt();
    const bool show = item->checkState() == Qt::Checked;
    m_header->setSectionHidden(logical, !show);
    // A column shown again with a width under 20 pixels is widened to 90, so a ticked column is
    // not left too narrow to see.
    if (show && m_header->sectionSize(logical) < 20) m_header->resizeSection(logical, 90);
  });
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnClose = new QPushButton(tr("Close"), this);
  btnClose->setObjectName("btnClose");
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
}
