/*
 * Turns one HTML string into a saved page, a PDF file or a print preview. The two file writers go
 * through QSaveFile, so the target file changes only when commit() succeeds. Both writers report
 * the same translated message through the optional error pointer.
 */
#include "TReportDocument.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

namespace TReportDocument {

namespace {
QString cannotWrite(const QString &path) {
  return QCoreApplication::translate("TReportDocument", "The file '%1' cannot be written.").arg(path);
}
} // namespace

bool WriteHtml(const QString &html, const QString &path, QString *error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.commit()) {
    if (error) *error = cannotWrite(path);
    return false;
  }
  return true;
}

bool WritePdf(const QString &html, const QString &path, QString *error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = cannotWrite(path);
    return false;
  }
  {
    // The writer is scoped to this block so it no longer refers to the file when commit() closes
    // and renames it.
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QCoreApplication::translate("TReportDocument", "Order Report"));
    QTextDocument document;
    document.setHtml(html);
    document.print(&writer);
  }
  if (!file.commit()) {
    if (error) *error = cannotWrite(path);
    return false;
  }
  return true;
}

void PrintPreview(const QString &html, QWidget *parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  QTextDocument document;
  document.setHtml(html);
  // The document lives in this stack frame and the lambda captures it by reference. That holds
  // because exec() blocks until the dialog closes, and the connection is owned by the preview.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&document](QPrinter *p) { document.print(p); });
  preview.exec();
}

} // namespace TReportDocument
