// The shop's frames on a narrow screen (a phone): the banner keeps its row, sized to what it shows; the
// category tree gives its column to the content, and the banner's menu button ("treemenu") shows the tree
// over the whole width instead. A page opened in the content frame (a category chosen in the tree, a button
// of the banner) brings the content back. On a wide screen the frames keep the sizes the theme gives them.
// Loaded by the theme's index.htm; the frames call shopLayout() and shopContentShown() when they load.

var shopNarrowWidth = 640; // px; the banner's style sheet uses the same width
var shopWideSizes = null;  // the theme's rows and columns, taken on the first layout
var shopTreeShown = false;

function shopFramesets() {
  var sets = document.getElementsByTagName("frameset");
  return sets.length >= 2 ? { outer: sets[0], inner: sets[1] } : null;
}

function shopIsNarrow() {
  return window.matchMedia ? window.matchMedia("(max-width: " + shopNarrowWidth + "px)").matches
                           : document.documentElement.clientWidth <= shopNarrowWidth;
}

// The banner's height as laid out at the current width (its body, margins included).
function shopBannerHeight() {
  var banner = window.frames["banner"];
  try {
    var body = banner.document.body;
    var style = banner.getComputedStyle(body);
    return Math.ceil(body.getBoundingClientRect().height + parseFloat(style.marginTop) + parseFloat(style.marginBottom));
  } catch (e) {
    return 0;
  }
}

function shopMenuButton() {
  try {
    return window.frames["banner"].document.getElementById("treemenu");
  } catch (e) {
    return null;
  }
}

function shopLayout() {
  var sets = shopFramesets();
  if (!sets) return;
  if (shopWideSizes === null) shopWideSizes = { rows: sets.outer.rows, cols: sets.inner.cols };
  if (!shopIsNarrow()) {
    shopTreeShown = false;
    if (sets.outer.rows != shopWideSizes.rows) sets.outer.rows = shopWideSizes.rows;
    if (sets.inner.cols != shopWideSizes.cols) sets.inner.cols = shopWideSizes.cols;
  } else {
    var height = shopBannerHeight();
    var rows = (height > 0 ? height : shopWideSizes.rows.split(",")[0]) + ",*";
    var cols = shopTreeShown ? "*,0" : "0,*";
    if (sets.outer.rows != rows) sets.outer.rows = rows;
    if (sets.inner.cols != cols) sets.inner.cols = cols;
  }
  var menu = shopMenuButton();
  if (menu) menu.setAttribute("aria-expanded", shopTreeShown ? "true" : "false");
}

// The banner's menu button: shows the tree in place of the content, or the content again.
function shopToggleTree() {
  shopTreeShown = !shopTreeShown;
  shopLayout();
}

function shopContentShown() {
  if (shopTreeShown) {
    shopTreeShown = false;
    shopLayout();
  }
}

window.onresize = shopLayout;
