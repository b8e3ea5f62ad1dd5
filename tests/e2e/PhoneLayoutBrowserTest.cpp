// The demo shop on a phone and on a desktop screen: the demo catalogue generated with each shipped theme and
// each cart (the standard cart, and the ASP cart page run by the test's script host), its checkout on a TallyHost
// on loopback, opened in headless Chromium at 390x844 (a phone, touch, the page's viewport honoured) and at
// 1280x900. On every page (home with its frames, list, detail, cart, checkout) the test measures sideways
// scrolling, the computed size of every text and the size and place of every button, quantity box, selection and
// picture button. On the phone the category tree is a menu over the content and the cart's lines are lists of
// labelled values; on the desktop the frames keep the theme's sizes and the cart its table.
//
// With KELVO_PHONE_SCREENSHOTS=FOLDER the test also writes a picture of every page at both sizes there
// (scripts/screenshots-phone.sh).
#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TCatalogueSession.h"
#include "TConsoleCatalogueUi.h"
#include "TShoppingCart.h"
#include "TTallyshop_2.h"
#include "TTheme.h"
#include "TallyHostProcess.h"
#include "TdmSiteProducer.h"
#include "TdmTables.h"
#include "TestEnvironment.h"
#include "TCompanyInfo.h"
#include "support/DevToolsClient.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <tuple>

using kelvo::test::DevTools;
using kelvo::test::HeadlessChromium;
using kelvo::test::Peer;
using kelvo::test::TallyHostProcess;

namespace {

constexpr int kMinText = 12;   // px
constexpr int kMinTarget = 44; // px

// What the measuring script finds wrong in one document (and in the documents of its frames); empty when
// nothing is. `phone` adds the text and tap-target sizes to the checks every screen gets.
const char *kMeasure = R"JS(
(function(phone) {
  var problems = [];
  var visit = function(w, where) {
    var d = w.document;
    if (!d || !d.documentElement) return;
    var vp = d.querySelector('meta[name=viewport]');
    if (!vp || !/width=device-width/.test(vp.content) || !/initial-scale=1/.test(vp.content))
      problems.push(where + ': no viewport declaration');
    var width = d.documentElement.clientWidth;
    if (d.documentElement.scrollWidth > width + 1)
      problems.push(where + ': scrolls sideways (' + d.documentElement.scrollWidth + ' > ' + width + ')');
    var shown = function(e) {
      var r = e.getBoundingClientRect(), s = w.getComputedStyle(e);
      return r.width > 0 && r.height > 0 && s.visibility != 'hidden' && s.display != 'none';
    };
    if (d.body && phone) {
      var walker = d.createTreeWalker(d.body, NodeFilter.SHOW_TEXT);
      for (var t = walker.nextNode(); t; t = walker.nextNode()) {
        var e = t.parentElement;
        if (!t.data.trim() || !e || !shown(e) || /^(SCRIPT|STYLE|NOSCRIPT|OPTION)$/.test(e.tagName)) continue;
        var size = parseFloat(w.getComputedStyle(e).fontSize);
        if (size < MIN_TEXT) problems.push(where + ': text "' + t.data.trim().substring(0, 30) + '" is ' + size + 'px');
      }
    }
    var controls = d.querySelectorAll('button, input, select, textarea');
    for (var i = 0; i < controls.length; i++) {
      var c = controls[i];
      if (c.type == 'hidden' || !shown(c)) continue;
      var name = c.tagName.toLowerCase() + '[' + (c.type || '') + '] ' + (c.name || c.id || c.value || '');
      // A radio button or check box is tapped together with its label.
      var target = c;
      if ((c.type == 'radio' || c.type == 'checkbox') && c.id && d.querySelector('label[for="' + c.id + '"]'))
        target = d.querySelector('label[for="' + c.id + '"]');
      var r = target.getBoundingClientRect();
      if (r.left < -1 || r.right > width + 1) problems.push(where + ': ' + name + ' is off screen (' + r.left + '..' + r.right + ')');
      if (phone && r.height < MIN_TARGET) problems.push(where + ': ' + name + ' is ' + r.height + 'px tall');
      if (phone && parseFloat(w.getComputedStyle(c).fontSize) < MIN_TEXT)
        problems.push(where + ': ' + name + ' writes in ' + w.getComputedStyle(c).fontSize);
    }
    for (var f = 0; f < w.frames.length; f++) {
      var fe = w.frames[f].frameElement;
      if (fe && shown(fe)) visit(w.frames[f], where + '/' + (fe.name || f));
    }
  };
  visit(window, location.pathname);
  return problems;
})(PHONE)
)JS";

