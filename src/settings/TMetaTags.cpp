/*
 * Builds TMetaTags' two-entry stream table, once, on the first call.
 */
#include "TMetaTags.h"

const TClassInfo &TMetaTags::StaticClassInfo() {
  using C = TMetaTags;
  static const TClassInfo info("TMetaTags", {
      TPropInfo::Text("MetaDescription", &C::MetaDescription, &C::SetMetaDescription),
      TPropInfo::Text("MetaKeyWords", &C::MetaKeyWords, &C::SetMetaKeyWords),
  });
  return info;
}
