/*
 * Holds the cart page texts as string literals whose <#Name> tags are filled in when the site is
 * produced. TSiteCartProducer loads each one into a page producer and replaces every tag through
 * its tag handler. The standard cart has two pieces: a SCRIPT element that loads viewcart.js, and
 * a form whose inline script passes the store's settings and texts to writeCartPage, so the table
 * is built in the browser. The ASP cart is a single page run on the server. It keeps each cart
 * line in the session under keys Products_<n>_<field>, updates them from posted forms, and writes
 * the table and totals itself. The product pages get a small script naming the cart page and the
 * quantity message.
 */
#include "CartTemplates.h"

// Tags are replaced before the page is written, so the only tag here, <#InvalidQuantityScript>,
// must give text that stays inside its double-quoted JavaScript string. Its handler passes that
// text through EscapeScriptText instead of CartText, which the quoted values of the other
// templates use. The HTML comment markers around the script body follow the usual convention of
// hiding script from browsers that do not run it. Each line ends in CRLF.
QString ProductHeaderScriptTemplate() {
  // The product pages' form goes to the cart page; "addproduct.js" reads the page's name from here.
  // and the message for a quantity that is not a whole number.
  return QStringLiteral("<SCRIPT language=JAVASCRIPT>\r\n<!--\r\nvar CART_PAGE = \"viewcart.htm\";\r\n"
                        "var CART_INVALID_QUANTITY = \"<#InvalidQuantityScript>\";\r\n//-->\r\n</SCRIPT>");
}

// Has no tags, so producing it returns it unchanged. CartScript writes it ahead of the standard
// cart body, so the SCRIPT element loading viewcart.js comes before the inline call to
// writeCartPage in that body. WriteCartFiles copies the file into the site together with
// addproduct.js. Neither file is copied when the ASP cart is selected.
QString CartHeaderScriptTemplate() {
  // The SRC is relative, so the browser resolves viewcart.js against the cart page's own address.
  // WriteCartFiles copies the file straight into the site folder, not into a subfolder. Moving the
  // cart page to another folder would need this path, or the copy target, to change with it.
  return QStringLiteral("<SCRIPT language=JAVASCRIPT SRC=\"viewcart.js\"></SCRIPT>\r\n");
}

// The form posts straight to the checkout address, with the merchant ID added as a query
// parameter. Besides the submit button, the form holds only the inline script. Any per-line fields
// that reach checkout are therefore the ones writeCartPage writes into the form while the page
// loads. The submit label is escaped text followed by a literal "&gt;&gt;", which shows as two
// closing angle brackets.
QString StandardCartTemplate() {
  // Tag values decide the literal types in the settings object. The five show and accept flags
  // come out as bare true or false, and CurrencyPlacement and CurrencyDecimals come out as bare
  // numbers. Every other value sits between double quotes. For example, with tax-inclusive prices
  // on and tax percentages off, the object reads showIncTax: true, showTaxPercent: false. Quoted
  // values pass through CartText, which turns quotes, backslashes and line breaks into character
  // references or blanks. As a result, a store text can neither close its string early nor split
  // it across lines.
  return QStringLiteral(R"HTML(<form name="ordercart" method="POST" action="<#ActionURL>?MerchantID=<#MerchantID>" accept-charset="UTF-8">
<SCRIPT language=JAVASCRIPT>
<!--
writeCartPage({
  acceptInternational: <#AcceptInternational>,
  showExTax: <#ShowExTax>,
  showIncTax: <#ShowIncTax>,
  showTaxAmount: <#ShowTaxAmount>,
  showTaxPercent: <#ShowTaxPercent>,
  titleColor: "<#TitleColor>",
  titleFontColor: "<#TitleFontColor>",
  cellColor: "<#CellColor>",
  cellFontColor: "<#CellFontColor>",
  merchantID: "<#MerchantID>",
  version: "<#Version>",
  country: "<#Country>",
  currencySymbol: "<#CurrencySymbol>",
  currencyPlacement: <#CurrencyPlacement>,
  decimalSeparator: "<#DecimalSeparator>",
  thousandSeparator: "<#ThousandSeparator>",
  currencyDecimals: <#CurrencyDecimals>,
  texts: {
    shoppingCartContents: "<#ShoppingCartContents>",
    shoppingCartInstructions: "<#ShoppingCartInstructions>",
    countryCurrency: "<#CountryCurrency>",
    quantity: "<#Quantity>",
    productName: "<#ProductName>",
    productID: "<#ProductID>",
    price: "<#Price>",
    taxAmount: "<#TaxAmount>",
    domestic: "<#Domestic>",
    international: "<#International>",
    subTotal: "<#SubTotal>",
    inctax: "<#inctax>",
    exctax: "<#exctax>",
    freightChargesNotIncluded: "<#FreightChargesNotIncluded>",
    recalculateSubTotal: "<#RecalculateSubTotal>",
    noProductsInShoppingCart: "<#NoProductsInShoppingCart>",
    domesticOrderSubTotal: "<#DomesticOrderSubTotal>",
    internationalOrderSubTotal: "<#InternationalOrderSubTotal>",
    domesticTaxRate: "<#DomesticTaxRate>",
    internationalTaxRate: "<#InternationalTaxRate>",
    domesticPrice: "<#DomesticPrice>",
    internationalPrice: "<#InternationalPrice>"
  }
});
//-->
</SCRIPT>
<input type="submit" value="<#ProceedtoCheckout> &gt;&gt;">
</form>
)HTML");
}

