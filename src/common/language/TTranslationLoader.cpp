#include "TTranslationLoader.h"

#include "ProgramFolder.h"
#include "TLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTranslator>> &installed() {
  static std::vector<std::unique_ptr<QTranslator>> list;
  return list;
}
int g_current = 0;
} // namespace

bool TTranslationLoader::Apply(int lcid) {
  for (auto &t : installed()) QCoreApplication::removeTranslator(t.get());
  installed().clear();
  // Current() reports the new LCID even when Apply then returns false.
  g_current = lcid;
  const QString suffix = kelvo::TranslationSuffix(lcid);
  if (suffix.isEmpty()) return true;
  const QDir dir(kelvo::ProgramFolder() + "translations");
  const QStringList files = dir.entryList({"*_" + suffix + ".qm"}, QDir::Files, QDir::Name);
  for (const QString &f : files) {
    auto t = std::make_unique<QTranslator>();
    // A translator is kept only if it both loads and installs; Apply fails only when no file
    // survives both steps.
    if (t->load(dir.filePath(f)) && QCoreApplication::installTranslator(t.get())) installed().push_back(std::move(t));
  }
  return !installed().empty();
}

int TTranslationLoader::Current() { return g_current; }
