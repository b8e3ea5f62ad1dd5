// The order report in headless Chromium: markup a shopper typed into the order shows as text and runs
// nothing.
#include "FileHelpers.h"
#include "OrderAccount.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TOrderReport.h"
#include "TOrders.h"
#include "TestEnvironment.h"
#include "support/DevToolsClient.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using namespace kelvo::test;

TEST(OrderReportInBrowser, ShopperMarkupShowsAsTextAndRunsNothing) {
  // Skips rather than fails when no Chromium executable is found.
  if (HeadlessChromium::Executable().isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
  OrderAccount account("1001", "reportbrowser");
  ConnectedApp connected(account);
  // Every payload sets document.title to 'ran' if it executes, and each element's id starts with
  // "injected", so one query and one title check cover them all.
  const QString injected = "<img id=\"injected\" src=\"x\" onerror=\"document.title='ran'\">";
  auto order = connected.app->Orders()->Add();
  order->SetID(9001);
  order->SetCustomerName(injected);
  order->SetAddress1("<b id=\"injected-address\">1 Main St</b>");
  order->SetInstructions("<script>document.title='ran'</script><div id=\"injected-note\">x</div>");
  // The order is stored before its product lines and properties are added to it.
  order->Update();
  auto line = order->Products()->Add();
  line->SetProduct("<svg id=\"injected-product\" onload=\"document.title='ran'\"></svg>");
  line->SetCustomFields("<iframe id=\"injected-field\" src=\"about:blank\"></iframe>");
  line->SetQuantity(1);
  line->Update();
  auto detail = order->Properties()->Add();
  detail->SetKey("Card");
  detail->SetValue("<a id=\"injected-link\" href=\"javascript:document.title='ran'\">pay</a>");
  detail->Update();

  const QString file = account.folder + "report.html";
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // The report is written as UTF-8 into the account folder so the browser can load it by file URL.
  out.write(TOrderReport::Html(*order, connected.app->Merchant(), account.folder).toUtf8());
  out.close();

  HeadlessChromium browser;
  QString error;
  ASSERT_TRUE(browser.Start(&error)) << error.toStdString();
  DevTools &dt = browser.devTools;
  dt.Send("Page.navigate", {{"url", QUrl::fromLocalFile(file).toString()}});
  // Waits until the page has loaded and its text shows order 9001, so the checks below do not run
  // against a half-built page.
  ASSERT_TRUE(dt.WaitFor("document.readyState=='complete'&&!!document.body&&document.body.innerText.includes('9001')"));
  // [id^=injected] matches any element whose id begins with "injected", covering all six payloads.
  EXPECT_TRUE(dt.Eval("document.querySelector('[id^=injected]')===null").toBool()) << "no injected element exists";
  EXPECT_EQ(dt.Eval("document.title").toString(), "") << "no injected script ran";
  // No script elements means even the literal script tag from the instructions was not parsed as
  // markup.
  EXPECT_EQ(dt.Eval("document.scripts.length").toInt(), 0);
  const QString text = dt.Eval("document.body.innerText").toString();
  // The raw markup must appear in the visible text, showing it was turned into text rather than
  // dropped.
  EXPECT_TRUE(text.contains(injected)) << text.toStdString();
  EXPECT_TRUE(text.contains("<script>document.title='ran'</script>")) << text.toStdString();
  EXPECT_TRUE(text.contains("Order Report")) << text.toStdString();
}
