#pragma once
// A colour list: the sixteen basic colours by name, optionally a "Default" entry standing for a given colour
// (the theme's own), and "Custom..." which opens the colour dialog. Each entry shows a swatch.
#include "TColor.h"

#include <QComboBox>
#include <optional>

class TColorBox : public QComboBox {
  Q_OBJECT
public:
  explicit TColorBox(QWidget *parent = nullptr);

  TColor Color() const { return m_color; }
  // Shows the colour: its named entry, the "Default" entry when it equals the default colour, otherwise a
  // custom entry.
  void SetColor(TColor color);
  // Adds (or moves) the "Default" entry standing for `color`.
  void SetDefaultColor(TColor color);

signals:
  // The merchant chose a colour.
  void ColorChosen(TColor color);

protected:
  void changeEvent(QEvent *event) override;

private:
  void Rebuild();
  void Chosen(int index);
  TColor m_color = clBlack;
  std::optional<TColor> m_default;
  bool m_rebuilding = false;
};

// "Select Color" with a swatch beside it (the picture border colours).
class TColorButton : public QWidget {
  Q_OBJECT
public:
  explicit TColorButton(QWidget *parent = nullptr);
  TColor Color() const { return m_color; }
  void SetColor(TColor color);
  class QPushButton *Button() const { return m_button; }

signals:
  void ColorChosen(TColor color);

protected:
  void changeEvent(QEvent *event) override;

private:
  void Choose();
  TColor m_color = clBlack;
  class QPushButton *m_button;
  class QLabel *m_swatch;
};

// QColor and TColor (0x00BBGGRR, system colours resolved).
QColor ToQColor(TColor color);
TColor FromQColor(const QColor &color);
