// The cart page of the generated store (standard cart, "viewcart.htm"): writes the cart table from the cookie
// "Products" (see "addproduct.js", which this page also loads) inside the checkout form "ordercart".
//
// writeCartPage(s) is called by the page with the store's switches, colours, money format and texts. Every
// text in `s` is already HTML (names and codes from the cookie are escaped here). The form carries for every
// shown line i: "quantity" + i (a text box), "prodname", "prodcode", "unitprice", "domestictax",
// "internationaltax", "localdelivery", "interstatedelivery", "internationaldelivery", "prodweight",
// "unitpriceextax" and "customfields" + i, and once "MerchantID", "ProductCount", "Version" and the money format
// ("CurrencySymbol", "CurrencyPlacement", "DecimalSeparator", "ThousandSeparator", "CurrencyDecimals"). Numbers in
// hidden fields use "." as decimal separator; amounts shown use the store's money format.

function cartHtml(text) {
  return String(text == null ? "" : text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
}

function cartNumber(text) {
  var n = parseFloat(String(text));
  return isNaN(n) ? 0 : n;
}

// An amount in the store's money format: symbol and its place (0 before, 1 after, 2 before with a blank,
// 3 after with a blank), thousands and decimal separators, decimals.
function cartMoney(s, value) {
  var decimals = s.currencyDecimals == null ? 2 : s.currencyDecimals;
  var text = formatNum(Math.abs(value), decimals);
  var whole = text, fraction = "";
  var dot = text.indexOf(".");
  if (dot >= 0) {
    whole = text.substring(0, dot);
    fraction = text.substring(dot + 1);
  }
  if (s.thousandSeparator) {
    var grouped = "";
    while (whole.length > 3) {
      grouped = s.thousandSeparator + whole.substring(whole.length - 3) + grouped;
      whole = whole.substring(0, whole.length - 3);
    }
    whole += grouped;
  }
  var amount = whole + (fraction != "" ? (s.decimalSeparator || ".") + fraction : "");
  var symbol = s.currencySymbol || "";
  var placed;
  switch (s.currencyPlacement) {
  case 1: placed = amount + symbol; break;
  case 2: placed = symbol + (symbol ? " " : "") + amount; break;
  case 3: placed = amount + (symbol ? " " : "") + symbol; break;
  default: placed = symbol + amount;
  }
  return (value < 0 && Number(formatNum(Math.abs(value), decimals)) != 0 ? "-" : "") + placed;
}

// The money format as hidden fields of the checkout form, so that the checkout shows amounts as this page does.
function cartMoneyFields(s) {
  var field = function (name, value) {
    return '<input type="hidden" name="' + name + '" value="' + (value == null ? "" : value) + '">';
  };
  return field("CurrencySymbol", s.currencySymbol) + field("CurrencyPlacement", s.currencyPlacement) +
         field("DecimalSeparator", s.decimalSeparator) + field("ThousandSeparator", s.thousandSeparator) +
         field("CurrencyDecimals", s.currencyDecimals);
}

var cartExplanationShown = null;

function showExplanation(e, id) {
  var box = document.getElementById(id);
  if (!box) return;
  var x = e.clientX + document.body.scrollLeft;
  if (x + box.offsetWidth > document.body.clientWidth + document.body.scrollLeft)
    x = document.body.scrollWidth - box.offsetWidth - 20;
  box.style.left = x + "px";
  box.style.top = (e.clientY + document.body.scrollTop + 10) + "px";
  box.style.visibility = "visible";
  cartExplanationShown = id;
}

function hideExplanation(id) {
  var box = document.getElementById(id);
  if (box) box.style.visibility = "hidden";
  cartExplanationShown = null;
}

// The HTML of the cart page's heading and table; `lines` are the cookie's lines (readCart()).
function cartPageHtml(s, lines, isIE) {
  var t = s.texts;
  var international = !!s.acceptInternational;
  var showTax = s.showTaxAmount || s.showTaxPercent;
  var optional = (s.showExTax ? 1 : 0) + (showTax ? 1 : 0) + (s.showIncTax ? 1 : 0);
  var font = '<font face="Verdana, Arial" size="2" color="#' + s.cellFontColor + '">';
  var titleFont = '<font face="Verdana, Arial" size="2" color="#' + s.titleFontColor + '">';
  var h = [];
  var explained = function (text, which) {
    if (!isIE) return text;
    return '<span style="cursor:hand;cursor:pointer" onMouseOver="showExplanation(event, \'cartexplain' + which +
           '\')" onMouseOut="hideExplanation(\'cartexplain' + which + '\')">' + text + '</span>';
  };
  // A cell's column heading as plain text, for narrow screens that show each line as a list of labelled values.
  var moneyNote = international ? " (" + t.domestic + " / " + t.international + ")" : "";
  var label = function (heading) {
    // The headings are HTML already: their tags go, their entities stay.
    var text = String(heading).replace(/<br\s*\/?>/gi, " ").replace(/<[^>]*>/g, "").replace(/\s+/g, " ");
    return ' data-label="' + text.replace(/^ | $/g, "").replace(/"/g, "&quot;") + '"';
  };
  var pair = function (domestic, intl, whichDomestic, whichIntl) {
    return international ? explained(domestic, whichDomestic) + "<br>" + explained(intl, whichIntl) : explained(domestic, whichDomestic);
  };
  if (isIE) {
    var notes = [[t.domesticTaxRate, 300], [t.internationalTaxRate, 300], [t.domesticPrice, 300],
                 [t.internationalPrice, 300], [t.domesticOrderSubTotal, 200], [t.internationalOrderSubTotal, 200]];
    for (var e = 0; e < notes.length; e++)
      h.push('<div id="cartexplain' + e + '" style="position:absolute;visibility:hidden"><table width="' + notes[e][1] +
             '" border="1" cellpadding="2" cellspacing="1" bgcolor="#000000"><tr><td bgcolor="#FFFFC0">' +
             '<font face="verdana" size="2">' + notes[e][0] + ' ' + s.country + '</font></td></tr></table></div>');
  }
  h.push('<font face="Verdana, Arial"><h2>' + t.shoppingCartContents + '</h2>' + t.shoppingCartInstructions + '<br><br>' +
         t.countryCurrency + '</font>');
  h.push('<table border="0" cellpadding="3" cellspacing="1" width="100%" id="carttable">');
  var moneyHeader = international ? '<br><font size="1">(' + t.domestic + ')<br>(' + t.international + ')</font>' : "";
  h.push('<tr bgcolor="#' + s.titleColor + '">');
  h.push('<td>' + titleFont + '<b>' + t.quantity + '</b></font></td>');
  h.push('<td>' + titleFont + '<b>' + t.productName + '</b></font></td>');
  h.push('<td>' + titleFont + '<b>' + t.productID + '</b></font></td>');
  if (s.showExTax) h.push('<td align="right">' + titleFont + '<b>' + t.price + '<br>(' + t.exctax + ')</b>' + moneyHeader + '</font></td>');
  if (showTax) h.push('<td align="right">' + titleFont + '<b>' + t.taxAmount + '</b>' + moneyHeader + '</font></td>');
  if (s.showIncTax) h.push('<td align="right">' + titleFont + '<b>' + t.price + '<br>(' + t.inctax + ')</b>' + moneyHeader + '</font></td>');
  h.push('<td align="right">' + titleFont + '<b>' + t.subTotal + '<br>(' + t.inctax + ')</b>' + moneyHeader + '</font></td>');
  h.push('</tr>');

  var shown = 0, domesticTotal = 0, intlTotal = 0;
  for (var c = 0; c < lines.length; c++) {
    var l = lines[c];
    var qty = cartQuantity(l[0]);
    if (qty == 0) continue; // quantity 0 (or not a number) stays in the cookie but leaves the cart
    var i = shown++;
    var price = cartNumber(l[3]);
    var rates = [cartNumber(l[11]), cartNumber(l[12])];
    var hidden = function (name, value) {
      return '<input type="hidden" name="' + name + i + '" value="' + cartHtml(value) + '">';
    };
    var names = l[9] == "" ? [] : String(l[9]).split("\n");
    var values = String(l[10]).split("\n");
    var choices = [], shownChoices = [];
    for (var k = 0; k < names.length; k++) {
      choices.push(names[k] + ": " + (k < values.length ? values[k] : ""));
      shownChoices.push('<b>' + cartHtml(names[k]) + ':</b>&nbsp;' + cartHtml(k < values.length ? values[k] : ""));
    }
    h.push('<tr bgcolor="#' + s.cellColor + '" class="cartline">');
    h.push('<td' + label(t.quantity) + '>' + font + '<input type="text" name="quantity' + i + '" size="4" value="' + qty +
           '" onChange="changeProd(' + c + ', this)"></font></td>');
    h.push('<td' + label(t.productName) + '>' + font + cartHtml(l[2]) + (shownChoices.length ? '<br><i><font size="1">' + shownChoices.join("<br>") + '</font></i>' : "") +
           hidden("prodname", l[2]) + hidden("customfields", choices.join("\n")) + '</font></td>');
    h.push('<td' + label(t.productID) + '>' + font + cartHtml(l[1]) + hidden("prodcode", l[1]) + hidden("unitprice", l[3]) + hidden("unitpriceextax", l[8]) +
           hidden("domestictax", l[11]) + hidden("internationaltax", l[12]) + hidden("localdelivery", l[4]) +
           hidden("interstatedelivery", l[5]) + hidden("internationaldelivery", l[6]) + hidden("prodweight", l[7]) +
           '</font></td>');
    if (s.showExTax)
      h.push('<td align="right"' + label(t.price + " (" + t.exctax + ")" + moneyNote) + '>' + font + (international ? cartMoney(s, price) + "<br>" + cartMoney(s, price) : cartMoney(s, price)) + '</font></td>');
    if (showTax) {
      var tax = ["", ""];
      for (var r = 0; r < 2; r++) {
        if (s.showTaxAmount) tax[r] = cartMoney(s, price * rates[r]);
        if (s.showTaxPercent) tax[r] += (tax[r] ? " " : "") + "(" + formatNum(rates[r] * 100, 2) + "%)";
      }
      h.push('<td align="right"' + label(t.taxAmount + moneyNote) + '>' + font + pair(tax[0], tax[1], 0, 1) + '</font></td>');
    }
    if (s.showIncTax)
      h.push('<td align="right"' + label(t.price + " (" + t.inctax + ")" + moneyNote) + '>' + font + pair(cartMoney(s, price * (1 + rates[0])), cartMoney(s, price * (1 + rates[1])), 2, 3) + '</font></td>');
    var domesticSub = price * (1 + rates[0]) * qty, intlSub = price * (1 + rates[1]) * qty;
    domesticTotal += domesticSub;
    intlTotal += intlSub;
    h.push('<td align="right" class="subtotal"' + label(t.subTotal + " (" + t.inctax + ")" + moneyNote) + '>' + font + pair(cartMoney(s, domesticSub), cartMoney(s, intlSub), 4, 5) + '</font></td>');
    h.push('</tr>');
  }
  if (shown == 0)
    h.push('<tr bgcolor="#' + s.cellColor + '"><td colspan="' + (4 + optional) + '">' + font + t.noProductsInShoppingCart + '</font></td></tr>');

  h.push('<tr class="carttotals"><td colspan="3" align="right"><i><font face="Verdana, Arial" size="1">' + t.freightChargesNotIncluded +
         '</font></i>' + '<input type="hidden" name="MerchantID" value="' + s.merchantID + '">' +
         '<input type="hidden" name="ProductCount" value="' + shown + '">' +
         '<input type="hidden" name="Version" value="' + s.version + '">' + cartMoneyFields(s) + '</td>');
  // A cell spanning no columns would be read as spanning one, so without optional columns it is left out.
  if (optional > 0)
    h.push('<td colspan="' + optional + '" align="right"><font face="Verdana, Arial" size="2">' +
           (international ? t.domestic + " " + t.subTotal + "<br>" + t.international + " " + t.subTotal : t.subTotal) + '</font></td>');
  h.push('<td align="right" bgcolor="#' + s.titleColor + '" id="carttotal"><font face="Verdana, Arial" size="2" color="#' +
         s.titleFontColor + '"><b>' + pair(cartMoney(s, domesticTotal), cartMoney(s, intlTotal), 4, 5) + '</b></font></td></tr>');
  h.push('<tr class="cartrecalculate"><td colspan="' + (4 + optional) + '"><font face="Verdana, Arial" size="2"><a href="viewcart.htm">' +
         t.recalculateSubTotal + '</a></font></td></tr>');
  h.push('</table>');
  return h.join("\n");
}

function writeCartPage(s) {
  var isIE = navigator.appName == "Microsoft Internet Explorer";
  document.write(cartPageHtml(s, readCart(), isIE));
}
