// The generated site served on loopback and opened in headless Chromium: the frame set loads, the category
// tree opens and closes a branch, a product list page links to a detail page and to the next page, and no
// script raises an error.
#include "FileHelpers.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TestEnvironment.h"
#include "support/DevToolsClient.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

using kelvo::test::DevTools;
using kelvo::test::FreePort;
using kelvo::test::HeadlessChromium;
using kelvo::test::Peer;

TEST(SiteInBrowser, FramesTreeAndProductPages) {
  if (HeadlessChromium::Executable().isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";

  // The demo-like catalogue: Food (closed) holding Pizza (25 products, 10 per page) and Pasta; Drinks.
  const QString folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("e")));
  TSampleCatalogue cat(folder);
  cat.AddTax(QStringLiteral("General Tax"), 10, 0);
  cat.AddPage(QStringLiteral("Home Page"), QStringLiteral("content.htm"));
  cat.AddPage(QStringLiteral("About Us"), QStringLiteral("about.htm"));
  cat.AddPage(QStringLiteral("Show Cart"), QStringLiteral("viewcart.htm"));
  cat.WriteFile(QStringLiteral("content.htm"), "<html><body><h1>Welcome to <#WWWTitle></h1></body></html>");
  cat.WriteFile(QStringLiteral("about.htm"), "<html><body><h1>About us</h1></body></html>");
  const int food = cat.AddCategory(QStringLiteral("Food"), 0, 1, {}, false);
  const int pizza = cat.AddCategory(QStringLiteral("Pizza"), food, 0, {}, false, QStringLiteral("<p>Hot from the oven</p>"));
  cat.AddCategory(QStringLiteral("Pasta"), food);
  cat.AddCategory(QStringLiteral("Tom's \"Drinks\""));
  for (int i = 1; i <= 25; ++i)
    cat.AddProduct(pizza, QStringLiteral("Pizza No. %1").arg(i), QStringLiteral("PZ%1").arg(i), 9.5 + i, true,
                   QStringLiteral("General Tax"), QStringLiteral("A fine pizza"), QStringLiteral("<p>Long story</p>"));
  cat.Store().Theme()->ProductBriefLayout()->SetProductsPerPageCount(10);
  cat.Store().Theme()->TreeLayout()->SetExpandLevel1(true);
  TdmSiteProducer producer(cat.Tables(), cat.Store(), folder);
  ASSERT_TRUE(producer.GenerateSite(true));
  const QString site = cat.Store().BuiltWebsitePath();

  Peer server;
  const int port = FreePort();
  ASSERT_TRUE(kelvo::test::StartStaticServer(server, site, port));

  HeadlessChromium browser;
  QString error;
  ASSERT_TRUE(browser.Start(&error)) << error.toStdString();
  DevTools &dt = browser.devTools;
  const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port);
  // The server may need a moment before it answers.
  for (int i = 0; i < 50; ++i) {
    dt.Send("Page.navigate", {{"url", base + "index.htm"}});
    if (dt.WaitFor("document.querySelector('frameset') !== null", 1000)) break;
  }

  // The frame set loads its three frames.
  ASSERT_TRUE(dt.WaitFor("(function(){var t=window.frames['tree'],c=window.frames['content'],b=window.frames['banner'];"
                         "return !!(t&&c&&b&&t.document.readyState=='complete'&&c.document.readyState=='complete'&&"
                         "b.document.readyState=='complete'&&b.document.images.length>0);})()"));
  EXPECT_TRUE(dt.Eval("window.frames['content'].document.body.innerText.indexOf('Welcome to Sample Shop')>=0").toBool());
  EXPECT_TRUE(dt.Eval("window.frames['tree'].document.body.innerText.indexOf('Tom\\'s \"Drinks\"')>=0").toBool());

  // The tree: Food starts closed; its expander opens and closes it.
  const QString children = QStringLiteral("window.frames['tree'].document.getElementById('Children_Branch_%1').style.display").arg(food);
  const QString toggle = QStringLiteral("window.frames['tree'].document.getElementById('NodeIcon_Branch_%1').parentNode.click()").arg(food);
  ASSERT_TRUE(dt.WaitFor(children + "=='none'"));
  dt.Eval(toggle);
  EXPECT_TRUE(dt.WaitFor(children + "=='block'"));
  EXPECT_TRUE(dt.Eval(QStringLiteral("window.frames['tree'].document.getElementById('NodeIcon_Branch_%1').src.indexOf('minus')>=0").arg(food)).toBool());
  dt.Eval(toggle);
  EXPECT_TRUE(dt.WaitFor(children + "=='none'"));

  // A category link in the tree opens the product list in the content frame.
  dt.Eval(toggle);
  dt.Eval(QStringLiteral("Array.from(window.frames['tree'].document.querySelectorAll('a.Branch')).find(a=>a.innerText=='Pizza').click()"));
  ASSERT_TRUE(dt.WaitFor(QStringLiteral("window.frames['content'].location.pathname=='/prod%1.htm'&&"
                                        "window.frames['content'].document.readyState=='complete'").arg(pizza)));
  EXPECT_EQ(dt.Eval("window.frames['content'].document.querySelectorAll('tr.product').length").toInt(), 10);
  // Its detail page.
  dt.Eval("Array.from(window.frames['content'].document.links).find(a=>a.innerText=='More Info').click()");
  ASSERT_TRUE(dt.WaitFor("window.frames['content'].location.pathname=='/detailed1.htm'&&"
                         "window.frames['content'].document.readyState=='complete'"));
  EXPECT_TRUE(dt.Eval("window.frames['content'].document.querySelector('h1').innerText=='Pizza No. 1'").toBool());
  // Back to the list and on to the next page.
  dt.Eval(QStringLiteral("window.frames['content'].location.href='prod%1.htm'").arg(pizza));
  ASSERT_TRUE(dt.WaitFor(QStringLiteral("window.frames['content'].location.pathname=='/prod%1.htm'&&"
                                        "window.frames['content'].document.readyState=='complete'").arg(pizza)));
  dt.Eval("Array.from(window.frames['content'].document.links).find(a=>a.innerText.trim()=='Next').click()");
  ASSERT_TRUE(dt.WaitFor(QStringLiteral("window.frames['content'].location.pathname=='/prod%1b.htm'&&"
                                        "window.frames['content'].document.readyState=='complete'").arg(pizza)));
  EXPECT_TRUE(dt.Eval("window.frames['content'].document.body.innerText.indexOf('Pizza No. 11')>=0").toBool());
  // The navigation buttons swap their pictures under the mouse.
  EXPECT_TRUE(dt.Eval("(function(){var d=window.frames['banner'].document;var img=d.images['about'];"
                      "img.parentNode.dispatchEvent(new MouseEvent('mouseover',{bubbles:true}));"
                      "var on=img.src;img.parentNode.dispatchEvent(new MouseEvent('mouseout',{bubbles:true}));"
                      "return on.indexOf('about_on.gif')>=0&&img.src.indexOf('about_off.gif')>=0;})()").toBool());

  QThread::msleep(300);
  QCoreApplication::processEvents();
  EXPECT_TRUE(dt.errors.isEmpty()) << dt.errors.join("\n").toStdString();
}
