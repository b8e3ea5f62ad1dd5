#include "WindowSystem.h"

#include <QtGlobal>

namespace kelvo {

bool WindowSystemAvailable() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(u':', 0, 0).trimmed().toLower();
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (platform.isEmpty()) return x11 || wayland;
  if (platform == u"xcb") return x11;
  if (platform.startsWith(u"wayland")) return wayland;
  // A list of platforms to try ("wayland;xcb") needs one of the displays; any other plugin draws without one.
  if (platform.contains(u';')) return x11 || wayland;
  return true;
}

} // namespace kelvo
