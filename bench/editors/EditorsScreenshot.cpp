// Opens a catalogue, and saves pictures of the product window's five pages on one of its products and of the
// editing dialogs (additional page, custom field, custom-field chooser, attached file, workflow, image viewer,
// editor choice, editor details, waiting for the editor). Nothing is stored: every window is cancelled.
//   kelvo_editors_screenshot CATALOGUE.tally OUT_FOLDER [LCID [PRODUCT]]
#include "ProgramFolder.h"
#include "TBrantleImageDialog.h"
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TEditorChoice.h"
#include "TTranslationLoader.h"
#include "TdmTables.h"
#include "TfrmAttachedFile.h"
#include "TfrmCustomField.h"
#include "TfrmLinkEdit.h"
#include "TfrmProducts.h"
#include "TfrmSelectCustField.h"
#include "TfrmSelectFilenameEditor2.h"
#include "TfrmSelectWhichEditor2.h"
#include "TfrmWaitforEditor2.h"
#include "TfrmWorkFlow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <cstdio>

namespace {

// Gives any save-changes question the answer No and writes each message to standard error instead
// of showing it, so the session can run with no one at the keyboard.
class TQuietUi : public TCatalogueUi {
public:
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

// Output folder and file-name suffix, both set in main before the first Shoot; g_saved counts the
// pictures actually written and decides the exit code.
QString g_out;
QString g_suffix;
int g_saved = 0;

// Shows and raises the widget, then runs a local event loop for 250 ms so layout and painting
// finish before the grab. The file is OUT/name+suffix.png: "editors-workflow" with suffix "-en"
// becomes OUT/editors-workflow-en.png. A failed save is skipped without a message and is not
// counted. Hiding afterwards lets the product window show again for its next page.
void Shoot(QWidget &w, const QString &name) {
  w.show();
  w.raise();
  QApplication::processEvents();
  QTimer t;
  QEventLoop loop;
  QTimer::singleShot(250, &loop, &QEventLoop::quit);
  loop.exec();
  const QString path = g_out + "/" + name + g_suffix + ".png";
  // QPixmap::save takes the format from the ".png" extension.
  if (w.grab().save(path)) {
    std::printf("%s\n", qPrintable(path));
    ++g_saved;
  }
  w.hide();
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  // With fewer than two arguments after the program name, it prints the usage and returns 2.
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: kelvo_editors_screenshot CATALOGUE.tally OUT_FOLDER [LCID [PRODUCT]]\n");
    return 2;
  }
  const QString beside = QCoreApplication::applicationDirPath() + "/../bin/";
  kelvo::SetProgramFolder(QFileInfo::exists(beside + "translations") ? beside : QStringLiteral(KELVO_BIN_DIR) + "/");
  g_out = args[2];
  QDir().mkpath(g_out);
  // The LCID is optional and defaults to 3081. Only 1028 selects the "-zh_TW" suffix; every other
  // value gets "-en".
  const int lcid = args.size() > 3 ? args[3].toInt() : 3081;
  TTranslationLoader::Apply(lcid);
  g_suffix = lcid == 1028 ? QStringLiteral("-zh_TW") : QStringLiteral("-en");

  TdmTables tables;
  TQuietUi ui;
  TCatalogueSession session(tables, ui);
  tables.FilterOn = false;
  // A catalogue that does not open ends the run with 1; relative paths are made absolute first.
  if (!session.OpenCatalogueFile(QFileInfo(args[1]).absoluteFilePath())) return 1;
  const QString folder = session.CatalogueFolder();
  kelvo::Table &products = *tables.tblProducts;
  products.SetFiltered(false);
  // A named PRODUCT is found by ProductName. Otherwise the loop stops at the first product for
  // which tblImages counts two or more records, so the images page has rows. If no product
  // qualifies, the loop runs to Eof.
  if (args.size() > 4) products.Locate("ProductName", args[4]);
  else
    for (products.First(); !products.Eof(); products.Next())
      if (tables.tblImages->RecordCount() >= 2) break;

