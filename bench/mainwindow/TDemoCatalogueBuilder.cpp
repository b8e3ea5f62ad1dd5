/*
 * Builds catalogues through the catalogue session and table layer: a small hand-written
 * coffee-and-tea shop, or a synthetic one of numbered categories and products for timing. Each
 * build creates a catalogue in the folder, fills the category table first so that its new IDs can
 * be used as parents and as product categories, then imports products in one callback, and ends by
 * saving and releasing the session. The demo build also draws its own pictures with QPainter: a
 * logo written by a small GIF encoder, and a large and a small JPEG per product, each linked to
 * its product by an image row. Messages from the session reach the builder's ShowMessage and go to
 * standard error.
 */
#include "TDemoCatalogueBuilder.h"

#include "FileHelpers.h"
#include "TCatalogueSession.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// One row of the demo tree; a parent index must be lower than the entry's own index, because the
// build looks up the parent's new ID in the IDs collected so far.
struct DemoCategory {
  const char *name;
  int nodeType;   // 0 product category, 1 standard category, 2 link item
  int parent;     // index into the list, -1 for the top level
  const char *url; // link items only
  const char *desc;
  // Passed as the category's StartOpen value; only the two top-level standard categories set it.
  bool startOpen;
};

// In tree order (pre-order).
const DemoCategory kCategories[] = {
    {"Coffee", 1, -1, nullptr, nullptr, true},
    {"Single Origin", 0, 0, nullptr,
     "<p>Beans from one farm or one region, roasted to show where they come from.</p>", false},
    {"House Blends", 0, 0, nullptr, "<p>Our roaster's blends for every time of day.</p>", false},
    {"Brewing Gear", 0, 0, nullptr, "<p>Everything you need to brew a great cup at home.</p>", false},
    {"Tea", 1, -1, nullptr, nullptr, true},
    {"Oolong", 0, 4, nullptr, "<p>High-mountain and roasted oolongs from Taiwan.</p>", false},
    {"Green Tea", 0, 4, nullptr, "<p>Fresh, grassy and sweet: steamed and pan-fired green teas.</p>", false},
    {"Black Tea", 0, 4, nullptr, "<p>Malty, fruity and bold black teas.</p>", false},
    {"Gift Sets", 0, -1, nullptr, "<p>Ready-wrapped gifts for coffee and tea lovers.</p>", false},
    {"Brewing Guide", 2, -1, "brewing.htm", nullptr, false},
    {"Write to Us", 2, -1, "mailto:hello@harbour-tea.example", nullptr, false},
};

// One demo product; the prices, weights and tax names are written as they stand into the product
// table.
struct DemoProduct {
  int category; // index into kCategories
  const char *code;
  const char *name;
  double price;
  double weight;
  const char *tax;
  const char *brief;
  const char *detail;
};

