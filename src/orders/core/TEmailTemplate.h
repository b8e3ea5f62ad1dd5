#pragma once
// An e-mail template: a row of "EmailTemplates". The body is a complete HTML document.
#include "TItem.h"

class TEmailTemplate : public TItem {
public:
  TEmailTemplate(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key);

  quint32 ID() const { return ReadNumber(QStringLiteral("TemplateNo")); }
  KELVO_ITEM_TEXT(Name, "TemplateName")
  KELVO_ITEM_TEXT(Subject, "TemplateSubject")
  KELVO_ITEM_TEXT(MessageBody, "Content")

  void Delete() { DeleteRow(); }
};
