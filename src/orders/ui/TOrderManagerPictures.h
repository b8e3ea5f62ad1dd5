#pragma once
// The pictures of the order manager drawn at run time: the welcome dialog's background, the window's title
// picture (banner) and the background shown while no account is open.
#include <QPixmap>

class TOrderManagerPictures {
public:
  static QPixmap Splash();
  static QPixmap Banner(int width = 560);
  static QPixmap Background(const QSize &size);
};