// Every category index here points at a kCategories entry with node type 0, so products only hang
// under product categories.
const DemoProduct kProducts[] = {
    {1, "SO-ETH", "Ethiopia Yirgacheffe", 16.50, 0.25, "General Tax", "Floral, bright and tea-like.",
     "Washed heirloom varieties from the Gedeo zone. Notes of jasmine, bergamot and lemon."},
    {1, "SO-COL", "Colombia Huila", 14.90, 0.25, "General Tax", "Caramel sweetness, red apple.",
     "Grown at 1,700 m by smallholders around Pitalito; a balanced everyday cup."},
    {1, "SO-KEN", "Kenya Nyeri AA", 18.00, 0.25, "General Tax", "Blackcurrant and grapefruit.",
     "Double-fermented SL28 and SL34 with a juicy, winey acidity."},
    {1, "SO-GUA", "Guatemala Antigua", 15.20, 0.25, "General Tax", "Cocoa, spice, a little smoke.",
     "Shade-grown under volcanic skies; full body and a long finish."},
    {1, "SO-SUM", "Sumatra Mandheling", 15.80, 0.25, "General Tax", "Earthy, syrupy, cedar.",
     "Wet-hulled beans with a heavy body that loves milk."},
    {1, "SO-ALI", "Taiwan Alishan Coffee", 32.00, 0.20, "General Tax", "Rare beans from the tea mountains.",
     "Grown between tea gardens at 1,200 m; soft acidity with honey and osmanthus."},
    {2, "HB-MOR", "Morning Harbour Blend", 12.50, 0.25, "General Tax", "Our bright breakfast blend.",
     "Central American and East African beans, roasted medium."},
    {2, "HB-ESP", "Lighthouse Espresso", 13.90, 0.25, "General Tax", "Chocolate and hazelnut crema.",
     "Built for espresso and milk drinks; roasted medium-dark."},
    {2, "HB-DEC", "Night Watch Decaf", 13.50, 0.25, "General Tax", "All the flavour, none of the buzz.",
     "Swiss-water decaffeinated Colombian and Brazilian beans."},
    {2, "HB-FRE", "French Roast", 12.90, 0.25, "General Tax", "Dark, smoky and bold.",
     "A classic dark roast for those who like it strong."},
    {3, "BG-V60", "Pour-over Dripper", 24.00, 0.40, "General Tax", "Ceramic cone dripper, size 02.",
     "Spiral ribs and a large single hole for a clean, fast pour-over."},
    {3, "BG-FIL", "Paper Filters (100)", 6.50, 0.15, "General Tax", "Fits the size 02 dripper.",
     "Oxygen-bleached paper filters, 100 per pack."},
    {3, "BG-KET", "Gooseneck Kettle", 45.00, 0.90, "General Tax", "0.9 litre, steel.",
     "A slim spout for a steady, precise pour."},
    {3, "BG-GRI", "Hand Grinder", 58.00, 0.70, "General Tax", "Conical steel burrs.",
     "Thirty grind settings from espresso to French press."},
    {3, "BG-PRE", "French Press", 29.50, 0.80, "General Tax", "Eight cups, glass and steel.",
     "A double-screen plunger for a rich, full-bodied cup."},
    {3, "BG-SCA", "Coffee Scale", 34.00, 0.50, "General Tax", "0.1 g precision with timer.",
     "Weigh beans and water to brew the same great cup every day."},
    {5, "OO-ALI", "Alishan High Mountain Oolong", 22.00, 0.10, "No Tax", "Creamy, floral, buttery.",
     "Hand-picked above 1,300 m on Alishan; lightly oxidised and rolled into pearls."},
    {5, "OO-DON", "Dong Ding Oolong", 19.50, 0.10, "No Tax", "Roasted, nutty and sweet.",
     "A traditional charcoal-roasted oolong from Lugu, Nantou."},
    {5, "OO-LIS", "Lishan Oolong", 28.00, 0.10, "No Tax", "Pear, orchid and cool mountain air.",
     "From gardens above 2,000 m; one of Taiwan's most prized teas."},
    {5, "OO-ORB", "Oriental Beauty", 26.00, 0.10, "No Tax", "Honey and muscat grape.",
     "Leaves nibbled by leafhoppers give this tea its famous honeyed taste."},
    {5, "OO-TGY", "Muzha Tieguanyin", 21.00, 0.10, "No Tax", "Deep roast, ripe fruit.",
     "Roasted again and again for a warming, mineral cup."},
    {6, "GR-SEN", "Sencha", 12.00, 0.10, "No Tax", "Steamed, grassy and sweet.",
     "First-flush sencha with a bright green liquor."},
    {6, "GR-LJ", "Dragon Well", 16.00, 0.10, "No Tax", "Pan-fired, chestnut notes.",
     "Flat, jade-green leaves with a smooth, nutty finish."},
    {6, "GR-BIL", "Bi Luo Chun", 17.50, 0.10, "No Tax", "Tiny spirals, fruity aroma.",
     "Delicate spring buds rolled into tight snail shapes."},
    {6, "GR-MAT", "Ceremonial Matcha", 24.00, 0.05, "No Tax", "Stone-ground, vivid green.",
     "Shade-grown tencha ground to a fine powder; whisk it or make a latte."},
    {7, "BL-RUB", "Sun Moon Lake Ruby", 18.00, 0.10, "No Tax", "Cinnamon, mint and plum.",
     "Taiwan tea research cultivar No. 18, grown around Sun Moon Lake."},
    {7, "BL-ASS", "Assam Breakfast", 9.50, 0.10, "No Tax", "Malty and strong.",
     "Broken-leaf Assam that stands up to milk and sugar."},
    {7, "BL-DAR", "Darjeeling First Flush", 21.00, 0.10, "No Tax", "Light, muscatel, floral.",
     "Spring leaves from the Himalayan foothills."},
    {7, "BL-EAR", "Earl Grey", 10.50, 0.10, "No Tax", "Bergamot-scented black tea.",
     "Ceylon black tea with natural oil of bergamot."},
    {8, "GS-TAS", "Taiwan Tea Tasting Set", 39.00, 0.40, "General Tax", "Five oolongs, 25 g each.",
     "A journey from the lightest high-mountain oolong to the darkest roast."},
    {8, "GS-COF", "Coffee Explorer Box", 42.00, 0.60, "General Tax", "Four single origins, 100 g each.",
     "A tour of the coffee belt with tasting notes for each bean."},
    {8, "GS-BRE", "Pour-over Starter Kit", 69.00, 1.30, "General Tax", "Dripper, filters, kettle and beans.",
     "Everything needed to start brewing by hand, in one box."},
    {8, "GS-CER", "Gift Card", 25.00, 0.00, "No Tax", "For the coffee or tea lover in your life.",
     "Sent by mail with a handwritten note."},
};

