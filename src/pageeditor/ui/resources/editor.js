// The editing side of the page editor, run in the program's own script world of the page: the page's own
// scripts never run in the editor, and nothing here is written into the page.
(function () {
  if (window.kelvo) return;
  const K = (window.kelvo = {});
  K.dirty = false;
  K.control = null;
  K.savedRange = null;

  // The page as the engine writes it: every node of the document, comments before and after <html> too.
  // The body carries the editing switch while the page is edited; it is not part of the page.
  const escapeAttr = (v) => v.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/\u00a0/g, '&nbsp;');
  const startTag = (el) => {
    let s = '<' + el.localName;
    for (const a of el.attributes) {
      if (el === document.body && a.name === 'contenteditable' && K.editing) continue;
      s += ' ' + a.name + '="' + escapeAttr(a.value) + '"';
    }
    return s + '>';
  };
  const serializeNode = (n) => {
    if (n.nodeType === 1) {
      if (n === document.documentElement || n === document.body) {
        let s = startTag(n);
        for (const c of n.childNodes) s += serializeNode(c);
        return s + '</' + n.localName + '>';
      }
      return n.outerHTML;
    }
    if (n.nodeType === 8) return '<!--' + n.data + '-->';
    if (n.nodeType === 3) {
      const d = document.createElement('div');
      d.appendChild(n.cloneNode());
      return d.innerHTML;
    }
    return '';
  };
  K.serialize = function () {
    let s = '';
    for (const n of document.childNodes) {
      if (n.nodeType === 10) {
        s += '<!DOCTYPE ' + n.name;
        if (n.publicId) s += ' PUBLIC "' + n.publicId + '"';
        if (n.systemId) s += (n.publicId ? ' "' : ' SYSTEM "') + n.systemId + '"';
        s += '>\n';
      } else {
        s += serializeNode(n) + '\n';
      }
    }
    return s;
  };

  const sheet = (css) => {
    const s = new CSSStyleSheet();
    s.replaceSync(css);
    return s;
  };
  const base = sheet('kelvo-tag { white-space: nowrap; }');
  const details = sheet('kelvo-tag { color: #8a3b00; background: #fff2cc; border: 1px dotted #c98a00; border-radius: 2px;' +
                        ' font: 0.85em monospace; padding: 0 1px; }');
  const borders = sheet('table, td, th { outline: 1px dashed #9a9a9a; outline-offset: -1px; }');
  K.showBorders = true;
  K.showDetails = true;
  K.applySheets = function () {
    const list = [base];
    if (K.showDetails) list.push(details);
    if (K.showBorders) list.push(borders);
    document.adoptedStyleSheets = list;
  };

  // The window asks now and then whether the selection or the document changed (see TDHTMLEdit).
  K.changed = true;
  K.notify = function () {
    K.changed = true;
  };
  K.takeState = function () {
    if (!K.changed) return null;
    K.changed = false;
    return K.state();
  };

  const q = (c) => {
    try {
      return { e: document.queryCommandEnabled(c), s: document.queryCommandState(c), v: String(document.queryCommandValue(c)) };
    } catch (e) {
      return { e: false, s: false, v: '' };
    }
  };

  K.selectedElement = function () {
    const sel = document.getSelection();
    if (K.control && K.control.isConnected && sel.rangeCount) {
      const r = sel.getRangeAt(0);
      if (r.startContainer === K.control.parentNode && r.endContainer === K.control.parentNode) return K.control;
    }
    if (!sel.rangeCount) return null;
    const r = sel.getRangeAt(0);
    if (r.startContainer === r.endContainer && r.endOffset === r.startOffset + 1) {
      const n = r.startContainer.childNodes[r.startOffset];
      if (n && n.nodeType === 1 && /^(IMG|TABLE|HR|INPUT|SELECT|TEXTAREA|IFRAME|OBJECT|EMBED)$/.test(n.tagName)) return n;
    }
    return null;
  };

  K.selectionTag = function () {
    const el = K.selectedElement();
    if (el) return { control: true, html: el.outerHTML };
    const sel = document.getSelection();
    let n = sel.rangeCount ? sel.getRangeAt(0).startContainer : document.body;
    if (n && n.nodeType !== 1) n = n.parentNode;
    return { control: false, html: '<' + (n && n.tagName ? n.tagName : 'BODY') + '>' };
  };

  K.state = function () {
    return {
      bold: q('bold'), italic: q('italic'), underline: q('underline'),
      justifyLeft: q('justifyLeft'), justifyCenter: q('justifyCenter'), justifyRight: q('justifyRight'),
      orderedList: q('insertOrderedList'), unorderedList: q('insertUnorderedList'),
      fontName: q('fontName'), fontSize: q('fontSize'), formatBlock: q('formatBlock'),
      undo: { e: H.undo.length > 0 }, redo: { e: H.redo.length > 0 }, cut: q('cut'), copy: q('copy'),
      tag: K.selectionTag(), dirty: K.dirty, title: document.title
    };
  };

  K.ensureSelection = function () {
    const sel = document.getSelection();
    if (K.savedRange) {
      sel.removeAllRanges();
      sel.addRange(K.savedRange);
      K.savedRange = null;
    }
    if (!sel.rangeCount || !document.body || !document.body.contains(sel.getRangeAt(0).startContainer)) {
      if (!document.body) return;
      const r = document.createRange();
      r.selectNodeContents(document.body);
      r.collapse(false);
      sel.removeAllRanges();
      sel.addRange(r);
    }
  };
  K.saveSelection = function () {
    const sel = document.getSelection();
    K.savedRange = sel.rangeCount ? sel.getRangeAt(0).cloneRange() : null;
  };

  // The editor's own history. Every change of the document (typing, the engine's commands and the
  // commands written here alike) is recorded as the list of DOM mutations it made; undoing an entry
  // reverts those mutations in reverse order, which puts back the very same nodes, attributes and texts,
  // so markers of template tags and everything untouched come back exactly. The engine's own history is
  // never used: it cannot know of changes made by script and would corrupt the page undoing across them.
  const H = (K.history = { undo: [], redo: [], observer: null, command: 0 });
  const selectionNow = () => {
    const sel = document.getSelection();
    if (!sel.rangeCount) return null;
    const r = sel.getRangeAt(0);
    return { sc: r.startContainer, so: r.startOffset, ec: r.endContainer, eo: r.endOffset, control: K.control };
  };
  const sameCaret = (a, b) => a && b && a.sc === b.sc && a.so === b.so && a.ec === b.ec && a.eo === b.eo;
  const restoreSelection = (s) => {
    const sel = document.getSelection();
    try {
      if (!s || !s.sc.isConnected || !s.ec.isConnected) throw new Error('gone');
      const r = document.createRange();
      r.setStart(s.sc, Math.min(s.so, s.sc.nodeType === 1 ? s.sc.childNodes.length : s.sc.length));
      r.setEnd(s.ec, Math.min(s.eo, s.ec.nodeType === 1 ? s.ec.childNodes.length : s.ec.length));
      sel.removeAllRanges();
      sel.addRange(r);
      K.control = s.control && s.control.isConnected ? s.control : null;
    } catch (e) {
      K.control = null;
      K.ensureSelection();
    }
  };
  const revert = (records) => {
    for (let i = records.length - 1; i >= 0; --i) {
      const m = records[i];
      if (m.type === 'attributes') {
        if (m.oldValue === null) m.target.removeAttributeNS(m.attributeNamespace, m.attributeName);
        else if (m.attributeNamespace) m.target.setAttributeNS(m.attributeNamespace, m.attributeName, m.oldValue);
        else m.target.setAttribute(m.attributeName, m.oldValue);
      } else if (m.type === 'characterData') {
        m.target.data = m.oldValue;
      } else {
        for (const n of m.addedNodes) if (n.parentNode === m.target) m.target.removeChild(n);
        for (const n of m.removedNodes) m.target.insertBefore(n, m.nextSibling);
      }
    }
  };
  const pending = () => (H.observer ? H.observer.takeRecords() : []);
  const push = (entry) => {
    H.undo.push(entry);
    if (H.undo.length > 1000) H.undo.shift(); // bounded; the oldest steps can no longer be undone
    H.redo = [];
    K.dirty = true;
  };
  // Changes nobody announced (none are expected) join the last entry, so reverting stays in order.
  const adopt = () => {
    const stray = pending();
    if (!stray.length) return;
    if (H.undo.length) H.undo[H.undo.length - 1].records.push(...stray);
    else push({ records: stray, before: null, after: selectionNow(), kind: 'other' });
    H.undo[H.undo.length - 1].open = false;
  };
  // Runs a command as one entry of the history.
  K.edit = function (fn) {
    adopt();
    const before = selectionNow();
    H.command++;
    let result;
    try {
      result = fn();
    } finally {
      H.command--;
    }
    const records = pending();
    if (records.length) push({ records, before, after: selectionNow(), kind: 'command', open: false });
    return result;
  };
  // Typing and deleting by the user: the engine announces each change with beforeinput/input events.
  const onBeforeInput = (e) => {
    if (e.inputType === 'historyUndo' || e.inputType === 'historyRedo') {
      e.preventDefault();
      if (e.inputType === 'historyUndo') K.undo();
      else K.redo();
      return;
    }
    if (H.command) return;
    adopt();
    H.before = selectionNow();
  };
  const typingKind = (t) => (/^insert(Text|CompositionText|ReplacementText)$/.test(t) ? 'typing' : /^delete(Content|Word|SoftLine|HardLine)/.test(t) ? t : '');
  const onInput = (e) => {
    K.sawInput = true;
    K.dirty = true;
    K.notify();
    if (H.command || e.inputType === 'historyUndo' || e.inputType === 'historyRedo') return;
    const records = pending();
    const before = H.before || null;
    H.before = null;
    if (!records.length) return;
    const kind = typingKind(e.inputType);
    const last = H.undo[H.undo.length - 1];
    // Moving text by dragging it is one step: taking it away and dropping it.
    if (e.inputType === 'insertFromDrop' && last && last.kind === 'deleteByDrag' && !H.redo.length) {
      last.records.push(...records);
      last.after = selectionNow();
      last.kind = 'insertFromDrop';
      return;
    }
    // A run of typing (or of deleting) at the caret where the last one ended is one step.
    if (kind && last && last.open && last.kind === kind && sameCaret(last.after, before) && !H.redo.length) {
      last.records.push(...records);
      last.after = selectionNow();
      K.dirty = true;
      return;
    }
    push({ records, before, after: selectionNow(), kind: kind || e.inputType, open: !!kind });
  };
  const step = (from, to) => {
    adopt();
    const entry = from.pop();
    if (!entry) return false;
    pending();
    revert(entry.records);
    // What reverting did is itself the way back.
    to.push({ records: pending(), before: entry.after, after: entry.before, kind: entry.kind, open: false });
    restoreSelection(entry.before);
    K.dirty = true;
    K.notify();
    return true;
  };
  K.undo = () => step(H.undo, H.redo);
  K.redo = () => step(H.redo, H.undo);
  K.startHistory = function () {
    H.observer = new MutationObserver(() => {});
    H.observer.observe(document, { subtree: true, childList: true, attributes: true, attributeOldValue: true,
                                   characterData: true, characterDataOldValue: true });
    document.addEventListener('beforeinput', onBeforeInput, true);
    document.addEventListener('input', onInput, true);
    // The engine's own keys for undo and redo go to the editor's history.
    document.addEventListener('keydown', (e) => {
      const key = e.key.toLowerCase();
      if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
      if (key === 'z' && !e.shiftKey) K.undo();
      else if (key === 'y' || (key === 'z' && e.shiftKey)) K.redo();
      else return;
      e.preventDefault();
      e.stopPropagation();
    }, true);
  };

  K.exec = function (cmd, value) {
    K.ensureSelection();
    K.lastCommand = [cmd, value === undefined ? null : value];
    if (cmd === 'undo') return K.undo();
    if (cmd === 'redo') return K.redo();
    if (/^justify(Left|Center|Right)$/.test(cmd) && K.align(cmd.substring(7).toLowerCase())) return true;
    const ok = K.edit(() => document.execCommand(cmd, false, value === undefined ? null : value));
    if (ok && cmd !== 'selectAll' && cmd !== 'copy') K.dirty = true;
    K.notify();
    return ok;
  };

  // Paragraph alignment as an align attribute of the blocks of the selection, as pages of this kind
  // write it; the engine's own command would split a paragraph around a template tag.
  const blockOf = (n) => {
    if (n && n.nodeType !== 1) n = n.parentNode;
    while (n && n !== document.body && !/^(P|DIV|H[1-6]|TD|TH|LI|PRE|ADDRESS|BLOCKQUOTE|CAPTION|CENTER)$/.test(n.tagName)) n = n.parentNode;
    return n && n !== document.body ? n : null;
  };
  K.align = function (dir) {
    const sel = document.getSelection();
    if (!sel.rangeCount) return false;
    const r = sel.getRangeAt(0);
    const first = blockOf(r.startContainer), last = blockOf(r.endContainer);
    if (!first || !last) return false;
    let blocks = [first];
    if (first !== last) {
      const root = r.commonAncestorContainer.nodeType === 1 ? r.commonAncestorContainer : r.commonAncestorContainer.parentNode;
      blocks = Array.from(root.querySelectorAll('p,div,h1,h2,h3,h4,h5,h6,td,th,li,pre,address,blockquote'))
                   .filter((b) => r.intersectsNode(b) && !b.querySelector('p,div,h1,h2,h3,h4,h5,h6,li,table'));
      if (!blocks.length) blocks = [first];
    }
    K.edit(() => { for (const b of blocks) if (b.getAttribute('align') !== dir) b.setAttribute('align', dir); });
    K.dirty = true;
    K.notify();
    return true;
  };

  // Replaces the selected element (an image chosen by a click) or the selected text by markup. An element is
  // replaced in the document itself: the engine's own insertion would rewrite the plain spaces around it as
  // non-breaking ones, changing text the user never touched.
  const replaceElement = (el, html) => {
    const t = document.createElement('template');
    t.innerHTML = html;
    const nodes = Array.from(t.content.childNodes);
    const after = document.createRange();
    if (nodes.length) {
      el.replaceWith(...nodes);
      after.setStartAfter(nodes[nodes.length - 1]);
    } else {
      after.setStartBefore(el);
      el.remove();
    }
    after.collapse(true);
    const sel = document.getSelection();
    sel.removeAllRanges();
    sel.addRange(after);
    return true;
  };
  K.insertHtml = function (html, replaceControl) {
    K.ensureSelection();
    const el = replaceControl ? K.selectedElement() : null;
    const ok = K.edit(() => (el && el.parentNode ? replaceElement(el, html) : document.execCommand('insertHTML', false, html)));
    K.control = null;
    if (ok) K.dirty = true;
    K.notify();
    return ok;
  };

  K.currentCell = function () {
    const sel = document.getSelection();
    let n = sel.rangeCount ? sel.getRangeAt(0).startContainer : null;
    while (n && !(n.nodeType === 1 && (n.tagName === 'TD' || n.tagName === 'TH'))) n = n.parentNode;
    return n;
  };
  const newCell = (row, index) => {
    const c = row.insertCell(index);
    c.innerHTML = '&nbsp;';
    return c;
  };
  const placeCaret = (node) => {
    if (!node) return;
    const r = document.createRange();
    r.selectNodeContents(node);
    r.collapse(true);
    const sel = document.getSelection();
    sel.removeAllRanges();
    sel.addRange(r);
  };

  // Table commands the engine has no command for, written on the document.
  K.table = function (op) {
    K.ensureSelection();
    return K.edit(() => tableCommand(op));
  };
  const tableCommand = function (op) {
    const cell = K.currentCell();
    if (!cell) return false;
    const row = cell.parentNode;
    const table = row.closest('table');
    const index = cell.cellIndex;
    switch (op) {
      case 'insertRow': {
        const nr = row.parentNode.insertRow(row.sectionRowIndex + 1);
        for (const c of row.cells) {
          const n = newCell(nr, -1);
          if (c.colSpan > 1) n.colSpan = c.colSpan;
        }
        placeCaret(nr.cells[0]);
        break;
      }
      case 'insertCol':
        for (const r of table.rows) newCell(r, Math.min(index + 1, r.cells.length));
        break;
      case 'insertCell':
        placeCaret(newCell(row, index + 1));
        break;
      case 'deleteRow': {
        const next = row.nextElementSibling || row.previousElementSibling;
        row.remove();
        if (!table.rows.length) table.remove();
        else placeCaret(next && next.cells[0]);
        break;
      }
      case 'deleteCol':
        for (const r of Array.from(table.rows)) if (r.cells[index]) r.deleteCell(index);
        if (!table.rows[0] || !table.rows[0].cells.length) table.remove();
        else placeCaret(row.cells[Math.min(index, row.cells.length - 1)]);
        break;
      case 'deleteCell':
        cell.remove();
        if (!row.cells.length) row.remove();
        else placeCaret(row.cells[Math.min(index, row.cells.length - 1)]);
        break;
      case 'mergeCells': {
        const sel = document.getSelection();
        const range = sel.rangeCount ? sel.getRangeAt(0) : null;
        let cells = Array.from(row.cells).filter((c) => c.cellIndex >= index && range && range.intersectsNode(c));
        if (cells.length < 2) cells = [cell, row.cells[index + 1]].filter(Boolean);
        if (cells.length < 2) return false;
        for (const c of cells.slice(1)) {
          cell.colSpan += c.colSpan;
          if (c.innerHTML.trim() && c.innerHTML !== '&nbsp;') cell.insertAdjacentHTML('beforeend', ' ' + c.innerHTML);
          c.remove();
        }
        placeCaret(cell);
        break;
      }
      case 'splitCell':
        if (cell.colSpan > 1) {
          cell.colSpan -= 1;
          newCell(row, index + 1);
        } else if (cell.rowSpan > 1) {
          cell.rowSpan -= 1;
          const below = table.rows[row.rowIndex + cell.rowSpan];
          if (below) newCell(below, Math.min(index, below.cells.length));
        } else {
          return false;
        }
        break;
      default:
        return false;
    }
    K.notify();
    return true;
  };

  // The element a position command works on: the chosen element, else the block around the caret.
  K.positionTarget = function () {
    const el = K.selectedElement();
    if (el) return el;
    const sel = document.getSelection();
    let n = sel.rangeCount ? sel.getRangeAt(0).startContainer : null;
    if (n && n.nodeType !== 1) n = n.parentNode;
    while (n && n !== document.body && getComputedStyle(n).display === 'inline') n = n.parentNode;
    return n && n !== document.body ? n : null;
  };
  K.position = (op) => K.edit(() => positionCommand(op));
  const positionCommand = function (op) {
    const el = K.positionTarget();
    if (!el) return false;
    const z = parseInt(el.style.zIndex || '0', 10) || 0;
    const all = Array.from(document.body.querySelectorAll('*')).map((e) => parseInt(e.style.zIndex || '0', 10) || 0);
    switch (op) {
      case 'makeAbsolute':
        if (el.style.position === 'absolute') {
          el.style.position = '';
          el.style.left = '';
          el.style.top = '';
        } else {
          const r = el.getBoundingClientRect();
          el.style.position = 'absolute';
          el.style.left = Math.round(r.left + window.scrollX) + 'px';
          el.style.top = Math.round(r.top + window.scrollY) + 'px';
        }
        break;
      case 'aboveText': el.style.zIndex = String(Math.max(1, z)); break;
      case 'belowText': el.style.zIndex = String(Math.min(-1, z)); break;
      case 'bringForward': el.style.zIndex = String(z + 1); break;
      case 'sendBackward': el.style.zIndex = String(z - 1); break;
      case 'bringToFront': el.style.zIndex = String(Math.max(0, ...all) + 1); break;
      case 'sendToBack': el.style.zIndex = String(Math.min(0, ...all) - 1); break;
      default: return false;
    }
    if (el.getAttribute('style') === '') el.removeAttribute('style');
    K.notify();
    return true;
  };

  K.pageProperties = function () {
    const b = document.body;
    const a = (n) => (b && b.getAttribute(n)) || '';
    return { title: document.title, bgColor: a('bgcolor'), aLinkColor: a('alink'), vLinkColor: a('vlink'),
             linkColor: a('link'), background: a('background') };
  };
  K.setPageProperties = (p) => K.edit(() => pageProperties(p));
  const pageProperties = function (p) {
    const b = document.body;
    if (!b) return false;
    if (p.title !== undefined && p.title !== document.title) document.title = p.title;
    const set = (n, v) => { if (v !== undefined && v !== null && b.getAttribute(n) !== v) b.setAttribute(n, v); };
    set('bgcolor', p.bgColor);
    set('alink', p.aLinkColor);
    set('vlink', p.vLinkColor);
    set('link', p.linkColor);
    set('background', p.background);
    K.notify();
    return true;
  };

  K.init = function (editable) {
    K.applySheets();
    if (!editable || !document.body) return;
    K.editing = true;
    document.body.contentEditable = 'true';
    document.addEventListener('selectionchange', K.notify);
    K.startHistory();
    document.addEventListener('keyup', K.notify);
    document.addEventListener('mouseup', K.notify);
    document.addEventListener('mousedown', (ev) => {
      const t = ev.target;
      K.control = null;
      if (t && t.nodeType === 1 && /^(IMG|HR|INPUT)$/.test(t.tagName)) {
        ev.preventDefault();
        const r = document.createRange();
        r.selectNode(t);
        const sel = document.getSelection();
        sel.removeAllRanges();
        sel.addRange(r);
        K.control = t;
        K.notify();
      }
    }, true);
  };
})();
