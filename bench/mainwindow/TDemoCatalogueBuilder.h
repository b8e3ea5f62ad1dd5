#pragma once
// Builds catalogues through the catalogue core (the same session and tables module the program uses), so
// they stay valid when the table or stream formats change: the shipped demo catalogue, and synthetic
// catalogues of any size for the benchmark.
#include "TCatalogueUi.h"

#include <QString>

class TDemoCatalogueBuilder : public TCatalogueUi {
public:
  // The demo shop: categories of every type, 30+ products with prices, taxes, descriptions and pictures.
  // `folder` must be empty or missing. Returns false (with the reason on stderr) on failure.
  bool BuildDemo(const QString &folder);
  // CATEGORIES product categories with PRODUCTS products each, named "Category N" / "Product N-M".
  bool BuildSynthetic(const QString &folder, int categories, int productsPerCategory);

  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;
};
