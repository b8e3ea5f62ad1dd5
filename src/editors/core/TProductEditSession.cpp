#include "TProductEditSession.h"

#include "TdmTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

using kelvo::DataSetState;
using kelvo::Table;
using kelvo::TableFilter;

TProductEditSession::TProductEditSession(TdmTables &tables, const QString &imagesFolder)
    : tables_(tables), imagesFolder_(imagesFolder) {}

TProductEditSession::~TProductEditSession() {
  if (!open_) return;
  try {
    Rollback();
  } catch (...) {
    // A failing rollback leaves the tables to SQLite, which discards the transaction when the file closes.
  }
}

QList<Table *> TProductEditSession::Tables() const {
  return {tables_.tblProducts, tables_.tblImages, tables_.tblAttachments, tables_.tblCustomFields,
          tables_.tblCustomFieldsLinker};
}

void TProductEditSession::Begin() {
  own_.clear();
  journal_.clear();
  for (Table *t : Tables()) {
    if (!t->Active() || t->InTransaction()) continue;
    t->StartTransaction();
    own_.append(t);
  }
  open_ = true;
}

bool TProductEditSession::NamedByARow(const QString &path) const {
  return tables_.IsImageFileShared(QFileInfo(path).fileName(), -1);
}

void TProductEditSession::Commit(QStringList *problems) {
  for (Table *t : Tables())
    if (t->Active()) t->CheckBrowseMode();
  while (!own_.isEmpty()) {
    own_.first()->Commit();
    own_.removeFirst();
  }
  open_ = false;
  // Files of removed pictures go now, unless a row still (or again) names them.
  for (const TFileChange &c : journal_) {
    if (c.kind != TFileChange::Removed) continue;
    if (NamedByARow(c.path) || !QFileInfo::exists(c.path)) continue;
    if (!QFile::remove(c.path) && QFileInfo::exists(c.path) && problems) problems->append(c.path);
  }
  journal_.clear();
}

void TProductEditSession::Rollback() {
  for (Table *t : Tables())
    if (t->Active() && (t->State() == DataSetState::Edit || t->State() == DataSetState::Insert)) t->Cancel();
  for (Table *t : own_)
    if (t->Active()) t->Rollback();
  own_.clear();
  open_ = false;
  // The files go back to how they were, newest change first.
  for (qsizetype i = journal_.size() - 1; i >= 0; --i) {
    const TFileChange &c = journal_[i];
    switch (c.kind) {
    case TFileChange::Created:
      if (!NamedByARow(c.path)) QFile::remove(c.path);
      break;
    case TFileChange::Renamed:
      if (!QFileInfo::exists(c.path) && QFileInfo::exists(c.to))
        std::rename(QFile::encodeName(c.to).constData(), QFile::encodeName(c.path).constData());
      break;
    case TFileChange::Removed: break; // never deleted before Commit
    }
  }
  journal_.clear();
  // The detail views follow the current product again (a product added in the window is gone).
  Table *products = tables_.tblProducts;
  if (products->Active() && !products->IsEmpty()) products->GotoRowId(products->RowId());
}

void TProductEditSession::FileCreated(const QString &path) { journal_.append({TFileChange::Created, path, {}}); }

void TProductEditSession::FileRenamed(const QString &from, const QString &to) {
  journal_.append({TFileChange::Renamed, from, to});
}

void TProductEditSession::FileRemoved(const QString &path) { journal_.append({TFileChange::Removed, path, {}}); }
