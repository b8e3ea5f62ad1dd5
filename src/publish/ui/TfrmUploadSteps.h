#pragma once
// "Uploading...": the steps of a settings upload, the one being sent in bold with "Processing ->" beside it,
// and "Cancel". Shown (not modal) while the groups are sent.
#include <QDialog>
#include <QHash>

class QLabel;
class QPushButton;

class TfrmUploadSteps : public QDialog {
  Q_OBJECT
public:
  explicit TfrmUploadSteps(QWidget *parent = nullptr);
  // Marks the group being sent; the groups not in the upload are shown greyed.
  void ShowGroups(int groups);
  void SetCurrent(int group);
  void SetFinished(int group, bool accepted);
  bool CancelRequested() const { return m_cancelled; }
  QLabel *Label(int group) const { return m_labels.value(group); }
  QLabel *Marker(int group) const { return m_markers.value(group); }
  QPushButton *btnCancel;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  QHash<int, QLabel *> m_labels;
  QHash<int, QLabel *> m_markers;
  bool m_cancelled = false;
};
