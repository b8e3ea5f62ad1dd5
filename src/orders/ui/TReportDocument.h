#pragma once
// The order report on paper and in files: written as an HTML page (UTF-8), as a PDF file, or shown in a
// print preview from which it is printed. The report is laid out by Qt's rich-text engine (QTextDocument),
// which draws the same HTML in the preview, on the printer and in the PDF file.
#include <QString>

class QWidget;

namespace TReportDocument {

// Writes the page (atomically); false with the reason when it cannot be written.
bool WriteHtml(const QString &html, const QString &path, QString *error);
// Writes an A4 PDF file (needs a GUI application object, which may run on the offscreen platform).
bool WritePdf(const QString &html, const QString &path, QString *error);
// The print preview, from which the merchant prints.
void PrintPreview(const QString &html, QWidget *parent);

} // namespace TReportDocument
