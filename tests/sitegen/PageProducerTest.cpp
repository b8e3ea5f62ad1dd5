// The template scanner: tag syntax, parameters, unknown tags and no rescanning of replacements.
#include "TPageProducer.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

namespace {
// A handler that knows three tags and records the parameters it was given.
QString ProduceWith(const QString &templ, QStringList *paramsSeen = nullptr) {
  return TPageProducer::Produce(templ, [&](const QString &tag, const QStringList &params, QString &out) {
    if (paramsSeen) *paramsSeen << params;
    if (SameTag(tag, "Name")) out = QStringLiteral("Pizza");
    else if (tag == u"Exact") out = QStringLiteral("E");
    else if (SameTag(tag, "Nested")) out = QStringLiteral("<#Name>");
  });
}
} // namespace

TEST(PageProducer, ScansTags) {
  struct Case {
    const char *templ;
    const char *expected;
  } cases[] = {
      {"plain text", "plain text"},
      {"<#Name>", "Pizza"},
      {"a<#Name>b<#Name>c", "aPizzabPizzac"},
      {"<#name>", "Pizza"},                       // case-insensitive for ordinary tags
      {"<#exact>", ""},                           // exact-case tag written in another case
      {"<#Exact>", "E"},
      {"<#Unknown>x", "x"},                       // unknown tags give nothing
      {"<#Name size=3 face=\"a b\">!", "Pizza!"}, // parameters accepted
      {"<#Name\tx=1\r\n>", "Pizza"},              // any blank ends the name
      {"<#Name a=\"x>y\">|", "Pizza|"},           // ">" inside a quoted value does not end the tag
      {"<#Nested>", "<#Name>"},                   // replacements are not scanned again
      {"<# Name>", "<# Name>"},                   // no name: not a tag
      {"<#>", "<#>"},
      {"a <#Name", "a <#Name"},                   // unfinished tag stays
      {"<#<#Name>", "<#Pizza"},
      {"<b><#Name></b>", "<b>Pizza</b>"},
      {"x<#", "x<#"},
  };
  for (const Case &c : cases) EXPECT_EQ(ProduceWith(QString::fromUtf8(c.templ)), QString::fromUtf8(c.expected)) << c.templ;
}

TEST(PageProducer, HandsParametersOver) {
  QStringList seen;
  ProduceWith(QStringLiteral("<#Name size=3 face=\"Times New Roman\">"), &seen);
  EXPECT_EQ(seen, (QStringList{QStringLiteral("size=3"), QStringLiteral("face=Times New Roman")}));
}

TEST(PageProducer, ProducerObjectUsesItsTemplate) {
  TPageProducer p([](const QString &tag, const QStringList &, QString &out) {
    if (SameTag(tag, "CustomFieldName")) out = QStringLiteral("Size");
  });
  p.HTMLDoc = QStringLiteral("<b><#CustomFieldName>: </b>");
  EXPECT_EQ(p.Content(), QStringLiteral("<b>Size: </b>"));
}
