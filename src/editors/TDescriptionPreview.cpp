/*
 * Read-only rich-text view that resolves description resources from local folders only and reports
 * double-clicks.
 */
#include "TDescriptionPreview.h"

#include <QFile>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>

TDescriptionPreview::TDescriptionPreview(QWidget *parent) : QTextBrowser(parent) {
  setReadOnly(true);
  // Clicked links neither navigate nor open a browser.
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

void TDescriptionPreview::SetFolders(const QString &rootFolder, const QString &baseFolder) {
  m_root = rootFolder;
  m_base = baseFolder;
  setSearchPaths({baseFolder});
}

void TDescriptionPreview::SetDefaultBackground(const QColor &color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, color);
  setPalette(pal);
}

void TDescriptionPreview::SetHtml(const QString &html) { setHtml(html); }

QVariant TDescriptionPreview::loadResource(int type, const QUrl &name) {
  // Pictures and style sheets only come from the catalogue's own folders; nothing is fetched from the net.
  if (name.scheme().isEmpty() || name.isLocalFile()) {
    QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
    // With root "/shop/", "/images/a.gif" reads "/shop/images/a.gif"; a relative "a.gif" with base
    // "/shop/cat/" reads "/shop/cat/a.gif".
    if (!m_root.isEmpty() && path.startsWith('/') && !name.isLocalFile()) path = m_root + path.mid(1);
    else if (!path.startsWith('/')) path = m_base + path;
    // Any path with ".." in it gives no resource, whatever folder it resolved to.
    if (path.contains(QLatin1String(".."))) return {};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) return file.readAll();
    return {};
  }
  // Resources with another scheme, such as http, always come back empty.
  Q_UNUSED(type);
  return {};
}

void TDescriptionPreview::mouseDoubleClickEvent(QMouseEvent *event) {
  emit DoubleClicked();
  event->accept();
}