// Turns a UTF-8 literal into a QString; the product texts are HTML-escaped afterwards, while
// category descriptions keep their markup.
QString Html(const char *text) { return QString::fromUtf8(text); }

// A simple picture of a product: a bag or a cup in the category's colour with the product code.
QImage DrawProduct(const DemoProduct &p, const QSize &size) {
  static const QColor colours[] = {QColor(0x6f, 0x4e, 0x37), QColor(0x8d, 0x5b, 0x2b), QColor(0x4a, 0x6f, 0x8a),
                                   QColor(0x2e, 0x8b, 0x57), QColor(0x5f, 0x9e, 0x3f), QColor(0xa0, 0x3b, 0x2a),
                                   QColor(0xb8, 0x86, 0x0b)};
  // The category index picks one of seven colours by remainder, e.g. category 8 takes colours[1],
  // so categories seven apart share a colour.
  const QColor base = colours[size_t(p.category) % (sizeof(colours) / sizeof(colours[0]))];
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 0, size.height());
  background.setColorAt(0, QColor(0xfb, 0xf7, 0xf0));
  background.setColorAt(1, QColor(0xe9, 0xe0, 0xd0));
  painter.fillRect(image.rect(), background);
  // Every shape is placed by fractions of the size, so the same drawing serves the 320 x 240
  // picture and the 120 x 90 thumbnail.
  const double w = size.width(), h = size.height();
  QPainterPath bag;
  bag.moveTo(w * 0.32, h * 0.18);
  bag.lineTo(w * 0.68, h * 0.18);
  bag.lineTo(w * 0.74, h * 0.86);
  bag.lineTo(w * 0.26, h * 0.86);
  bag.closeSubpath();
  // The outline scales with the width but never drops below one pixel: 320 / 200 gives 1.6, while
  // 120 / 200 gives 0.6 and is raised to 1.0.
  painter.setPen(QPen(base.darker(140), qMax(1.0, w / 200)));
  painter.setBrush(base);
  painter.drawPath(bag);
  painter.setBrush(base.lighter(160));
  painter.drawRect(QRectF(w * 0.36, h * 0.40, w * 0.28, h * 0.26));
  QFont font;
  // The code's text is 7% of the height with an 8 pixel floor: 240 gives 16 pixels, 90 gives 6 and
  // is raised to 8.
  font.setPixelSize(qMax(8, int(h * 0.07)));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(base.darker(200));
  painter.drawText(QRectF(w * 0.36, h * 0.40, w * 0.28, h * 0.26), Qt::AlignCenter, QString::fromLatin1(p.code));
  return image;
}

