#pragma once
// The windows the catalogue window opens that live in other parts of TallyBrisk: the administration
// window, the build window, the import wizard and the product editor. Each part registers its window here
// when its library is linked; a command whose window is not registered stays disabled.
#include <QString>
#include <functional>

class QWidget;
class TCatalogueSession;

struct TCatalogueWindows {
  // Shows the window modally on the open catalogue; true when it closed with OK.
  using Window = std::function<bool(QWidget *parent, TCatalogueSession &session)>;
  static Window Administration;
  static Window BuildWebSite;
  static Window ImportProducts;
  static Window ImportCategories;
  // The product editor, opened on the product row the catalogue window put into insert or edit state.
  static Window ProductEditor;
};
