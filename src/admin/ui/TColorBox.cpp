/*
 * Provides two colour pickers and the conversions between QColor and TColor. TColorBox rebuilds
 * its whole item list from m_color and the optional m_default whenever either one changes or the
 * language changes. After every rebuild the entry for the current colour is selected and a
 * "Custom..." item comes last. A user pick goes through Chosen, which updates m_color, rebuilds
 * the list and emits ColorChosen. TColorButton keeps its colour in m_color and paints it as the
 * background of a boxed label beside a button that opens the colour dialog.
 */
#include "TColorBox.h"

#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// The name is stored untranslated and only marked for extraction; Rebuild translates it with tr,
// which uses the same "TColorBox" context.
struct NamedColour {
  const char *name;
  TColor color;
};

const NamedColour kColours[] = {
    {QT_TRANSLATE_NOOP("TColorBox", "Black"), clBlack},   {QT_TRANSLATE_NOOP("TColorBox", "Maroon"), clMaroon},
    {QT_TRANSLATE_NOOP("TColorBox", "Green"), clGreen},   {QT_TRANSLATE_NOOP("TColorBox", "Olive"), clOlive},
    {QT_TRANSLATE_NOOP("TColorBox", "Navy"), clNavy},     {QT_TRANSLATE_NOOP("TColorBox", "Purple"), clPurple},
    {QT_TRANSLATE_NOOP("TColorBox", "Teal"), clTeal},     {QT_TRANSLATE_NOOP("TColorBox", "Gray"), clGray},
    {QT_TRANSLATE_NOOP("TColorBox", "Silver"), clSilver}, {QT_TRANSLATE_NOOP("TColorBox", "Red"), clRed},
    {QT_TRANSLATE_NOOP("TColorBox", "Lime"), clLime},     {QT_TRANSLATE_NOOP("TColorBox", "Yellow"), clYellow},
    {QT_TRANSLATE_NOOP("TColorBox", "Blue"), clBlue},     {QT_TRANSLATE_NOOP("TColorBox", "Fuchsia"), clFuchsia},
    {QT_TRANSLATE_NOOP("TColorBox", "Aqua"), clAqua},     {QT_TRANSLATE_NOOP("TColorBox", "White"), clWhite},
};

// Flags the "Custom..." item, which carries no colour. The other items keep their colour as qint64
// under the default Qt::UserRole, which itemData(index) reads in Chosen.
constexpr int kCustomRole = Qt::UserRole + 1; // the entry that opens the colour dialog

// Fills a 16 x 12 pixmap with the colour and outlines it in black. A 15 x 11 rectangle drawn with
// a one-pixel pen keeps the outline inside the pixmap.
QIcon swatch(TColor color) {
  QPixmap pm(16, 12);
  pm.fill(ToQColor(color));
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.drawRect(0, 0, 15, 11);
  return QIcon(pm);
}

} // namespace

// The colour is first passed through kelvo::ColorToRGB, then unpacked with red in the low byte.
// For example, 0x00FF8000 becomes red 0x00, green 0x80 and blue 0xFF.
QColor ToQColor(TColor color) {
  const TColor c = kelvo::ColorToRGB(color);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Packs a QColor the opposite way and drops alpha. For example, QColor(255, 128, 0) becomes
// 0x000080FF.
TColor FromQColor(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

TColorBox::TColorBox(QWidget *parent) : QComboBox(parent) {
  Rebuild();
  // activated fires only on user picks, not on the setCurrentIndex calls in Rebuild, so SetColor
  // and SetDefaultColor emit nothing.
  connect(this, &QComboBox::activated, this, &TColorBox::Chosen);
}

void TColorBox::SetDefaultColor(TColor color) {
  m_default = color;
  Rebuild();
}

void TColorBox::SetColor(TColor color) {
  m_color = color;
  Rebuild();
}

// The selection follows a fixed order. "Default" wins when it equals m_color, then the first
// matching named colour, otherwise a hex entry is added. For example, with default clRed and
// colour clRed, index 0 is selected rather than "Red". An unnamed 0x00123456 gets an entry named
// "#563412".
void TColorBox::Rebuild() {
  m_rebuilding = true;
  clear();
  int current = -1;
  if (m_default) {
    addItem(swatch(*m_default), tr("Default"), QVariant::fromValue<qint64>(*m_default));
    if (*m_default == m_color) current = 0;
  }
  for (const NamedColour &c : kColours) {
    addItem(swatch(c.color), tr(c.name), QVariant::fromValue<qint64>(c.color));
    // The current < 0 test keeps the first match and stops a named colour from taking the
    // selection away from "Default".
    if (current < 0 && c.color == m_color) current = count() - 1;
  }
  if (current < 0) {
    const QColor q = ToQColor(m_color);
    addItem(swatch(m_color), q.name().toUpper(), QVariant::fromValue<qint64>(m_color));
    current = count() - 1;
  }
  addItem(tr("Custom..."));
  setItemData(count() - 1, true, kCustomRole);
  setCurrentIndex(current);
  m_rebuilding = false;
}

// When the dialog is cancelled, Rebuild moves the selection back from "Custom..." to the colour
// still held, and no signal is sent. Otherwise m_color is set before the rebuild, so a new custom
// colour gets its own hex entry.
void TColorBox::Chosen(int index) {
  if (m_rebuilding) return;
  if (itemData(index, kCustomRole).toBool()) {
    const QColor chosen = QColorDialog::getColor(ToQColor(m_color), this);
    if (!chosen.isValid()) {
      Rebuild();
      return;
    }
    m_color = FromQColor(chosen);
  } else {
    m_color = TColor(itemData(index).toLongLong());
  }
  Rebuild();
  emit ColorChosen(m_color);
}

void TColorBox::changeEvent(QEvent *event) {
  // A rebuild is needed because the item texts are translated only when they are added.
  if (event->type() == QEvent::LanguageChange) Rebuild();
  QComboBox::changeEvent(event);
}

// Starts at clBlack through SetColor, so the swatch is painted before any colour is loaded.
TColorButton::TColorButton(QWidget *parent) : QWidget(parent) {
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  m_button = new QPushButton(tr("Select Color"), this);
  m_button->setObjectName("btnSelectColor");
  m_swatch = new QLabel(this);
  m_swatch->setObjectName("shpColor");
  m_swatch->setFixedSize(40, 20);
  m_swatch->setFrameShape(QFrame::Box);
  // The label paints its palette Window colour only when auto-fill is on; without it the swatch
  // would stay blank.
  m_swatch->setAutoFillBackground(true);
  row->addWidget(m_button);
  row->addWidget(m_swatch);
  row->addStretch(1);
  connect(m_button, &QPushButton::clicked, this, &TColorButton::Choose);
  SetColor(clBlack);
}

void TColorButton::SetColor(TColor color) {
  m_color = color;
  QPalette p = m_swatch->palette();
  p.setColor(QPalette::Window, ToQColor(color));
  m_swatch->setPalette(p);
}

// Cancelling the dialog leaves the colour unchanged and emits nothing.
void TColorButton::Choose() {
  const QColor chosen = QColorDialog::getColor(ToQColor(m_color), this);
  if (!chosen.isValid()) return;
  SetColor(FromQColor(chosen));
  emit ColorChosen(m_color);
}

void TColorButton::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) m_button->setText(tr("Select Color"));
  QWidget::changeEvent(event);
}
