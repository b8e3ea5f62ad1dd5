#pragma once
// The pictures of the catalogue window drawn at run time: the welcome dialog's background picture and the
// title picture above the product grid (the market's splash and banner).
#include <QPixmap>

class TBrandPictures {
public:
  static QPixmap Splash();
  static QPixmap Banner(int width = 520);
};
