/*
 * The colour box keeps its value only as the combo's text. Color parses that text, SetColor writes
 * a list name or a hex value into it, and Clear empties it. The "..." button runs ChooseColor,
 * which opens the colour dialog on the current value.
 */
#include "TColorBox.h"

#include "MarkupText.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace kelvo::pageeditor {
namespace {
const char *const kNames[] = {"black", "maroon", "green", "olive", "navy", "purple", "teal", "gray",
                              "silver", "red", "lime", "yellow", "blue", "fuchsia", "aqua", "white"};

QIcon Swatch(const QColor &c) {
  QPixmap pm(14, 14);
  pm.fill(c);
  QPainter p(&pm);
  p.setPen(Qt::darkGray);
  p.drawRect(0, 0, 13, 13);
  return QIcon(pm);
}
} // namespace

TColorBox::TColorBox(QWidget *parent) : QWidget(parent), combo_(new QComboBox(this)), button_(new QPushButton(this)) {
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  for (const char *name : kNames) combo_->addItem(Swatch(HtmlToColor(QLatin1String(name))), QLatin1String(name));
  // Nothing is selected and the edit line is empty at the start, so Color() gives nullopt until a
  // colour is picked or typed.
  combo_->setCurrentIndex(-1);
  combo_->lineEdit()->clear();
  combo_->lineEdit()->setPlaceholderText(tr("(none)"));
  button_->setText(QStringLiteral("..."));
  button_->setFixedWidth(32);
  button_->setToolTip(tr("Choose a colour"));
  layout->addWidget(combo_, 1);
  layout->addWidget(button_);
  connect(button_, &QPushButton::clicked, this, &TColorBox::ChooseColor);
}

std::optional<QColor> TColorBox::Color() const {
  const QString text = combo_->currentText().trimmed();
  if (text.isEmpty()) return std::nullopt;
  return HtmlToColor(text);
}

void TColorBox::SetColor(const QColor &color) {
  const QString hex = QLatin1Char('#') + ColorToHtml(color);
  // A colour equal to one of the named items selects that item. Any other colour is written as "#"
  // followed by ColorToHtml's text.
  for (int i = 0; i < combo_->count(); ++i)
    if (HtmlToColor(combo_->itemText(i)) == color) {
      combo_->setCurrentIndex(i);
      return;
    }
  combo_->setCurrentIndex(-1);
  combo_->setEditText(hex);
}

void TColorBox::Clear() {
  combo_->setCurrentIndex(-1);
  combo_->setEditText(QString());
}

void TColorBox::ChooseColor() {
  const QColor chosen = QColorDialog::getColor(Color().value_or(Qt::white), this);
  // A cancelled dialog gives an invalid colour and leaves the box unchanged.
  if (chosen.isValid()) SetColor(chosen);
}

} // namespace kelvo::pageeditor
