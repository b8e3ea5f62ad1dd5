// Shopping cart of the generated store (standard cart): the cookie "Products" and the helpers of the product
// pages and of the cart page "viewcart.htm".
//
// The cookie holds one record per cart line, each ended by ";"; a record is fifteen fields, each ended by "|":
// quantity, product code, name, unit price, per-unit delivery (local, interstate, international), unit weight,
// unit price excluding tax, custom field names, custom field values, domestic and international tax rates as
// fractions, merchant identifier, and a blank. Each field is URI-encoded before it is joined, so a "|" or ";"
// in a name cannot break a record, and the whole value is written through escape(). Custom field names and
// values are carried one per line ("\n") in fields 9 and 10.

var CART_COOKIE = "Products";
var CART_FIELDS = 15;
// Browsers keep about 4096 bytes per cookie (name and value); a longer cookie is dropped whole.
var CART_COOKIE_LIMIT = 4000;

function getCookie(name) {
  var all = document.cookie ? String(document.cookie).split("; ") : [];
  for (var i = 0; i < all.length; i++) {
    var eq = all[i].indexOf("=");
    if (eq > 0 && all[i].substring(0, eq) == name) return all[i].substring(eq + 1);
  }
  return null;
}

// Writes the cookie without expiry, path, domain or secure flag. The value must be escape()d already.
function SetCookie(name, value) {
  document.cookie = name + "=" + value;
}

function encodeField(text) {
  return encodeURIComponent(String(text == null ? "" : text));
}

function decodeField(text) {
  try {
    return decodeURIComponent(text);
  } catch (e) {
    return text; // a field written without encoding
  }
}

// "+" as the form's GET encoding writes a blank.
function plusToSpace(text) {
  return String(text).replace(/\+/g, " ");
}

// The cookie's records as texts (each without its ending ";").
function splitCookie(value) {
  var records = [];
  if (!value) return records;
  var parts = String(value).split(";");
  for (var i = 0; i < parts.length; i++)
    if (parts[i] != "") records.push(parts[i]);
  return records;
}

// One record's fifteen fields, decoded.
function splitRecord(record) {
  var parts = String(record).split("|");
  var fields = [];
  for (var i = 0; i < CART_FIELDS; i++) fields.push(i < parts.length ? decodeField(parts[i]) : "");
  return fields;
}

function joinRecord(fields) {
  var text = "";
  for (var i = 0; i < CART_FIELDS; i++) text += encodeField(i < fields.length ? fields[i] : "") + "|";
  return text + ";";
}

// The cart lines: arrays of fifteen fields, in cart order.
function readCart() {
  var value = getCookie(CART_COOKIE);
  var records = splitCookie(value == null ? "" : unescape(value));
  var lines = [];
  for (var i = 0; i < records.length; i++) lines.push(splitRecord(records[i]));
  return lines;
}

// Writes the lines back. Returns false, and leaves the cookie as it was, when the cart would grow past what a
// browser keeps.
function writeCart(lines) {
  var text = "";
  for (var i = 0; i < lines.length; i++) text += joinRecord(lines[i]);
  var value = escape(text);
  if (CART_COOKIE.length + 1 + value.length > CART_COOKIE_LIMIT) return false;
  SetCookie(CART_COOKIE, value);
  return true;
}

// A quantity typed by the shopper: a whole number from 0 (digits only, at most seven), or null for anything
// else ("2.5", "-3", "abc", an empty box).
function parseQuantity(text) {
  var s = String(text == null ? "" : text).replace(/^\s+|\s+$/g, "");
  if (!/^[0-9]{1,7}$/.test(s)) return null;
  return parseInt(s, 10);
}

// A quantity as the cart keeps it: a whole number from 0; anything else is 0.
function cartQuantity(text) {
  var n = parseQuantity(text);
  return n == null ? 0 : n;
}