// The shop's logo for the banner of the themes (220 x 48, the size of the themes' own images/logo.gif): a cup
// with steam over the harbour's waves and the shop's short name.
QImage DrawLogo() {
  // Coordinates below are absolute pixels laid out for this fixed 220 x 48 size.
  QImage image(220, 48, QImage::Format_RGB32);
  image.fill(QColor(0xff, 0xff, 0xff));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor navy(0x23, 0x39, 0x5d), teal(0x2e, 0x86, 0x8c), brown(0x8d, 0x5b, 0x2b);
  painter.setPen(Qt::NoPen);
  painter.setBrush(navy);
  painter.drawEllipse(QRectF(2, 2, 44, 44));
  painter.setBrush(QColor(0xff, 0xff, 0xff));
  QPainterPath cup;
  cup.moveTo(13, 20);
  cup.lineTo(33, 20);
  cup.cubicTo(33, 30, 29, 34, 23, 34);
  cup.cubicTo(17, 34, 13, 30, 13, 20);
  painter.drawPath(cup);
  painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 2));
  painter.setBrush(Qt::NoBrush);
  // Qt arc angles count sixteenths of a degree: starting at -90 degrees and sweeping 180 draws the
  // right half of the small ellipse, the cup's handle.
  painter.drawArc(QRectF(30, 22, 8, 7), -90 * 16, 180 * 16);
  painter.setPen(QPen(brown.lighter(170), 1.6));
  for (int x : {19, 24, 29}) {
    QPainterPath steam;
    steam.moveTo(x, 17);
    steam.cubicTo(x - 3, 14, x + 3, 11, x, 8);
    painter.drawPath(steam);
  }
  painter.setPen(QPen(teal.lighter(150), 2));
  QPainterPath wave;
  wave.moveTo(8, 39);
  // Four cubic segments, each 8 pixels wide, run the wave from x = 8 to x = 40 inside the circle.
  for (int i = 0; i < 4; ++i) wave.cubicTo(11 + 8 * i, 36, 13 + 8 * i, 42, 16 + 8 * i, 39);
  painter.drawPath(wave);
  QFont font;
  font.setPixelSize(20);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(navy);
  painter.drawText(QRectF(54, 2, 166, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HARBOUR"));
  font.setPixelSize(12);
  font.setBold(false);
  painter.setFont(font);
  painter.setPen(teal);
  painter.drawText(QRectF(55, 27, 165, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("tea & coffee, Keelung"));
  return image;
}

// Writes `image` as a GIF file (the themes' banners name "images/logo.gif"). Qt reads GIF but does not write
// it: the picture is reduced to a palette of 256 colours and stored with LZW codes of a fixed 9 bits, the
// code table being cleared before it would grow wider, which every GIF reader decodes.
bool SaveGif(const QImage &picture, const QString &path) {
  // Palette indices are what the encoder writes; dithering is avoided unless the picture has more
  // colours than the 256-entry table holds.
  const QImage image = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  QVector<QRgb> palette = image.colorTable();
  // The header below always declares a 256-entry global palette, so a shorter colour table is
  // padded with black to that size.
  palette.resize(256, qRgb(0, 0, 0));
  QByteArray gif("GIF89a");
  const auto word = [&gif](int v) {
    gif.append(char(v & 0xff));
    gif.append(char((v >> 8) & 0xff));
  };
  word(image.width());
  word(image.height());
  gif.append(char(0xf7)); // a global palette of 2^8 colours, 8 bits per primary
  // Background colour index and pixel aspect ratio, both left at zero.
  gif.append('\0');
  gif.append('\0');
  for (QRgb c : palette) {
    gif.append(char(qRed(c)));
    gif.append(char(qGreen(c)));
    gif.append(char(qBlue(c)));
  }
  // Image descriptor: the frame starts at 0,0, covers the whole screen and has no local palette.
  gif.append(',');
  word(0);
  word(0);
  word(image.width());
  word(image.height());
  gif.append('\0');
  gif.append(char(8)); // the smallest code size: 8 bits of palette index
  QByteArray data;
  quint32 bits = 0;
  int count = 0;
  // Codes are packed least significant bit first, 9 bits each: a clear (256) leaves byte 0x00 with
  // one bit pending; a following index 5 then emits 0x0B and leaves two bits pending. At most 16
  // bits are ever held, well inside 32.
  const auto code = [&](int c) {
    bits |= quint32(c) << count;
    count += 9;
    while (count >= 8) {
      data.append(char(bits & 0xff));
      bits >>= 8;
      count -= 8;
    }
  };
  // A clear resets the table to 258 entries and each later code adds one; 250 codes per table keep
  // it under 512 entries, the point at which a decoder would expect 10-bit codes.
  constexpr int kClear = 256, kEnd = 257, kCodesPerTable = 250;
  int sinceClear = kCodesPerTable;
  for (int y = 0; y < image.height(); ++y) {
    const uchar *row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      // A clear also goes out before the very first pixel, because the counter starts at the
      // limit.
      if (sinceClear == kCodesPerTable) {
        code(kClear);
        sinceClear = 0;
      }
      code(row[x]);
      ++sinceClear;
    }
  }
  code(kEnd);
  // Any bits left after the end code are written as a last, zero-padded byte.
  if (count > 0) data.append(char(bits & 0xff));
  // GIF image data is stored in sub-blocks of at most 255 bytes, each preceded by its length; the
  // zero-length block after them ends the data and ';' ends the file.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const QByteArray block = data.mid(at, 255);
    gif.append(char(block.size()));
    gif.append(block);
  }
  gif.append('\0');
  gif.append(';');
  return kelvo::WriteFileAtomically(path, gif);
}

} // namespace

