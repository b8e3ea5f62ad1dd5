#pragma once
// A read-only HTML preview of a description: a default background colour, references beginning with a
// slash taken from a root folder, and a double-click signal.
#include <QColor>
#include <QTextBrowser>

class TDescriptionPreview : public QTextBrowser {
  Q_OBJECT
public:
  explicit TDescriptionPreview(QWidget *parent = nullptr);
  // Folder that references beginning with "/" are resolved against; relative ones against `baseFolder`.
  void SetFolders(const QString &rootFolder, const QString &baseFolder);
  void SetDefaultBackground(const QColor &color);
  void SetHtml(const QString &html);
  QVariant loadResource(int type, const QUrl &name) override;

signals:
  void DoubleClicked();

protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  QString m_root, m_base;
};