struct Screen {
  const char *name;
  int width;
  int height;
  bool phone;
};
const Screen kScreens[] = {{"phone", 390, 844, true}, {"desktop", 1280, 900, false}};

void UseScreen(DevTools &dt, const Screen &s) {
  dt.Send("Emulation.setDeviceMetricsOverride",
          {{"width", s.width}, {"height", s.height}, {"deviceScaleFactor", 1}, {"mobile", s.phone}});
  dt.Send("Emulation.setTouchEmulationEnabled", {{"enabled", s.phone}, {"maxTouchPoints", 5}});
}

QStringList Problems(DevTools &dt, const Screen &s) {
  QString script = QString::fromUtf8(kMeasure);
  script.replace("MIN_TEXT", QString::number(kMinText)).replace("MIN_TARGET", QString::number(kMinTarget));
  script.replace("PHONE", s.phone ? "true" : "false");
  QStringList out;
  for (const QJsonValue &v : dt.Eval(script).toArray()) out << v.toString();
  return out;
}

// Writes a picture of the page when the screenshot folder is asked for.
void Shoot(DevTools &dt, const QString &theme, const QString &page, const Screen &s) {
  const QString folder = qEnvironmentVariable("KELVO_PHONE_SCREENSHOTS");
  if (folder.isEmpty()) return;
  const QJsonObject r = dt.Send("Page.captureScreenshot", {{"format", "png"}});
  const QByteArray png = QByteArray::fromBase64(r.value("result").toObject().value("data").toString().toLatin1());
  QFile f(QDir(folder).filePath(QStringLiteral("shop-%1-%2-%3.png").arg(theme, page, s.name)));
  if (f.open(QIODevice::WriteOnly)) f.write(png);
}

void CopyFolder(const QString &from, const QString &to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = to + QDir(from).relativeFilePath(file);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(file, target);
  }
}

// The first file of the site whose name matches `pattern` and whose text holds `needle`.
QString SitePage(const QString &site, const QString &pattern, const QByteArray &needle) {
  QStringList names = QDir(site).entryList({pattern}, QDir::Files, QDir::Name);
  std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (const QString &n : names) {
    QFile f(site + n);
    if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle)) return n;
  }
  return {};
}

enum Cart { standardCart = 0, aspCart = 1 }; // the store's "SelectedCart"

