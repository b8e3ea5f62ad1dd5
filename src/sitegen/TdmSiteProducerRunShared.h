#pragma once
// The product pages of a run (inside the site producer): what every page thread reads, and the pieces of work.
#include "TSiteBuildCache.h"
#include "TSiteSnapshot.h"
#include "TdmSiteProducer.h"

#include <QMutex>
#include <atomic>
#include <memory>

// One list page of a category with the detail pages of its products, or the one page of a category without
// visible products. The state each page is made with is the state the pages are made with one after the
// other, so the pages do not depend on which thread makes them or in which order.
struct TdmSiteProducer::TPageUnit {
  int category = -1;     // in the snapshot's categories
  int firstProduct = 0;  // position of the first product in the category's product list
  int productCount = 0;
  int firstDetail = 0;   // number of the first product's detail page ("detailed" + N + ".htm"); 0 without
  int sequence = 0;      // the unit's first write in the order of the one-after-the-other run
  QString file;          // the list page
  QString prior, next;   // its Back and Next links
  QString priorWhileDetails; // the Back link the detail pages are made with
  QString detailBefore;  // the detail page link before the unit's first detail page
  int currentAfter = -1; // the product current while the list page is made (in Products(); -1: none)
};

struct TdmSiteProducer::TRunShared {
  std::unique_ptr<TSiteSnapshot> snapshot;
  std::unique_ptr<TSiteBuildCache> cache; // null: pages are always made
  QByteArray runDigest;                   // what every product page depends on besides its own rows
  bool detailPages = false;
  QString rowTemplate, briefTemplate, detailTemplate;
  QHash<QString, QPair<QString, QString>> templates; // the three, read once
  // Texts made on the main thread for the page threads.
  bool categoriesPresent = false;
  QString treePage, treeScript, cartScript, productHeaderScript, logoUrl;
  QList<TPageUnit> units;
  QHash<QString, int> lastWrite; // page name -> sequence of the write that leaves it on disk
  // Progress of the threads.
  std::atomic<int> nextUnit{0};
  std::atomic<bool> stop{false};
  QMutex failureMutex;
  QString failure; // the first write error
};