// What the shopper is told when a quantity is not a whole number (the page gives it in the store's language).
function invalidQuantityMessage() {
  return typeof CART_INVALID_QUANTITY == "string" ? CART_INVALID_QUANTITY
                                                  : "Please enter the quantity as a whole number, such as 1 or 2.";
}

// The quantity the shopper typed; one that is not a whole number is told and taken as 0 (its line leaves
// the cart), never cut to a whole number the shopper did not type.
function typedQuantity(text) {
  var n = parseQuantity(text);
  if (n != null) return n;
  alert(invalidQuantityMessage());
  return 0;
}

// The same product is the same code (or, without a code, the same name) with the same custom-field choices.
function sameProduct(line, code, name, customValues) {
  if (line[1] != code) return false;
  if (code == "" && line[2] != name) return false;
  return line[10] == customValues;
}

function formValue(form, name) {
  var field = form.elements ? form.elements[name] : form[name];
  if (!field) return "";
  if (field.type == "checkbox") return field.checked ? "on" : "";
  return field.value == null ? "" : String(field.value);
}

// The product page's submit handler: puts the product into the cart and opens the cart page. A product
// already in the cart gets the form's quantity (not added to it).
function addProductToCart(form) {
  var qty = typedQuantity(formValue(form, "qty"));
  // The form's values are the page's own texts (not URL-encoded), so a "+" in a name stays a "+".
  var code = formValue(form, "pid");
  var name = formValue(form, "pde");
  var names = [], values = [];
  var count = cartQuantity(formValue(form, "CF_FieldCount"));
  for (var k = 0; k < count; k++) {
    var fieldName = formValue(form, "CF_Field" + k + "Name");
    if (fieldName == "") continue;
    names.push(fieldName);
    values.push(formValue(form, "CF_Field" + k + "Value"));
  }
  var customNames = names.join("\n"), customValues = values.join("\n");
  var lines = readCart();
  var found = false;
  for (var i = 0; i < lines.length && !found; i++) {
    if (sameProduct(lines[i], code, name, customValues)) {
      lines[i][0] = String(qty);
      found = true;
    }
  }
  if (!found) {
    lines.push([String(qty), code, name, formValue(form, "pdp"), formValue(form, "fpi1"), formValue(form, "fpi2"),
                formValue(form, "fpi3"), formValue(form, "puw"), formValue(form, "pdpxtax"), customNames,
                customValues, formValue(form, "dtax"), formValue(form, "itax"), formValue(form, "mid"), " "]);
  }
  if (!writeCart(lines)) {
    alert("Your shopping cart is full. Please check out the products in it before adding more.");
    return false;
  }
  window.location.href = typeof CART_PAGE == "string" ? CART_PAGE : "viewcart.htm";
  return false;
}

// The cart page's quantity boxes: `line` is the line's position in the cookie (or, for older pages, a
// product code, which names its first line).
function changeProd(line, box) {
  var lines = readCart();
  var index = -1;
  if (typeof line == "number") index = line;
  else
    for (var i = 0; i < lines.length && index < 0; i++)
      if (lines[i][1] == line) index = i;
  if (index < 0 || index >= lines.length) return;
  var qty = typedQuantity(box.value);
  box.value = String(qty); // the box shows what the cart now holds
  lines[index][0] = String(qty);
  writeCart(lines);
}

// value rounded to `decimals` places, with "." and no thousands separator: formatNum(2.5, 2) is "2.50".
function formatNum(value, decimals) {
  var number = Number(value);
  if (isNaN(number)) number = 0;
  var negative = number < 0;
  var digits = String(Math.round(Math.abs(number) * Math.pow(10, decimals)));
  while (digits.length <= decimals) digits = "0" + digits;
  var text = decimals > 0 ? digits.substring(0, digits.length - decimals) + "." + digits.substring(digits.length - decimals)
                          : digits;
  return (negative && Math.round(Math.abs(number) * Math.pow(10, decimals)) != 0 ? "-" : "") + text;
}