// The message kind is ignored: every message the session reports during a build is printed to
// standard error.
void TDemoCatalogueBuilder::ShowMessage(kelvo::MessageKind, const QString &text) {
  std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The catalogue must be created before anything else, since the store, the tables and the
// catalogue folder all come from the session; any failure returns false.
bool TDemoCatalogueBuilder::BuildDemo(const QString &folder) {
  TdmTables tables;
  TCatalogueSession session(tables, *this);
  if (!session.CreateCatalogue(folder, QStringLiteral("Demo"), 3081)) return false;
  TTallyshop_2 *store = session.Store();
  store->SetWWWTitle(QStringLiteral("Harbour Tea & Coffee"));
  store->CompanyInfo()->SetBusinessName(QStringLiteral("Harbour Tea & Coffee"));
  store->CompanyInfo()->SetContactName(QStringLiteral("Mei Lin"));
  store->CompanyInfo()->SetEmail(QStringLiteral("hello@harbour-tea.example"));
  store->CompanyInfo()->SetCity(QStringLiteral("Keelung"));
  // Taiwan (the reference tables' country 210), prices in US dollars (currency 2): the cart page names the
  // country ("within Taiwan") and shows the same "$" as the product pages.
  store->CompanyInfo()->SetCountry(210);
  store->CompanyInfo()->SetCurrencyUnit(2);
  store->CurrencyInfo()->SetCurrencyStr(QStringLiteral("$"));
  store->CurrencyInfo()->SetCurrencyType(QStringLiteral("$US"));
  // The demo's hosting server runs on this computer: the merchant identifier is the first one TallyHost gives.
  store->CompanyInfo()->SetRegistrationID(QStringLiteral("1001"));
  // The colour value is passed through as TColor stores it.
  store->CheckoutProcess()->SetBGColor(TColor(0xDCEBF4));
  store->Theme()->TreeLayout()->SetTitle(QStringLiteral("Product Catalogue"));

  const QString catalogueFolder = session.CatalogueFolder();
  // The image folder has to exist before the logo and product pictures are written into it.
  QDir().mkpath(catalogueFolder + "images");
  // The shop's own logo takes the place of the theme's in the banner.
  if (!SaveGif(DrawLogo(), catalogueFolder + "images/logo.gif")) {
    std::fprintf(stderr, "could not write the logo\n");
    return false;
  }
  // The demo shop's own pages: a welcome page, the story of the shop and a brewing guide.
  const auto page = [&](const char *file, const char *title, const char *body) {
    // Each page is a complete HTML document with the title repeated as its heading; the body text
    // is inserted as given, so it must already be valid HTML.
    const QByteArray text = QByteArray("<html>\r\n<head>\r\n<title>") + title +
                            "</title>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=<#Charset>\">"
                            "\r\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                            "\r\n</head>\r\n<body bgcolor=\"#FFFFFF\" style=\"font-family: sans-serif; color: #23395d\">\r\n"
                            "<h1>" + title + "</h1>\r\n" + body + "\r\n</body>\r\n</html>\r\n";
    kelvo::WriteFileAtomically(catalogueFolder + file, text);
  };
  page("content.htm", "Welcome to Harbour Tea &amp; Coffee",
       "<p>Fresh oolong from the mountains of Taiwan, single-origin coffee roasted every week in Keelung, and "
       "everything you need to brew them well.</p>\r\n<p>Choose a category on the left to browse the shop, put what "
       "you like into the cart and check out when you are ready.</p>\r\n<ul>\r\n<li>Free delivery on orders over "
       "$80.00</li>\r\n<li>Gift sets wrapped by hand</li>\r\n<li>Questions? Write to us at "
       "<a href=\"mailto:hello@harbour-tea.example\">hello@harbour-tea.example</a></li>\r\n</ul>");
  page("about.htm", "About Us",
       "<p>Harbour Tea &amp; Coffee began as a market stall by the harbour in Keelung. Today Mei Lin and her family "
       "buy directly from small farms and roast in small batches.</p>");
  page("brewing.htm", "Brewing Guide",
       "<h2>Oolong</h2>\r\n<p>Rinse 5 g of leaves with hot water, then steep in 150 ml at 95 &deg;C for 50 seconds; "
       "add 10 seconds for each further infusion.</p>\r\n<h2>Coffee</h2>\r\n<p>Use 15 g of freshly ground coffee "
       "for 250 ml of water just off the boil, and let it bloom for 30 seconds before pouring the rest.</p>");

  kelvo::Table &cat = *tables.tblCategories;
  kelvo::Table &products = *tables.tblProducts;
  kelvo::Table &images = *tables.tblImages;
  QList<int> ids;
  // Seq is the pre-order position; written directly while the tree is being built.
  tables.Renumbering = true;
  int seq = 0;
  for (const DemoCategory &c : kCategories) {
    cat.Append();
    cat.SetValue("CatName", QString::fromUtf8(c.name));
    cat.SetValue("NodeType", c.nodeType);
    // Top-level entries get a null ParentID; others take the new ID of an earlier entry, which is
    // why parents must come first.
    cat.SetValue("ParentID", c.parent >= 0 ? QVariant(ids[c.parent]) : QVariant());
    cat.SetValue("Seq", seq++);
    cat.SetValue("StartOpen", c.startOpen);
    cat.SetValue("URLTarget", 0);
    if (c.url) cat.SetValue("URL", QString::fromUtf8(c.url));
    if (c.desc) cat.SetValue("Desc", Html(c.desc));
    cat.Post();
    // The ID is read back after Post, once the table has assigned it, and stored at the same index
    // as the entry in kCategories.
    ids << int(cat.Value("CategoryID").toLongLong());
  }
  tables.Renumbering = false;
  // Called once all categories are in and renumbering is back on.
  tables.RenumberCategoriesFromTree();

  // One counter per category gives each product its position inside its own category: the six
  // products of category 1 get Seq 0 to 5, those of category 2 start again at 0.
  QList<int> nextSeq(int(sizeof(kCategories) / sizeof(kCategories[0])), 0);
  tables.ImportProducts([&](kelvo::Table &p) {
    for (const DemoProduct &d : kProducts) {
      p.Append();
      p.SetValue("CategoryID", ids[d.category]);
      p.SetValue("Seq", nextSeq[d.category]++);
      p.SetValue("ProductCode", QString::fromLatin1(d.code));
      p.SetValue("ProductName", QString::fromUtf8(d.name));
      p.SetValue("CostExTax", d.price);
      p.SetValue("PerUnitWeight", d.weight);
      p.SetValue("PerUnitShippingCharge1", 0.0);
      // Products with no weight, like the gift card, get no charge in the second and third
      // shipping columns.
      p.SetValue("PerUnitShippingCharge2", d.weight > 0 ? 2.5 : 0.0);
      p.SetValue("PerUnitShippingCharge3", d.weight > 0 ? 9.0 : 0.0);
      p.SetValue("Inventory", 25);
      p.SetValue("TaxName", QString::fromLatin1(d.tax));
      p.SetValue("ShowProduct", true);
      p.SetValue("ShortDescription", "<p>" + Html(d.brief).toHtmlEscaped() + "</p>");
      p.SetValue("LongDescription", "<p>" + Html(d.detail).toHtmlEscaped() + "</p>");
      p.Post();
    }
  });

  // Pictures: a large image and a thumbnail per product, in the catalogue's image folder.
  products.SetFiltered(false);
  for (const DemoProduct &d : kProducts) {
    // Locate leaves the found product as the current row; its ProductID is what the image rows
    // below are linked to.
    if (!products.Locate("ProductCode", QString::fromLatin1(d.code))) continue;
    const QString base = QString::fromLatin1(d.code).toLower();
    const QString large = base + ".jpg", thumb = "sml_" + base + ".jpg";
    // JPEG quality 82; if either picture of a product cannot be saved, the build stops and returns
    // false without saving the catalogue.
    if (!DrawProduct(d, QSize(320, 240)).save(catalogueFolder + "images/" + large, "JPG", 82) ||
        !DrawProduct(d, QSize(120, 90)).save(catalogueFolder + "images/" + thumb, "JPG", 82)) {
      std::fprintf(stderr, "could not write the pictures of %s\n", d.code);
      return false;
    }
    // Image type 0 is the 320 x 240 picture and type 1 the thumbnail named with the sml_ prefix.
    for (const auto &[file, type] : {std::pair{large, 0}, std::pair{thumb, 1}}) {
      images.Append();
      images.SetValue("ProductID", products.Value("ProductID"));
      images.SetValue("ImageType", type);
      images.SetValue("FileName", file);
      images.SetValue("Desc", QString::fromUtf8(d.name));
      images.Post();
    }
  }
  // The catalogue is saved before the session is released; a failed save returns false.
  if (!session.SaveCatalogue()) return false;
  session.ReleaseCatalogue(false);
  return true;
}

bool TDemoCatalogueBuilder::BuildSynthetic(const QString &folder, int categories, int productsPerCategory) {
  TdmTables tables;
  TCatalogueSession session(tables, *this);
  // Unlike the demo, no store details, pages or pictures are written: only categories and
  // products.
  if (!session.CreateCatalogue(folder, QStringLiteral("Synthetic"), 3081)) return false;
  kelvo::Table &cat = *tables.tblCategories;
  QList<int> ids;
  tables.Renumbering = true;
  // All category rows are posted inside one transaction, committed after the loop.
  cat.StartTransaction();
  for (int c = 0; c < categories; ++c) {
    cat.Append();
    cat.SetValue("CatName", QStringLiteral("Category %1").arg(c + 1));
    cat.SetValue("NodeType", 0);
    // Every tenth category holds the next nine.
    cat.SetValue("ParentID", c % 10 == 0 ? QVariant() : QVariant(ids[c - c % 10]));
    cat.SetValue("Seq", c);
    cat.Post();
    ids << int(cat.Value("CategoryID").toLongLong());
  }
  cat.Commit();
  tables.Renumbering = false;
  tables.ImportProducts([&](kelvo::Table &p) {
    // The products, categories times products per category rows (100,000 at the benchmark's
    // defaults), are all posted in one transaction.
    p.StartTransaction();
    for (int c = 0; c < categories; ++c) {
      for (int i = 0; i < productsPerCategory; ++i) {
        p.Append();
        p.SetValue("CategoryID", ids[c]);
        p.SetValue("Seq", i);
        // Codes and names number from 1, e.g. category index 4 and product index 0 give P5-1.
        p.SetValue("ProductCode", QStringLiteral("P%1-%2").arg(c + 1).arg(i + 1));
        p.SetValue("ProductName", QStringLiteral("Product %1-%2").arg(c + 1).arg(i + 1));
        // Prices cycle from 1 to 97: i = 96 gives 97.0 and i = 97 starts again at 1.0.
        p.SetValue("CostExTax", 1.0 + (i % 97));
        p.SetValue("TaxName", QStringLiteral("General Tax"));
        p.SetValue("ShowProduct", true);
        p.Post();
      }
    }
    p.Commit();
  });
  if (!session.SaveCatalogue()) return false;
  session.ReleaseCatalogue(false);
  return true;
}
