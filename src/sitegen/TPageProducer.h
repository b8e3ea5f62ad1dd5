#pragma once
// A page producer: copies a template and replaces every tag "<#Name param=value ...>" by the text a handler
// computes. The replacement is inserted as it is (never scanned for tags again); a tag the handler leaves
// empty produces nothing. Parameters are parsed and handed over, but the site's handlers ignore them.
#include <QString>
#include <QStringList>
#include <functional>

class TPageProducer {
public:
  // Handler: given the tag name as written in the template and its parameters, sets the replacement.
  using THTMLTagEvent = std::function<void(const QString &tagName, const QStringList &params, QString &replaceText)>;

  TPageProducer() = default;
  explicit TPageProducer(THTMLTagEvent handler) : OnHTMLTag(std::move(handler)) {}

  QString HTMLDoc;      // the template text
  QString HTMLFile;     // read (UTF-8 or the market's code page, see TPageCodec) when HTMLDoc is empty
  THTMLTagEvent OnHTMLTag;

  // The produced text of the template.
  QString Content() const;
  // Produces a given template text with this producer's handler.
  QString ContentFromString(const QString &templateText) const;

  // Scans `templateText` and replaces each tag through `handler`.
  static QString Produce(const QString &templateText, const THTMLTagEvent &handler);
};

// Compares a tag name without regard to letter case.
inline bool SameTag(const QString &tag, const char *name) {
  return tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}