class PhoneLayout : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PhoneLayout, DemoShopFitsPhoneAndDesktop) {
  if (HeadlessChromium::Executable().isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
  const int themeNumber = std::get<0>(GetParam());
  const int cartKind = std::get<1>(GetParam());
  const QString cartPage = cartKind == aspCart ? QStringLiteral("/viewcart.asp") : QStringLiteral("/viewcart.htm");
  const QString folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("ph")));

  // The checkout: a TallyHost on loopback with one merchant, reached over plain HTTP ("*").
  const QString db = folder + QStringLiteral("host.sqlite");
  const qint64 merchant = TallyHostProcess::AddMerchant(db, QStringLiteral("harbour"), QStringLiteral("tea and coffee"));
  ASSERT_GT(merchant, 0);
  TallyHostProcess host(db);
  ASSERT_TRUE(host.Running()) << host.Output().toStdString();
  ASSERT_TRUE(WriteRegistryValue(TRegistryRoot::CurrentUser, QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\Settings"),
                                 QStringLiteral("servername"), TRegistryValueType::Text, "*" + host.HostAndPort()));

  // The demo catalogue, copied, with the theme under test, generated into a fresh site folder.
  const QString demo = folder + QStringLiteral("demo/");
  CopyFolder(kelvo::test::SourceDir() + QStringLiteral("/data/demo/"), demo);
  TdmTables tables;
  QString messages;
  QTextStream messageStream(&messages);
  TConsoleCatalogueUi ui(messageStream);
  TCatalogueSession session(tables, ui);
  ASSERT_TRUE(session.OpenCatalogueFile(demo + QStringLiteral("Demo.tally"))) << messages.toStdString();
  TTallyshop_2 &store = *session.Store();
  const QString themeFolder = kelvo::ProgramFolder() + QStringLiteral("Themes/Theme %1/").arg(themeNumber);
  QString error;
  ASSERT_TRUE(store.Theme()->LoadFromFolder(themeFolder, &error)) << error.toStdString();
  const QString themeName = store.Theme()->Name().toLower() + (cartKind == aspCart ? QStringLiteral("-asp") : QString());
  store.CompanyInfo()->SetRegistrationID(QString::number(merchant));
  store.ShoppingCart()->SetSelectedCart(cartKind);
  store.SetBuiltWebsitePath(folder + QStringLiteral("site/"));
  {
    TdmSiteProducer producer(tables, store, session.CatalogueFolder());
    ASSERT_TRUE(producer.GenerateSite(true)) << messages.toStdString();
  }
  const QString site = store.BuiltWebsitePath();
  const QString index = store.LeadingPagename();
  const QString list = SitePage(site, QStringLiteral("prod*.htm"), "class=\"product\"");
  const QString detail = SitePage(site, QStringLiteral("detailed*.htm"), "type=\"image\"");
  ASSERT_FALSE(list.isEmpty());
  ASSERT_FALSE(detail.isEmpty());

  Peer server;
  const int port = kelvo::test::FreePort();
  ASSERT_TRUE(cartKind == aspCart ? kelvo::test::StartAspHost(server, site, port)
                                   : kelvo::test::StartStaticServer(server, site, port));
  HeadlessChromium browser;
  ASSERT_TRUE(browser.Start(&error)) << error.toStdString();
  DevTools &dt = browser.devTools;
  const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port);
  const QString framesLoaded =
      "(function(){var n=['banner','tree','content'];for(var i=0;i<3;i++){var f=window.frames[n[i]];"
      "if(!f||f.document.readyState!='complete'||!f.document.body)return false;}return true;})()";
  const QString treeWidth = "window.frames['tree'].frameElement.getBoundingClientRect().width";
  const QString contentWidth = "window.frames['content'].frameElement.getBoundingClientRect().width";

  for (const Screen &screen : kScreens) {
    SCOPED_TRACE(screen.name);
    UseScreen(dt, screen);
    const auto check = [&](const QString &page) {
      EXPECT_EQ(dt.Eval("window.innerWidth").toInt(), screen.width) << page.toStdString();
      const QStringList problems = Problems(dt, screen);
      EXPECT_TRUE(problems.isEmpty()) << themeName.toStdString() << " " << page.toStdString() << ":\n"
                                      << problems.join("\n").toStdString();
      // With the ASP cart only its cart page differs from the standard cart's pictures.
      if (cartKind == standardCart || page == QStringLiteral("cart")) Shoot(dt, themeName, page, screen);
    };

    // Home: the frames.
    ASSERT_TRUE(OpenPage(dt, base + index, framesLoaded));
    ASSERT_TRUE(dt.WaitFor("window.frames['banner'].document.images.length>0"));
    if (screen.phone) {
      // The tree gives its column to the content; the banner's menu button shows the tree over the whole width,
      // and a category chosen there opens in the content, which takes the width back.
      // (A frame border of the theme may take a pixel or two.)
      EXPECT_TRUE(dt.WaitFor(treeWidth + "==0&&" + contentWidth + ">=" + QString::number(screen.width - 2)));
      check(QStringLiteral("home"));
      const QString menu = "window.frames['banner'].document.getElementById('treemenu')";
      EXPECT_TRUE(dt.Eval(menu + "!==null").toBool());
      if (dt.Eval(menu + "!==null").toBool()) {
        dt.Eval(menu + ".click()");
        EXPECT_TRUE(dt.WaitFor(treeWidth + ">=" + QString::number(screen.width - 2) + "&&" + contentWidth + "==0"));
        EXPECT_TRUE(dt.Eval(menu + ".getAttribute('aria-expanded')=='true'").toBool());
        check(QStringLiteral("menu"));
        dt.Eval("Array.from(window.frames['tree'].document.querySelectorAll('a.Branch')).find(a=>/prod/.test(a.getAttribute('href'))).click()");
        EXPECT_TRUE(dt.WaitFor("/\\/prod/.test(window.frames['content'].location.pathname)&&"
                               "window.frames['content'].document.readyState=='complete'&&" +
                               treeWidth + "==0&&" + contentWidth + ">=" + QString::number(screen.width - 2)));
        EXPECT_TRUE(dt.Eval(menu + ".getAttribute('aria-expanded')=='false'").toBool());
      }
    } else {
      // The theme's frame sizes, and no menu button.
      EXPECT_TRUE(dt.WaitFor(treeWidth + "==" + QString::number(store.Theme()->Frame2()->Width())));
      EXPECT_EQ(dt.Eval("window.frames['banner'].frameElement.getBoundingClientRect().height").toInt(),
                store.Theme()->Frame1()->Height());
      EXPECT_FALSE(dt.Eval("(function(){var m=window.frames['banner'].document.getElementById('treemenu');"
                           "return !!m&&m.getBoundingClientRect().width>0;})()").toBool());
      check(QStringLiteral("home"));
    }

    // The pages on their own, as a link from elsewhere opens them.
    ASSERT_TRUE(OpenPage(dt, base + list, "document.images.length>0"));
    check(QStringLiteral("list"));
    ASSERT_TRUE(OpenPage(dt, base + detail, "document.images.length>0"));
    check(QStringLiteral("detail"));
    // Into the cart from the detail page's buy button.
    dt.Eval("document.querySelector('input[type=image]').click()");
    ASSERT_TRUE(dt.WaitFor("location.pathname=='" + cartPage + "'&&document.readyState=='complete'&&"
                           "!!document.forms['ordercart']&&!!document.forms['ordercart'].elements['quantity0']"))
        << dt.Eval("location.href+' '+document.cookie+' '+(document.body?document.body.innerText:'')").toString().toStdString()
        << dt.errors.join("\n").toStdString();
    check(QStringLiteral("cart"));
    // The cart's line: on the phone its cells stack, each labelled with its column's heading (the headings row
    // hidden); on the desktop the table keeps its columns and its headings row.
    const QString line = "document.querySelector('#carttable tr.cartline')";
    ASSERT_TRUE(dt.Eval(line + "!==null").toBool()) << themeName.toStdString();
    const QString cells = "Array.from(" + line + ".cells)";
    EXPECT_TRUE(dt.Eval(cells + ".every(c=>c.hasAttribute('data-label')&&c.getAttribute('data-label').trim().length>0)").toBool());
    EXPECT_TRUE(dt.Eval(cells + ".some(c=>/Quantity/.test(c.getAttribute('data-label')))").toBool());
    const QString headingsShown = "document.querySelector('#carttable tr').getBoundingClientRect().height>0";
    const QString stacked = cells + ".every((c,i,a)=>i==0||c.getBoundingClientRect().top>=a[i-1].getBoundingClientRect().bottom-1)";
    const QString labelShown = "getComputedStyle(" + line + ".cells[0],'::before').content.indexOf('Quantity')>=0";
    EXPECT_EQ(dt.Eval(headingsShown).toBool(), !screen.phone) << themeName.toStdString();
    EXPECT_EQ(dt.Eval(stacked).toBool(), screen.phone) << themeName.toStdString();
    EXPECT_EQ(dt.Eval(labelShown).toBool(), screen.phone) << themeName.toStdString();
    // On to the checkout (the ASP cart's first button recalculates).
    dt.Eval("Array.from(document.forms['ordercart'].elements).filter(e=>e.type=='submit').pop().click()");
    ASSERT_TRUE(dt.WaitFor("!!document.getElementById('checkout')&&document.readyState=='complete'", 20000))
        << dt.Eval("document.body?document.body.innerText:''").toString().toStdString();
    check(QStringLiteral("checkout"));
    dt.Send("Network.clearBrowserCookies");
  }
  EXPECT_TRUE(dt.errors.isEmpty()) << dt.errors.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryShippedThemeAndCart, PhoneLayout,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(standardCart, aspCart)));

} // namespace
