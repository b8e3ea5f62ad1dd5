#pragma once
// The e-mail templates: the rows of "EmailTemplates".
#include "TCollectionOf.h"
#include "TEmailTemplate.h"

class TEmailTemplates : public TCollectionOf<TEmailTemplate> {
  Q_OBJECT
public:
  explicit TEmailTemplates(TApp &app);

  ItemPtr ItemByID(quint32 id) const { return itemByKey(qint64(id)); }
  ItemPtr Add() const { return newItem(); }
};
