#pragma once
// The base of both navigation tree generators: where the categories are read (a data set and the names of
// its fields) and how the tree looks (root, font, colours, background picture).
#include "TColor.h"
#include "TTreeDataSet.h"

#include <QString>
#include <functional>

class TWebTreeview {
public:
  TWebTreeview();
  virtual ~TWebTreeview() = default;

  // Where the categories are read. Setting a field name while the data set is open to a name it does not
  // have warns "Field does not exist" and leaves the property empty.
  void SetDataSource(TTreeDataSet *dataSet) { m_dataSet = dataSet; }
  TTreeDataSet *DataSource() const { return m_dataSet; }
  QString KeyField() const { return m_keyField; }
  QString ParentKeyField() const { return m_parentKeyField; }
  QString CatNameField() const { return m_catNameField; }
  QString URLField() const { return m_urlField; }
  QString TargetField() const { return m_targetField; }
  QString StartOpenField() const { return m_startOpenField; }
  void SetKeyField(const QString &name) { SetField(m_keyField, name); }
  void SetParentKeyField(const QString &name) { SetField(m_parentKeyField, name); }
  void SetCatNameField(const QString &name) { SetField(m_catNameField, name); }
  void SetURLField(const QString &name) { SetField(m_urlField, name); }
  void SetTargetField(const QString &name) { SetField(m_targetField, name); }
  void SetStartOpenField(const QString &name) { SetField(m_startOpenField, name); }

  bool RootOpen = true;
  QString RootTitle;        // "Product Catagories" until the run sets the theme's title
  QString RootLink;         // "content.htm"
  QString FontName;         // "MS Sans Serif"
  int FontSize = 8;         // holds the HTML font size (1 to 7) once the run has set it
  TColor FontColor = clBlack; // colours as 0x00BBGGRR
  TColor BgColor = clBlack;
  QString BgGraphic;
  TColor TextHighlight = clBlack;
  bool ShowBGGraphic = false;

  // Receives the generators' warnings (the window shows them); by default they go to the log.
  std::function<void(const QString &)> OnWarning;

protected:
  // One category as the generators see it.
  struct TSourceRow {
    qint32 key = 0;
    qint32 parentKey = 0;
    QString name;
    QString url;
    int target = 0;
    bool startOpen = false;
  };
  // The rows of the data set in its current order (empty without a data set).
  QList<TSourceRow> ReadSourceRows() const;
  // The visiting order of both trees: for every reached category its row index and its depth (1 for the
  // top level), top-level categories in data-set order, each followed depth-first by its descendants.
  // Rows whose chain of parents does not reach the top level are left out.
  struct TVisit {
    int row;
    int depth;
    int parentRow; // -1 under the root
  };
  static QList<TVisit> VisitOrder(const QList<TSourceRow> &rows);

private:
  void SetField(QString &property, const QString &name);
  TTreeDataSet *m_dataSet = nullptr;
  QString m_keyField = QStringLiteral("CategoryID");
  QString m_parentKeyField = QStringLiteral("ParentID");
  QString m_catNameField = QStringLiteral("CatName");
  QString m_urlField = QStringLiteral("URL");
  QString m_targetField = QStringLiteral("URLTarget");
  QString m_startOpenField = QStringLiteral("StartOpen");
};
