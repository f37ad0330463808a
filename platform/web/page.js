// The page's side of the web backend (page.h): the program's windows as the page's own elements,
// and what the user does to them queued for the program. Every handler queues its event and
// lets the program take it at once (BMI.pump), so that it can still call preventDefault() when
// the program consumed the event.

var LibraryBmiPage = {
  $BMI__deps: ['$BMI_EVENTS'],
  $BMI: {
    elements: {},  // handle -> element
    queue: [],
    taken: null,   // the event the program took last
    wake: null,    // resumes the program where it waits
    nested: 0,     // > 0 while the page dispatches from inside a call of the program
    ended: false,
    quiet: 0,      // > 0 while the program changes the page: the focus it moves is its own
    paint: null,   // the picture being painted: {element, root, clip, clipAt}

    // A text of the program's memory, `length` UTF-16 units at `pointer`.
    text: function(pointer, length) {
      var start = pointer >> 1, out = '';
      for (var i = 0; i < length; i += 8192)
        out += String.fromCharCode.apply(null, HEAPU16.subarray(start + i, start + Math.min(length, i + 8192)));
      return out;
    },
    colour: function(bgr) {
      return 'rgb(' + (bgr & 255) + ',' + ((bgr >> 8) & 255) + ',' + ((bgr >> 16) & 255) + ')';
    },
    handleOf: function(element) {
      for (var e = element; e; e = e.parentElement)
        if (e.bmiHandle) return e.bmiHandle;
      return 0;
    },
    screen: function() { return document.getElementById('screen') || document.body; },

    // Queues an event and lets the program take it now.
    post: function(event) {
      if (BMI.ended) return event;
      BMI.queue.push(event);
      BMI.pump();
      return event;
    },
    pump: function() {
      if (BMI.ended) return;
      try {
        if (BMI.wake) {
          var wake = BMI.wake;
          BMI.wake = null;
          wake(1);
        } else {
          // The program is running (this event came from one of its calls, as focus events do):
          // it takes the event before the call returns, as a window system's sent message.
          BMI.nested++;
          try { _bmi_dispatch_pending(); } finally { BMI.nested--; }
        }
      } catch (e) {
        if (e !== 'unwind') throw e;
      }
    },

    // What the keyboard did, as the program numbers keys.
    keyCode: function(e) {
      var code = e.code || '';
      var named = {
        Backspace: 8, Tab: 9, Enter: 13, NumpadEnter: 13, ShiftLeft: 16, ShiftRight: 16,
        ControlLeft: 17, ControlRight: 17, AltLeft: 18, AltRight: 18, Escape: 27, Space: 32,
        ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Minus: 0xBD,
        NumpadSubtract: 0xBD, Period: 0xBE, NumpadDecimal: 0xBE, Slash: 0xBF, NumpadDivide: 0xBF
      };
      if (named[code] !== undefined) return named[code];
      var m = /^(?:Key([A-Z])|Digit([0-9])|Numpad([0-9])|F([0-9]{1,2}))$/.exec(code);
      if (m) {
        if (m[1]) return m[1].charCodeAt(0);
        if (m[2] || m[3]) return 48 + Number(m[2] || m[3]);
        if (Number(m[4]) >= 1 && Number(m[4]) <= 24) return 0x6F + Number(m[4]);
      }
      return 0xFF;
    },
    onKey: function(e) {
      if (BMI.ended || e.isComposing || e.keyCode === 229) return;  // an input method's key
      var box = e.target.closest && e.target.closest('.message-box');
      if (box) return BMI.boxKey(e, box);
      var code = BMI.keyCode(e);
      var event = BMI.post({kind: BMI_EVENTS.key, handle: BMI.handleOf(e.target), a: code,
                            b: (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0)});
      // The frame moves the focus itself (the browser's Tab would leave the window), and Enter
      // on a button is the frame's to give a meaning (the browser's would click it).
      if (code === 9 || (code === 13 && e.target.tagName === 'BUTTON') ||
          (event.taken && (!event.done || event.consumed)))
        e.preventDefault();
    },
    way: function(inputType) {
      if (/Composition/.test(inputType || '')) return BMI_EVENTS.composed;
      if (inputType === 'insertFromPaste') return BMI_EVENTS.pasted;
      if (inputType === 'insertFromDrop') return BMI_EVENTS.dropped;
      return BMI_EVENTS.typed;
    },
    changed: function(element, way, committed) {
      BMI.post({kind: BMI_EVENTS.changed, handle: element.bmiHandle, a: element.selectionEnd, b: way,
                text: BMI.nativeValue(element).get.call(element), data: committed || ''});
    },
    enter: function(element, way, text) {
      BMI.post({kind: BMI_EVENTS.enter, handle: element.bmiHandle, a: way, text: String(text)});
    },
    // The value property of the element's kind, for the program's own reading and writing.
    nativeValue: function(element) {
      return Object.getOwnPropertyDescriptor(Object.getPrototypeOf(element), 'value');
    },
    setValue: function(element, text) { BMI.nativeValue(element).set.call(element, text); },
    // A change of the page that may take the focus from an element (removing, hiding, moving
    // it): the program knows where the focus goes, and an element that keeps it gets it back.
    quietly: function(change) {
      var had = document.activeElement;
      BMI.quiet++;
      try {
        change();
        if (had && had !== document.activeElement && had.isConnected && !had.closest('[hidden],[inert]') &&
            !had.disabled)
          had.focus({preventScroll: true});
      } finally {
        BMI.quiet--;
      }
    },

    makeEdit: function(multiLine) {
      var e = document.createElement(multiLine ? 'textarea' : 'input');
      e.className = 'edit';
      if (!multiLine) {
        e.type = 'text';
        e.inputMode = 'decimal';
      }
      e.autocomplete = 'off';
      e.addEventListener('mousedown', function(ev) { if (e.bmiDisabled) ev.preventDefault(); });
      e.spellcheck = false;
      e.setAttribute('autocapitalize', 'off');
      // What is put in, as the user or the input method gave it: a single-line element turns a
      // line break into a space before the input event, where the program's rules end the text
      // there.
      var given = null;
      e.addEventListener('beforeinput', function(ev) {
        given = /^insert(Text|CompositionText|ReplacementText|FromComposition)$/.test(ev.inputType) ? ev.data : null;
      });
      e.addEventListener('input', function(ev) {
        if (!ev.isComposing) BMI.changed(e, BMI.way(ev.inputType), given);
        given = null;
      });
      e.addEventListener('compositionend', function(ev) {
        BMI.changed(e, BMI_EVENTS.composed, given !== null ? given : ev.data);
      });
      // Pasted and dropped text goes through the program's rules whole, before the browser
      // flattens its lines.
      e.addEventListener('paste', function(ev) {
        ev.preventDefault();
        BMI.enter(e, BMI_EVENTS.pasted, ev.clipboardData ? ev.clipboardData.getData('text/plain') : '');
      });
      e.addEventListener('dragover', function(ev) { ev.preventDefault(); });
      e.addEventListener('drop', function(ev) {
        ev.preventDefault();
        BMI.enter(e, BMI_EVENTS.dropped, ev.dataTransfer ? ev.dataTransfer.getData('text/plain') : '');
      });
      // A script that sets the value is one more way in.
      var native = BMI.nativeValue(e);
      Object.defineProperty(e, 'value', {
        configurable: true,
        get: function() { return native.get.call(e); },
        set: function(text) { BMI.enter(e, BMI_EVENTS.outside, text); }
      });
      return e;
    },
    makeWindow: function(handle) {
      var w = document.createElement('div');
      w.className = 'window';
      w.setAttribute('role', 'dialog');
      w.innerHTML = '<div class="titlebar"><span class="title" id="title' + handle + '"></span>' +
          '<button class="close" type="button" tabindex="-1" aria-label="\u5173\u95ed">\u2715</button></div>' +
          '<div class="client"></div>';
      w.querySelector('.close').addEventListener('click', function() {
        BMI.post({kind: BMI_EVENTS.close, handle: handle});
      });
      return w;
    },
    clientOf: function(element) {
      return element.classList.contains('window') ? element.querySelector('.client') : element;
    },
    // A window wider than the page is drawn smaller, so that a phone shows all of it.
    fit: function() {
      var windows = document.querySelectorAll('.window, .message-box');
      for (var i = 0; i < windows.length; i++) {
        var w = windows[i], width = w.offsetWidth;
        var room = document.documentElement.clientWidth - 8;
        w.style.transform = width > room && room > 0 ? 'scale(' + room / width + ')' : '';
      }
    },

    boxKey: function(e, box) {
      var buttons = box.querySelectorAll('.buttons button');
      if (e.key === 'Escape') {
        e.preventDefault();
        if (box.bmiEscapable) BMI.post({kind: BMI_EVENTS.answer, handle: box.bmiId, a: -1});
      } else if (e.key === 'Tab') {
        // The box keeps the focus among its buttons.
        e.preventDefault();
        var at = Array.prototype.indexOf.call(buttons, document.activeElement);
        var next = (at + (e.shiftKey ? buttons.length - 1 : 1)) % buttons.length;
        buttons[next < 0 ? 0 : next].focus();
      }
    },

    // The page's icon from a picture of 0xAARRGGBB pixels.
    setIcon: function(argb, width, height) {
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      var context = canvas.getContext('2d'), image = context.createImageData(width, height);
      for (var i = 0; i < width * height; i++) {
        image.data[4 * i] = (argb[i] >>> 16) & 255;
        image.data[4 * i + 1] = (argb[i] >>> 8) & 255;
        image.data[4 * i + 2] = argb[i] & 255;
        image.data[4 * i + 3] = argb[i] >>> 24;
      }
      context.putImageData(image, 0, 0);
      var link = document.querySelector('link[rel=icon]') ||
          document.head.appendChild(document.createElement('link'));
      link.rel = 'icon';
      link.href = canvas.toDataURL();
    },

    start: function() {
      document.addEventListener('keydown', BMI.onKey, true);
      // While a message box is open, a press elsewhere leaves the keyboard with the box.
      document.addEventListener('mousedown', function(e) {
        var open = document.querySelectorAll('.message-box');
        if (open.length && !open[open.length - 1].contains(e.target)) e.preventDefault();
      }, true);
      document.addEventListener('focusin', function(e) {
        if (!BMI.quiet) BMI.post({kind: BMI_EVENTS.focus, handle: BMI.handleOf(e.target)});
      }, true);
      document.addEventListener('focusout', function(e) {
        if (!BMI.quiet && !BMI.handleOf(e.relatedTarget)) BMI.post({kind: BMI_EVENTS.focus, handle: 0});
      }, true);
      window.addEventListener('resize', BMI.fit);
      document.body.dataset.state = 'running';
    }
  },

  // The numbers of page.h's kinds, ways and flags (web_platform.h).
  $BMI_EVENTS: {
    key: 1, click: 2, close: 3, focus: 4, changed: 5, enter: 6, answer: 7,
    typed: 0, pasted: 1, dropped: 2, composed: 3, outside: 4
  },

  bmi_start__deps: ['$BMI'],
  bmi_start: function() { BMI.start(); },

  bmi_create__deps: ['$BMI'],
  bmi_create: function(handle, kind, parent, childId) {
    var e;
    switch (kind) {
      case 1: e = BMI.makeWindow(handle); break;
      case 2: e = document.createElement('div'); e.className = 'label'; break;
      case 3: e = BMI.makeEdit(false); break;
      case 4: e = BMI.makeEdit(true); break;
      case 5:
        e = document.createElement('button');
        e.type = 'button';
        e.className = 'push';
        e.addEventListener('click', function() { BMI.post({kind: BMI_EVENTS.click, handle: handle}); });
        break;
      default: return;
    }
    e.id = 'h' + handle;
    e.bmiHandle = handle;
    if (parent) e.dataset.id = childId;
    e.hidden = true;
    BMI.elements[handle] = e;
    // A control of the hidden owner window, which has no element, stays off the page's screen.
    var host = parent ? BMI.elements[parent] : null;
    if (host) BMI.clientOf(host).appendChild(e);
    else if (!parent) BMI.screen().appendChild(e);
  },
  bmi_destroy__deps: ['$BMI'],
  bmi_destroy: function(handle) {
    var e = BMI.elements[handle];
    if (!e) return;
    var all = [e].concat(Array.prototype.slice.call(e.querySelectorAll('[id^=h]')));
    for (var i = 0; i < all.length; i++) delete BMI.elements[all[i].bmiHandle];
    BMI.quietly(function() { e.remove(); });
  },
  bmi_reparent__deps: ['$BMI'],
  bmi_reparent: function(handle, parent) {
    var e = BMI.elements[handle], p = BMI.elements[parent];
    if (e && p) BMI.quietly(function() { BMI.clientOf(p).appendChild(e); });
  },
  bmi_place__deps: ['$BMI'],
  bmi_place: function(handle, left, top, width, height) {
    var s = BMI.elements[handle].style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width + 'px';
    s.height = height + 'px';
  },
  bmi_show__deps: ['$BMI'],
  bmi_show: function(handle, visible) {
    var e = BMI.elements[handle];
    BMI.quietly(function() { e.hidden = !visible; });
    if (visible && e.classList.contains('window')) {
      BMI.fit();
      if (!BMI.shownOnce) {
        BMI.shownOnce = true;
        performance.mark('bmi-window-shown');
      }
    }
  },
  bmi_enable__deps: ['$BMI'],
  bmi_enable: function(handle, enabled) {
    var e = BMI.elements[handle];
    BMI.quietly(function() {
      if (e.classList.contains('window')) {
        e.inert = !enabled;
      } else if (e.classList.contains('edit')) {
        // A disabled box shows what the program writes into it (the calculator's index): a
        // screen reader that heard "unavailable" would skip it, so it is a read-only box that
        // neither the keyboard nor the mouse reaches.
        e.bmiDisabled = !enabled;
        e.readOnly = e.bmiDisabled || e.bmiReadOnly;
        e.tabIndex = enabled ? 0 : -1;
        e.classList.toggle('disabled', !enabled);
        if (!enabled && document.activeElement === e) e.blur();
      } else if (e.tagName === 'BUTTON') {
        e.disabled = !enabled;
      }
    });
  },
  bmi_order__deps: ['$BMI'],
  bmi_order: function(parent, handles, stacking, count) {
    var client = BMI.clientOf(BMI.elements[parent]);
    // The window's own picture stays first.
    var first = client.firstChild && client.firstChild.className === 'picture' ? 1 : 0;
    BMI.quietly(function() {
      for (var i = 0; i < count; i++) {
        var e = BMI.elements[HEAPU32[(handles >> 2) + i]];
        e.style.zIndex = String(count - HEAP32[(stacking >> 2) + i]);
        if (client.children[first + i] !== e) client.insertBefore(e, client.children[first + i] || null);
      }
    });
  },
  bmi_frame__deps: ['$BMI'],
  bmi_frame: function(handle, flags) {
    var w = BMI.elements[handle];
    w.classList.toggle('untitled', !(flags & 1));
    w.querySelector('.close').hidden = !(flags & 2);
  },
  bmi_look__deps: ['$BMI'],
  bmi_look: function(handle, flags, alignment, vertical, colour, back, font, fontLength) {
    var e = BMI.elements[handle], s = e.style;
    s.font = BMI.text(font, fontLength);
    s.color = BMI.colour(colour);
    s.backgroundColor = BMI.colour(back);
    s.textDecoration = (flags & 16 ? 'underline ' : '') + (flags & 32 ? 'line-through' : '') || 'none';
    s.textAlign = ['left', 'center', 'right'][alignment] || 'left';
    if (e.classList.contains('push')) {
      s.alignItems = ['flex-start', 'center', 'flex-end'][vertical] || 'center';
      s.justifyContent = s.textAlign === 'left' ? 'flex-start' : s.textAlign === 'right' ? 'flex-end' : 'center';
      e.classList.toggle('default', !!(flags & 64));
      return;
    }
    e.classList.toggle('borderless', !(flags & 1));
    e.bmiReadOnly = !!(flags & 2);
    e.readOnly = e.bmiReadOnly || !!e.bmiDisabled;
    if (e.tagName === 'INPUT') {
      e.type = flags & 4 ? 'password' : 'text';
      e.inputMode = flags & 6 ? '' : 'decimal';
    }
  },
  bmi_set_text__deps: ['$BMI'],
  bmi_set_text: function(handle, text, length) {
    var e = BMI.elements[handle], t = BMI.text(text, length);
    if (e.classList.contains('window')) {
      e.querySelector('.title').textContent = t;
      if (t) e.setAttribute('aria-labelledby', 'title' + handle);
      else e.removeAttribute('aria-labelledby');
      e.setAttribute('aria-label', t || 'bmi');
    } else if (e.classList.contains('edit')) {
      BMI.setValue(e, t);
    } else {
      e.textContent = t;
    }
  },
  bmi_get_selection__deps: ['$BMI'],
  bmi_get_selection: function(handle, out) {
    var e = BMI.elements[handle];
    HEAP32[out >> 2] = e.selectionStart || 0;
    HEAP32[(out >> 2) + 1] = e.selectionEnd || 0;
  },
  bmi_set_selection__deps: ['$BMI'],
  bmi_set_selection: function(handle, start, end) {
    var e = BMI.elements[handle];
    try { e.setSelectionRange(start, end); } catch (err) { /* a password box may refuse */ }
  },
  bmi_relate__deps: ['$BMI'],
  bmi_relate: function(edit, label, hint) {
    var e = BMI.elements[edit];
    if (label) e.setAttribute('aria-labelledby', 'h' + label); else e.removeAttribute('aria-labelledby');
    if (hint) e.setAttribute('aria-describedby', 'h' + hint); else e.removeAttribute('aria-describedby');
  },
  bmi_focus__deps: ['$BMI'],
  bmi_focus: function(handle) {
    if (handle) {
      var e = BMI.elements[handle];
      if (e && document.activeElement !== e) e.focus({preventScroll: true});
    } else if (BMI.handleOf(document.activeElement)) {
      document.activeElement.blur();
    }
  },
  bmi_icon__deps: ['$BMI'],
  bmi_icon: function(handle, pixels, width, height) {
    // The page's icon is a picture of the program's; drawn once the window is on screen.
    var argb = HEAPU32.slice(pixels >> 2, (pixels >> 2) + width * height);
    setTimeout(function() { BMI.setIcon(argb, width, height); }, 0);
  },

  bmi_paint_begin__deps: ['$BMI'],
  bmi_paint_begin: function(handle) {
    var e = BMI.elements[handle], root = document.createDocumentFragment();
    BMI.paint = {element: e, root: root, clip: root};
  },
  bmi_paint_clip__deps: ['$BMI'],
  bmi_paint_clip: function(left, top, width, height) {
    var c = document.createElement('div');
    c.className = 'clip';
    c.style.cssText = 'left:' + left + 'px;top:' + top + 'px;width:' + width + 'px;height:' + height + 'px';
    BMI.paint.root.appendChild(c);
    BMI.paint.clip = c;
    BMI.paint.clipAt = [left, top];
  },
  bmi_paint_fill__deps: ['$BMI'],
  bmi_paint_fill: function(left, top, width, height, colour) {
    var p = BMI.paint, f = document.createElement('div'), at = p.clipAt || [0, 0];
    f.className = 'fill';
    f.style.cssText = 'left:' + (left - at[0]) + 'px;top:' + (top - at[1]) + 'px;width:' + width +
        'px;height:' + height + 'px;background:' + BMI.colour(colour);
    p.clip.appendChild(f);
  },
  bmi_paint_text__deps: ['$BMI'],
  bmi_paint_text: function(left, top, width, height, text, length, colour, font, fontLength,
                           alignment, vertical, flags) {
    var p = BMI.paint, t = document.createElement('div'), at = p.clipAt || [0, 0];
    t.className = 'text' + (flags & 1 ? ' wrap' : '');
    t.style.cssText = 'left:' + (left - at[0]) + 'px;top:' + (top - at[1]) + 'px;width:' + width +
        'px;height:' + height + 'px;color:' + BMI.colour(colour) + ';text-align:' +
        (['left', 'center', 'right'][alignment] || 'left') + ';align-items:' +
        (['flex-start', 'center', 'flex-end'][vertical] || 'flex-start') +
        (flags & 16 ? ';text-decoration:underline' : '') + (flags & 32 ? ';text-decoration:line-through' : '');
    t.style.font = BMI.text(font, fontLength);
    t.style.lineHeight = '1.1';  // after the font, which resets it: about a desktop's line
    var span = document.createElement('span');
    span.textContent = BMI.text(text, length).replace(/\r\n/g, '\n');
    t.appendChild(span);
    p.clip.appendChild(t);
  },
  bmi_paint_end__deps: ['$BMI'],
  bmi_paint_end: function() {
    var p = BMI.paint, target = BMI.clientOf(p.element);
    BMI.paint = null;
    // A window's client area keeps its controls: only its own picture goes.
    var old = target.querySelectorAll(':scope > .picture');
    for (var i = 0; i < old.length; i++) old[i].remove();
    // A label drawn with a shadow draws its text last: a screen reader reads that one alone.
    var texts = p.root.querySelectorAll('.text');
    for (var j = 0; j + 1 < texts.length; j++) texts[j].setAttribute('aria-hidden', 'true');
    var picture = document.createElement('div');
    picture.className = 'picture';
    picture.appendChild(p.root);
    target.insertBefore(picture, target.firstChild);
  },

  bmi_box_open__deps: ['$BMI'],
  bmi_box_open: function(id, owner, caption, captionLength, text, textLength, captions,
                         captionsLength, focused, escapable, icon) {
    var box = document.createElement('div');
    box.className = 'message-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-labelledby', 'box-caption' + id);
    box.setAttribute('aria-describedby', 'box-text' + id);
    box.bmiId = id;
    box.bmiEscapable = !!escapable;
    box.innerHTML = '<div class="titlebar"><span class="caption"></span>' +
        '<button class="close" type="button" tabindex="-1" aria-label="\u5173\u95ed">\u2715</button></div>' +
        '<div class="body"><span class="icon" aria-hidden="true"></span><div class="text"></div></div>' +
        '<div class="buttons"></div>';
    box.querySelector('.caption').id = 'box-caption' + id;
    box.querySelector('.caption').textContent = BMI.text(caption, captionLength);
    box.querySelector('.text').id = 'box-text' + id;
    box.querySelector('.text').textContent = BMI.text(text, textLength).replace(/\r\n/g, '\n');
    box.querySelector('.icon').dataset.icon = icon;
    box.querySelector('.close').addEventListener('click', function() {
      if (box.bmiEscapable) BMI.post({kind: BMI_EVENTS.answer, handle: id, a: -1});
    });
    var names = BMI.text(captions, captionsLength).split('\n'), row = box.querySelector('.buttons');
    names.forEach(function(name, index) {
      var b = document.createElement('button');
      b.type = 'button';
      b.textContent = name;
      b.addEventListener('click', function() { BMI.post({kind: BMI_EVENTS.answer, handle: id, a: index}); });
      row.appendChild(b);
    });
    // Over the window it belongs to, else over the middle of the page.
    var over = BMI.elements[owner];
    BMI.screen().appendChild(box);
    if (over && !over.hidden) {
      var r = over.getBoundingClientRect();
      box.style.left = Math.max(0, r.left + (r.width - box.offsetWidth) / 2) + 'px';
      box.style.top = Math.max(0, r.top + (r.height - box.offsetHeight) / 2) + 'px';
    } else {
      box.classList.add('centred');
    }
    BMI.boxes = BMI.boxes || {};
    BMI.boxes[id] = {box: box, was: document.activeElement};
    BMI.fit();
    row.children[focused].focus();
  },
  bmi_box_close__deps: ['$BMI'],
  bmi_box_close: function(id) {
    var open = BMI.boxes && BMI.boxes[id];
    if (!open) return;
    delete BMI.boxes[id];
    open.box.remove();
  },

  bmi_screen_size: function(out) {
    HEAP32[out >> 2] = document.documentElement.clientWidth || 1024;
    HEAP32[(out >> 2) + 1] = document.documentElement.clientHeight || 768;
  },
  bmi_console__deps: ['$BMI'],
  bmi_console: function(text, length) { console.log(BMI.text(text, length)); },
  bmi_exit__deps: ['$BMI'],
  bmi_exit: function(code) {
    BMI.ended = true;
    BMI.queue = [];
    var screen = BMI.screen();
    var gone = screen.querySelectorAll('.window, .message-box');
    for (var i = 0; i < gone.length; i++) gone[i].remove();
    document.body.dataset.state = 'ended';
    document.body.dataset.exitCode = String(code);
    var ended = document.getElementById('ended');
    if (ended) {
      document.getElementById('exit-code').textContent = String(code);
      ended.hidden = false;
      var restart = document.getElementById('restart');
      restart.onclick = function() { location.reload(); };
      restart.focus();
    }
    if (Module['onExit']) Module['onExit'](code);
    throw 'unwind';
  },

  bmi_wait__deps: ['$BMI'],
  bmi_wait: function() {
    // A program that ended inside the page's own event handling (where the end could not reach
    // past the handler) goes no further than its next wait.
    if (BMI.ended) throw 'unwind';
#if ASYNCIFY
    if (BMI.nested === 0) {
      return Asyncify.handleSleep(function(wakeUp) { BMI.wake = wakeUp; });
    }
#endif
    return 0;
  },
  bmi_take_event__deps: ['$BMI'],
  bmi_take_event: function(fields) {
    var event = BMI.queue.shift();
    if (!event) return 0;
    event.taken = true;
    BMI.taken = event;
    HEAP32[fields >> 2] = event.handle || 0;
    HEAP32[(fields >> 2) + 1] = event.a || 0;
    HEAP32[(fields >> 2) + 2] = event.b || 0;
    HEAP32[(fields >> 2) + 3] = event.text !== undefined ? event.text.length : 0;
    HEAP32[(fields >> 2) + 4] = event.data !== undefined ? event.data.length : 0;
    return event.kind;
  },
  bmi_take_text__deps: ['$BMI'],
  bmi_take_text: function(out) {
    var t = (BMI.taken.text || '') + (BMI.taken.data || ''), start = out >> 1;
    for (var i = 0; i < t.length; i++) HEAPU16[start + i] = t.charCodeAt(i);
  },
  bmi_consumed__deps: ['$BMI'],
  bmi_consumed: function(consumed) {
    BMI.taken.done = true;
    BMI.taken.consumed = !!consumed;
  }
};

mergeInto(LibraryManager.library, LibraryBmiPage);