// Runs on the server each time the cart is shown or posted to. A POST whose referrer ends in
// viewcart.asp is a recalculation. Any other POST adds or updates a product from a product page,
// and a GET only shows the cart. After either kind of POST, lines with a quantity of 0 or less are
// dropped by shifting the later lines down, and the new count is saved in Session("ProductCount").
// The Recalculate button's script points the form at viewcart.asp before submitting, so the form
// comes back here. The checkout button posts to <#ActionURL>.
QString ASPCartTemplate() {
  // OptionalColumns counts the money columns shown besides the sub-total, which is always written.
  // With only ShowExTax and ShowTaxPercent on it is 2, so the table is 4 + 2 = 6 columns wide. A
  // product posted with the code and choices of an existing line overwrites that line's stored
  // fields, so its quantity becomes the posted one rather than being added. WholeQuantity turns
  // "12" into 12 but "2.5" into -1, which is stored as 0. The line then leaves the cart and the
  // message shows. For sub-totals, a unit price of 10 with a domestic rate of 0.1 and quantity 3
  // gives 33.00.
  return QStringLiteral(R"HTML(<%
Dim AcceptInternational, ShowExTax, ShowIncTax, ShowTaxAmount, ShowTaxPercent, OptionalColumns, IsIE
AcceptInternational = <#AcceptInternational>
ShowExTax = <#ShowExTax>
ShowIncTax = <#ShowIncTax>
ShowTaxAmount = <#ShowTaxAmount>
ShowTaxPercent = <#ShowTaxPercent>
OptionalColumns = 0
If ShowExTax Then OptionalColumns = OptionalColumns + 1
If ShowTaxAmount Or ShowTaxPercent Then OptionalColumns = OptionalColumns + 1
If ShowIncTax Then OptionalColumns = OptionalColumns + 1
IsIE = InStr(Request.ServerVariables("HTTP_USER_AGENT"), "MSIE") > 0

' A stored or posted value as a number (0 when it is none).
Function Num(value)
  If IsNumeric(value) And CStr(value) <> "" Then Num = CDbl(value) Else Num = 0
End Function

' A column heading as the label of a line's cell, for narrow screens that show each line as a list of labelled
' values (the headings are HTML without quotes: their line breaks become blanks).
Function Label(heading)
  Label = " data-label=""" & Replace(heading, "<br>", " ") & """"
End Function

Function Money(value)
  Money = "<#CurrencySymbol>" & FormatNumber(value, 2)
End Function

' The stored value of field F of line n, HTML-encoded.
Function Stored(n, F)
  Stored = Server.HTMLEncode(CStr(Session("Products_" & n & "_" & F)))
End Function

' An amount with its explanation (Internet Explorer shows it under the mouse).
Function Explained(text, id)
  If IsIE Then
    Explained = "<span style=""cursor:hand"" onMouseOver=""showExplanation(event, '" & id & "')"" onMouseOut=""hideExplanation('" & id & "')"">" & text & "</span>"
  Else
    Explained = text
  End If
End Function

' Removes the stored values of line n.
Sub ClearLine(n)
  Dim keys(), key, prefix, c, i
  prefix = "Products_" & n & "_"
  ReDim keys(Session.Contents.Count)
  c = 0
  For Each key In Session.Contents
    If Left(key, Len(prefix)) = prefix Then
      keys(c) = key
      c = c + 1
    End If
  Next
  For i = 0 To c - 1
    Session.Contents.Remove(keys(i))
  Next
End Sub

' Moves the stored values of line source to line target.
Sub MoveLine(source, target)
  Dim keys(), key, prefix, c, i
  ClearLine target
  prefix = "Products_" & source & "_"
  ReDim keys(Session.Contents.Count)
  c = 0
  For Each key In Session.Contents
    If Left(key, Len(prefix)) = prefix Then
      keys(c) = key
      c = c + 1
    End If
  Next
  For i = 0 To c - 1
    Session("Products_" & target & "_" & Mid(keys(i), Len(prefix) + 1)) = Session(keys(i))
  Next
  ClearLine source
End Sub

If IsIE Then
%>
<SCRIPT language=JAVASCRIPT>
<!--
function showExplanation(e, id) {
  var box = document.getElementById(id);
  var x = e.clientX + document.body.scrollLeft;
  if (x + box.offsetWidth > document.body.clientWidth + document.body.scrollLeft)
    x = document.body.scrollWidth - box.offsetWidth - 20;
  box.style.left = x;
  box.style.top = e.clientY + document.body.scrollTop + 10;
  box.style.visibility = "visible";
}
function hideExplanation(id) {
  document.getElementById(id).style.visibility = "hidden";
}
//-->
</SCRIPT>
<%
  Dim Explanations, Widths, e
  Explanations = Array("<#DomesticTaxRate>", "<#InternationalTaxRate>", "<#DomesticPrice>", "<#InternationalPrice>", "<#DomesticOrderSubTotal>", "<#InternationalOrderSubTotal>")
  Widths = Array(300, 300, 300, 300, 200, 200)
  For e = 0 To 5
    Response.Write "<div id=""explanation" & e & """ style=""position:absolute;visibility:hidden""><table width=""" & Widths(e) & """ border=""1"" cellpadding=""2"" cellspacing=""1"" bgcolor=""#000000""><tr><td bgcolor=""#FFFFC0""><font face=""verdana"" size=""2"">" & Explanations(e) & " <#Country></font></td></tr></table></div>"
  Next
End If
%>
<SCRIPT language=JAVASCRIPT>
<!--
function recalculate() {
  document.ordercart.action = "viewcart.asp";
  document.ordercart.submit();
  return false;
}
//-->
</SCRIPT>
<form name="ordercart" method="POST" action="<#ActionURL>?MerchantID=<#MerchantID>" accept-charset="UTF-8">
<%
Dim ProductCount, n, k, key, q, found, same, postedCount, lineCount, i, r, rates, money1, money2, domTotal, intTotal, unitPrice
Dim InvalidQuantity
InvalidQuantity = False

' A quantity typed by the shopper: a whole number of at most seven digits, or -1 for anything else ("2.5",
' "-3", "abc", nothing), which is never cut to a whole number the shopper did not type.
Function WholeQuantity(value)
  Dim text, p, c
  WholeQuantity = -1
  text = Trim(CStr(value))
  If text = "" Or Len(text) > 7 Then Exit Function
  For p = 1 To Len(text)
    c = Mid(text, p, 1)
    If c < "0" Or c > "9" Then Exit Function
  Next
  WholeQuantity = CLng(text)
End Function
If IsEmpty(Session("ProductCount")) Or Not IsNumeric(Session("ProductCount")) Or CStr(Session("ProductCount")) = "" Then Session("ProductCount") = 0
ProductCount = CLng(Session("ProductCount"))

If Request.ServerVariables("REQUEST_METHOD") = "POST" Then
  If Right(Request.ServerVariables("HTTP_REFERER"), 12) = "viewcart.asp" Then
    ' The cart page posted a recalculation.
    For n = 1 To ProductCount
      q = WholeQuantity(Request.Form("quantity" & (n - 1)))
      If q < 0 Then
        q = 0
        InvalidQuantity = True
      End If
      Session("Products_" & n & "_qty") = q
    Next
  Else
    ' A product page posted a product: the same code (or, without a code, the same name) with the same
    ' custom-field choices is the same line.
    postedCount = Num(Request.Form("CF_FieldCount"))
    found = 0
    For n = 1 To ProductCount
      If found = 0 And CStr(Session("Products_" & n & "_pid")) = CStr(Request.Form("pid")) Then
        same = True
        If CStr(Request.Form("pid")) = "" And CStr(Session("Products_" & n & "_pde")) <> CStr(Request.Form("pde")) Then same = False
        If postedCount <> 0 Then
          lineCount = Num(Session("Products_" & n & "_CF_FieldCount"))
          For k = 0 To lineCount - 1
            If CStr(Session("Products_" & n & "_CF_Field" & k & "Name")) <> CStr(Request.Form("CF_Field" & k & "Name")) Then same = False
            If CStr(Session("Products_" & n & "_CF_Field" & k & "Value")) <> CStr(Request.Form("CF_Field" & k & "Value")) Then same = False
          Next
        End If
        If same Then found = n
      End If
    Next
    If found = 0 Then
      ProductCount = ProductCount + 1
      found = ProductCount
    End If
    For Each key In Request.Form
      Session("Products_" & found & "_" & key) = CStr(Request.Form(key))
    Next
    q = WholeQuantity(Session("Products_" & found & "_qty"))
    If q < 0 Then
      q = 0
      InvalidQuantity = True
    End If
    Session("Products_" & found & "_qty") = q
    ' The merchant of the products; a recalculation keeps it.
    Session("MerchantID") = CStr(Request.Form("mid"))
  End If
  ' Lines whose quantity is 0 or less leave the cart.
  n = 1
  Do While n <= ProductCount
    If Num(Session("Products_" & n & "_qty")) <= 0 Then
      For k = n To ProductCount - 1
        MoveLine k + 1, k
      Next
      ClearLine ProductCount
      ProductCount = ProductCount - 1
    Else
      n = n + 1
    End If
  Loop
  Session("ProductCount") = ProductCount
End If
%>
<font face="Verdana, Arial"><h2><#ShoppingCartContents></h2>
<% If InvalidQuantity Then %><p><font color="#cc0000"><b><#InvalidQuantity></b></font></p><% End If %>
<#ShoppingCartInstructions><br><br><#CountryCurrency></font>
<table border="0" cellpadding="3" cellspacing="1" width="100%" id="carttable">
<tr bgcolor="#<#TitleColor>">
<td><font face="Verdana, Arial" size="2" color="#<#TitleFontColor>"><b><#Quantity></b></font></td>
<td><font face="Verdana, Arial" size="2" color="#<#TitleFontColor>"><b><#ProductName></b></font></td>
<td><font face="Verdana, Arial" size="2" color="#<#TitleFontColor>"><b><#ProductID></b></font></td>
<%
Dim MoneyHeader, MoneyNote
If AcceptInternational Then MoneyHeader = "<br><font size=""1"">(<#Domestic>)<br>(<#International>)</font>" Else MoneyHeader = ""
If AcceptInternational Then MoneyNote = " (<#Domestic> / <#International>)" Else MoneyNote = ""
If ShowExTax Then Response.Write "<td align=""right""><font face=""Verdana, Arial"" size=""2"" color=""#<#TitleFontColor>""><b><#Price><br>(<#exctax>)</b>" & MoneyHeader & "</font></td>"
If ShowTaxAmount Or ShowTaxPercent Then Response.Write "<td align=""right""><font face=""Verdana, Arial"" size=""2"" color=""#<#TitleFontColor>""><b><#TaxAmount></b>" & MoneyHeader & "</font></td>"
If ShowIncTax Then Response.Write "<td align=""right""><font face=""Verdana, Arial"" size=""2"" color=""#<#TitleFontColor>""><b><#Price><br>(<#inctax>)</b>" & MoneyHeader & "</font></td>"
Response.Write "<td align=""right""><font face=""Verdana, Arial"" size=""2"" color=""#<#TitleFontColor>""><b><#SubTotal><br>(<#inctax>)</b>" & MoneyHeader & "</font></td>"
%>
</tr>
<%
domTotal = 0
intTotal = 0
If ProductCount = 0 Then
  Response.Write "<tr bgcolor=""#<#CellColor>""><td colspan=""" & (4 + OptionalColumns) & """><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>""><#NoProductsInShoppingCart></font></td></tr>"
End If
For n = 1 To ProductCount
  i = n - 1
  q = Num(Session("Products_" & n & "_qty"))
  unitPrice = Num(Session("Products_" & n & "_pdp"))
  rates = Array(Num(Session("Products_" & n & "_dtax")), Num(Session("Products_" & n & "_itax")))
  Response.Write "<tr bgcolor=""#<#CellColor>"" class=""cartline"">"
  Response.Write "<td" & Label("<#Quantity>") & "><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>""><input type=""text"" name=""quantity" & i & """ size=""4"" value=""" & q & """>"
  Response.Write "<input type=""hidden"" name=""prodweight" & i & """ value=""" & Stored(n, "puw") & """>"
  Response.Write "<input type=""hidden"" name=""domestictax" & i & """ value=""" & Stored(n, "dtax") & """>"
  Response.Write "<input type=""hidden"" name=""internationaltax" & i & """ value=""" & Stored(n, "itax") & """>"
  Response.Write "<input type=""hidden"" name=""localdelivery" & i & """ value=""" & Stored(n, "fpi1") & """>"
  Response.Write "<input type=""hidden"" name=""interstatedelivery" & i & """ value=""" & Stored(n, "fpi2") & """>"
  Response.Write "<input type=""hidden"" name=""internationaldelivery" & i & """ value=""" & Stored(n, "fpi3") & """>"
  Response.Write "<input type=""hidden"" name=""unitprice" & i & """ value=""" & Stored(n, "pdp") & """></font></td>"
  Response.Write "<td" & Label("<#ProductName>") & "><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>"">" & Stored(n, "pde") & "<input type=""hidden"" name=""prodname" & i & """ value=""" & Stored(n, "pde") & """></font></td>"
  Response.Write "<td" & Label("<#ProductID>") & "><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>"">" & Stored(n, "pid") & "<input type=""hidden"" name=""prodcode" & i & """ value=""" & Stored(n, "pid") & """></font></td>"
  If ShowExTax Then
    money1 = Money(unitPrice)
    If AcceptInternational Then money1 = money1 & "<br>" & Money(unitPrice)
    Response.Write "<td align=""right""" & Label("<#Price> (<#exctax>)" & MoneyNote) & "><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>"">" & money1 & "</font></td>"
  End If
  If ShowTaxAmount Or ShowTaxPercent Then
    money1 = ""
    money2 = ""
    If ShowTaxAmount Then
      money1 = Money(unitPrice * rates(0))
      money2 = Money(unitPrice * rates(1))
    End If
    If ShowTaxPercent Then
      money1 = money1 & " (" & FormatNumber(rates(0) * 100, 2) & "%)"
      money2 = money2 & " (" & FormatNumber(rates(1) * 100, 2) & "%)"
    End If
    money1 = Explained(money1, "explanation0")
    If AcceptInternational Then money1 = money1 & "<br>" & Explained(money2, "explanation1")
    Response.Write "<td align=""right""" & Label("<#TaxAmount>" & MoneyNote) & "><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>"">" & money1 & "</font></td>"
  End If
  If ShowIncTax Then
    money1 = Explained(Money(unitPrice * (1 + rates(0))), "explanation2")
    If AcceptInternational Then money1 = money1 & "<br>" & Explained(Money(unitPrice * (1 + rates(1))), "explanation3")
    Response.Write "<td align=""right""" & Label("<#Price> (<#inctax>)" & MoneyNote) & "><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>"">" & money1 & "</font></td>"
  End If
  domTotal = domTotal + unitPrice * (1 + rates(0)) * q
  intTotal = intTotal + unitPrice * (1 + rates(1)) * q
  money1 = Explained(Money(unitPrice * (1 + rates(0)) * q), "explanation4")
  If AcceptInternational Then money1 = money1 & "<br>" & Explained(Money(unitPrice * (1 + rates(1)) * q), "explanation5")
  Response.Write "<td align=""right"" class=""subtotal""" & Label("<#SubTotal> (<#inctax>)" & MoneyNote) & "><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>"">" & money1 & "<input type=""hidden"" name=""MerchantID" & i & """ value=""" & Stored(n, "mid") & """></font></td>"
  Response.Write "</tr>"
  If CStr(Session("Products_" & n & "_CF_FieldCount")) <> "" Then
    Response.Write "<tr bgcolor=""#<#CellColor>"" class=""cartchoices""><td colspan=""7""><i><font face=""Verdana, Arial"" size=""2"" color=""#<#CellFontColor>"">"
    lineCount = Num(Session("Products_" & n & "_CF_FieldCount"))
    r = 0
    For k = 0 To lineCount - 1
      If CStr(Session("Products_" & n & "_CF_Field" & k & "Name")) <> "" Then
        Response.Write "<input type=""hidden"" name=""Products_" & n & "_CF" & r & "_Field"" value=""" & Stored(n, "CF_Field" & k & "Name") & """>"
        Response.Write "<input type=""hidden"" name=""Products_" & n & "_CF" & r & "_Value"" value=""" & Stored(n, "CF_Field" & k & "Value") & """>"
        Response.Write "<b>" & Stored(n, "CF_Field" & k & "Name") & ":</b>&nbsp;" & Stored(n, "CF_Field" & k & "Value") & "<br>"
        r = r + 1
      End If
    Next
    Response.Write "</font></i></td></tr>"
  End If
  Response.Write "<tr><td colspan=""" & (4 + OptionalColumns) & """ height=""1"" bgcolor=""000000""></td></tr>"
Next
%>
<input type="hidden" name="MerchantID" value="<%=Server.HTMLEncode(CStr(Session("MerchantID")))%>">
<input type="hidden" name="ProductCount" value="<%=Session("ProductCount")%>">
<input type="hidden" name="Version" value="<#Version>">
<input type="hidden" name="CurrencySymbol" value="<#CurrencySymbol>">
<input type="hidden" name="CurrencyPlacement" value="<#CurrencyPlacement>">
<input type="hidden" name="DecimalSeparator" value="<#DecimalSeparator>">
<input type="hidden" name="ThousandSeparator" value="<#ThousandSeparator>">
<input type="hidden" name="CurrencyDecimals" value="<#CurrencyDecimals>">
<tr class="carttotals">
<td colspan="3" align="right"><i><font face="Verdana, Arial" size="1"><#FreightChargesNotIncluded></font></i></td>
<%
If OptionalColumns > 0 Then
  If AcceptInternational Then
    Response.Write "<td colspan=""" & OptionalColumns & """ align=""right""><font face=""Verdana, Arial"" size=""2""><#Domestic> <#SubTotal><br><#International> <#SubTotal></font></td>"
  Else
    Response.Write "<td colspan=""" & OptionalColumns & """ align=""right""><font face=""Verdana, Arial"" size=""2""><#SubTotal></font></td>"
  End If
End If
money1 = Explained(Money(domTotal), "explanation4")
If AcceptInternational Then money1 = money1 & "<br>" & Explained(Money(intTotal), "explanation5")
Response.Write "<td align=""right"" bgcolor=""#<#TitleColor>"" id=""carttotal""><font face=""Verdana, Arial"" size=""2"" color=""#<#TitleFontColor>""><b>" & money1 & "</b></font></td>"
%>
</tr>
</table>
<input type="submit" value="<#RecalculateSubTotal>" onClick="return recalculate()">
<input type="submit" value="<#ProceedtoCheckout> &gt;&gt;">
</form>
)HTML");
}
