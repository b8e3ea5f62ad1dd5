/*
 * Lists every group from ServerGroups with a marker column and a label, both keyed by the group's
 * bit in m_markers and m_labels. ShowGroups greys out the groups not being sent, and SetCurrent
 * and SetFinished mark progress. Cancel and any attempt to close the window only set m_cancelled,
 * which the upload polls through CancelRequested.
 */
#include "TfrmUploadSteps.h"

#include "TServerGroups.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUploadSteps::TfrmUploadSteps(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUploadSteps"));
  setWindowTitle(tr("Uploading..."));
  auto *layout = new QVBoxLayout(this);
  auto *heading = new QLabel(tr("Uploading your Company Details"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading->setFont(bold);
  layout->addWidget(heading);
  auto *text = new QLabel(tr("Sending your information to the Tallyshop secure servers. This process may take several "
                             "minutes. Please wait while the server uploads."),
                          this);
  text->setWordWrap(true);
  layout->addWidget(text);
  auto *grid = new QGridLayout;
  int row = 0;
  for (const TServerGroupInfo &g : ServerGroups()) {
    auto *marker = new QLabel(this);
    // Reserves the width of "Processing ->" plus 8 pixels, so the labels do not shift when a
    // marker's text changes.
    marker->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Processing ->")) + 8);
    auto *label = new QLabel(QCoreApplication::translate("TfrmUploadSteps", g.stepLabel), this);
    label->setObjectName(QStringLiteral("lbl%1").arg(QString::fromLatin1(g.commandName)));
    grid->addWidget(marker, row, 0);
    grid->addWidget(label, row, 1);
    m_markers.insert(g.group, marker);
    m_labels.insert(g.group, label);
    ++row;
  }
  layout->addLayout(grid);
  btnCancel = new QPushButton(tr("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    m_cancelled = true;
    btnCancel->setEnabled(false);
  });
  layout->addWidget(btnCancel, 0, Qt::AlignRight);
}

void TfrmUploadSteps::ShowGroups(int groups) {
  // A label is enabled when its group's bit is in groups. For example, groups 5 keeps only the
  // labels for bits 1 and 4 enabled.
  for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it) it.value()->setEnabled(groups & it.key());
}

void TfrmUploadSteps::SetCurrent(int group) {
  for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it) {
    QFont f = it.value()->font();
    // Only the current group's label is bold, so the label of any earlier group loses its bold
    // here.
    f.setBold(it.key() == group);
    it.value()->setFont(f);
  }
  if (QLabel *marker = m_markers.value(group)) marker->setText(tr("Processing ->"));
}

void TfrmUploadSteps::SetFinished(int group, bool accepted) {
  if (QLabel *marker = m_markers.value(group)) marker->setText(accepted ? tr("Sent") : tr("Problem"));
  if (QLabel *label = m_labels.value(group)) {
    QFont f = label->font();
    f.setBold(false);
    label->setFont(f);
  }
}

void TfrmUploadSteps::closeEvent(QCloseEvent *event) {
  // Closing the window while groups are sent is a cancel.
  m_cancelled = true;
  // The window never closes itself; CloseSteps in TUploadServerWindows hides and deletes it.
  event->ignore();
}
