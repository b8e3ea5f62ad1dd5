#pragma once
// A colour box of the page editor's dialogs: a list of the sixteen standard colours that also takes any
// other colour value, with a button beside it that opens the colour dialog. A box never set holds no
// colour (empty), so nothing is written for it.
#include <QColor>
#include <QComboBox>
#include <QWidget>
#include <optional>

class QPushButton;

namespace kelvo::pageeditor {

class TColorBox : public QWidget {
  Q_OBJECT
public:
  explicit TColorBox(QWidget *parent = nullptr);
  std::optional<QColor> Color() const;
  void SetColor(const QColor &color);
  void Clear();
  QComboBox *Combo() const { return combo_; }
  QPushButton *Button() const { return button_; }
  // Opens the colour dialog and puts its choice into the box.
  void ChooseColor();

private:
  QComboBox *combo_;
  QPushButton *button_;
};

} // namespace kelvo::pageeditor
