// Navigation button rollovers: preloading the pictures shown under the mouse and swapping them.
// The functions keep their long-standing names and arguments, so existing pages keep working.
function MM_findObj(name) {
  if (!name) return null;
  var n = String(name);
  if (n.indexOf('document.') == 0) n = n.substring(9);
  var found = document.images ? document.images[n] : null;
  if (!found && document.getElementsByName) {
    var list = document.getElementsByName(n);
    if (list && list.length) found = list[0];
  }
  if (!found && document.getElementById) found = document.getElementById(n);
  return found;
}
function MM_preloadImages() {
  if (!document.MM_p) document.MM_p = new Array();
  var a = MM_preloadImages.arguments;
  for (var i = 0; i < a.length; i++) {
    if (String(a[i]).charAt(0) == '#') continue;
    var img = new Image();
    img.src = a[i];
    document.MM_p[document.MM_p.length] = img;
  }
}
function MM_swapImgRestore() {
  var sr = document.MM_sr;
  if (!sr) return;
  for (var i = 0; i < sr.length; i++) if (sr[i] && sr[i].oSrc) sr[i].src = sr[i].oSrc;
  document.MM_sr = null;
}
function MM_swapImage() {
  var a = MM_swapImage.arguments;
  document.MM_sr = new Array();
  for (var i = 0; i + 2 < a.length; i += 3) {
    var x = MM_findObj(a[i]) || MM_findObj(a[i + 1]);
    if (!x) continue;
    document.MM_sr[document.MM_sr.length] = x;
    if (!x.oSrc) x.oSrc = x.src;
    x.src = a[i + 2];
  }
}