  // The product window, page by page.
  products.Edit();
  {
    // The window opens on the current product, which was put in edit mode just above. The fixed
    // size keeps every page's picture the same size.
    TfrmProducts window(tables, *session.Store(), folder);
    window.resize(780, 580);
    const char *pages[] = {"product-details", "product-images", "product-freight", "product-custom-fields",
                           "product-attached-files"};
    // Index i must follow the tab order of pgProduct, since pages[i] names the picture taken of
    // tab i.
    for (int i = 0; i < 5; ++i) {
      window.pgProduct->setCurrentIndex(i);
      if (i == TfrmProducts::ImagePage) window.grdImages->selectRow(0);
      Shoot(window, QStringLiteral("editors-") + pages[i]);
    }
    window.reject();
  }

  // The dialogs on rows that are cancelled afterwards.
  kelvo::Table &pages = *tables.tblAdditionalPages;
  // The pattern from here on: append a row, fill it, shoot the dialog inside braces so it is
  // destroyed, then Cancel the row so nothing is stored.
  pages.Append();
  // Translated in the TfrmLinkEdit context, so the page name follows the chosen LCID.
  pages.SetValue("PageName", QCoreApplication::translate("TfrmLinkEdit", "About Us"));
  pages.SetValue("URL", "about.htm");
  {
    TfrmLinkEdit dialog(pages, folder);
    Shoot(dialog, "editors-additional-page");
  }
  pages.Cancel();

  kelvo::Table &fields = *tables.tblCustomFields;
  fields.ApplyFilter({}, false);
  fields.Append();
  fields.SetValue("CustomFieldName", "Grind");
  fields.SetValue("CustomFieldDescription", "How the beans are ground");
  fields.SetValue("ValueList", "Whole beans\nEspresso\nFilter\nFrench press");
  fields.SetValue("DefaultValue", "Filter");
  fields.SetValue("MaxValue", 4);
  {
    TfrmCustomField dialog(fields);
    // Set after construction so the dialog shows the list display type with the four values above.
    dialog.cbDisplayTypeDB->setCurrentIndex(TfrmCustomField::List);
    Shoot(dialog, "editors-custom-field");
  }
  fields.Cancel();
  {
    TfrmSelectCustField chooser(tables, folder);
    Shoot(chooser, "editors-custom-field-chooser");
  }

  kelvo::Table &files = *tables.tblAttachments;
  files.Append();
  files.SetValue("FileTitle", "Brewing guide");
  files.SetValue("FileType", "File");
  // folder is joined without a separator here and below, so CatalogueFolder must end with one.
  files.SetValue("Filename", folder + "brewing.htm");
  {
    TfrmAttachedFile dialog(files);
    Shoot(dialog, "editors-attached-file");
  }
  files.Cancel();

  kelvo::Table &wf = *tables.tblWorkflow;
  wf.Append();
  wf.SetValue("Action", 4);
  wf.SetValue("WebPage", "https://www.example.com/track");
  wf.SetValue("EmailSubject", "Track your parcel");
  {
    TfrmWorkFlow dialog(wf);
    Shoot(dialog, "editors-workflow");
  }
  wf.Cancel();

  const QStringList pictures = QDir(folder + "images").entryList({"*.jpg"}, QDir::Files);
  // With no .jpg in the images folder, the viewer picture is skipped and not counted.
  if (!pictures.isEmpty()) {
    TBrantleImageDialog viewer;
    viewer.LoadFile(folder + "images/" + pictures.first());
    Shoot(viewer, "editors-image-view");
  }

  TEditorChoice choice(QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\HTML Editor"), false,
                       TEditorChoice::OwnEditorPath());
  {
    TfrmSelectWhichEditor2 window(choice);
    Shoot(window, "editors-select-editor");
  }
  {
    TfrmSelectFilenameEditor2 details;
    details.TakeChosenProgram("/usr/bin/bluefish");
    Shoot(details, "editors-editor-details");
  }
  {
    const QFileInfo page(folder + "about.htm");
    // The size is shown in kilobytes with two decimals: 3584 bytes gives 3584/1024 = "3.50Kb". If
    // about.htm is missing, the size reads 0 and gives "0.00Kb".
    TEditorWait wait{TEditorChoice::OwnEditorPath(), page.absoluteFilePath(),
                     QLocale().toString(page.lastModified(), QLocale::ShortFormat),
                     QString::asprintf("%4.2fKb", page.size() / 1024.0)};
    TfrmWaitforEditor2 window(wait, {});
    Shoot(window, "editors-waiting-for-editor");
  }
  session.ReleaseCatalogue(false);
  // Succeeds when at least one picture was saved, not when all were.
  return g_saved > 0 ? 0 : 1;
}
