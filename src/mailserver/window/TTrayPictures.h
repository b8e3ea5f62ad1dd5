#pragma once
// The pictures of the mail server's notification-area icon, drawn at run time: the program icon, the state
// images (0 running, 1 stopped) and the 11 frames of the communicating animation.
#include <QIcon>

class TTrayPictures {
public:
  static constexpr int FrameCount = 11;
  static QIcon ProgramIcon();
  static QIcon StateImage(int index);
  static QIcon AnimationFrame(int frame);
};
