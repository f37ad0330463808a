// The page side of the web backend's conformance driver (web_driver.cpp): the user's input as the
// page's own events on the elements, and what the page shows of message boxes and stacking.

var LibraryConformanceDriver = {
  test_press_key__deps: ['$BMI'],
  test_press_key: function(handle, keys) {
    var target = BMI.elements[handle];
    var name = UTF8ToString(keys), shift = false, ctrl = false, alt = false, m;
    while ((m = /^(Shift|Ctrl|Alt)\+(.+)$/.exec(name))) {
      if (m[1] === 'Shift') shift = true; else if (m[1] === 'Ctrl') ctrl = true; else alt = true;
      name = m[2];
  }
  var named = {
    Tab: ['Tab', 'Tab'], Return: ['Enter', 'Enter'], Enter: ['NumpadEnter', 'Enter'],
    Esc: ['Escape', 'Escape'], Space: ['Space', ' '], Backspace: ['Backspace', 'Backspace'],
    Left: ['ArrowLeft', 'ArrowLeft'], Home: ['Home', 'Home'], '-': ['Minus', '-'],
    'Num+-': ['NumpadSubtract', '-'], 'Num+.': ['NumpadDecimal', '.'],
    'Num+/': ['NumpadDivide', '/']
  };
  var code, key;
  if (named[name]) { code = named[name][0]; key = named[name][1]; }
  else if (/^F[0-9]+$/.test(name)) { code = name; key = name; }
  else if (/^Num\+[0-9]$/.test(name)) { code = 'Numpad' + name[4]; key = name[4]; }
  else if (/^[0-9]$/.test(name)) { code = 'Digit' + name; key = name; }
  else { code = 'Key' + name; key = shift ? name : name.toLowerCase(); }
  var event = new KeyboardEvent('keydown', {code: code, key: key, shiftKey: shift, ctrlKey: ctrl,
                                            altKey: alt, bubbles: true, cancelable: true});
  target.dispatchEvent(event);
  if (event.defaultPrevented) return;
  // What the browser does with a key nobody prevented.
  if (target.tagName === 'BUTTON' && key === ' ') target.click();
  if (!target.classList.contains('edit') || document.activeElement !== target) return;
  if (key === 'Backspace') document.execCommand('delete');
  else if (key === 'ArrowLeft') {
    var at = Math.max(0, target.selectionStart - 1);
    target.setSelectionRange(at, at);
  } else if (key.length === 1 && !ctrl && !alt) document.execCommand('insertText', false, key);
  },
  test_type__deps: ['$BMI'],
  test_type: function(handle, utf8) {
    var edit = BMI.elements[handle];
    var text = UTF8ToString(utf8);
    for (var ch of text) {
      // One key press per character, into the window's focus.
      var target = BMI.handleOf(document.activeElement) ? document.activeElement : edit;
      var code = /^[a-zA-Z]$/.test(ch) ? 'Key' + ch.toUpperCase() : /^[0-9]$/.test(ch) ? 'Digit' + ch
          : ch === '.' ? 'Period' : ch === '-' ? 'Minus' : '';
      var event = new KeyboardEvent('keydown', {code: code, key: ch, bubbles: true, cancelable: true,
                                                shiftKey: /^[A-Z]$/.test(ch)});
      target.dispatchEvent(event);
      if (!event.defaultPrevented && target.classList.contains('edit'))
        document.execCommand('insertText', false, ch);
  }
  },
  test_paste__deps: ['$BMI'],
  test_paste: function(handle, utf8) {
    var edit = BMI.elements[handle];
    var keys = new KeyboardEvent('keydown', {code: 'KeyV', key: 'v', ctrlKey: true, bubbles: true,
                                             cancelable: true});
    edit.dispatchEvent(keys);
    if (keys.defaultPrevented) return;
    var data = new DataTransfer();
    data.setData('text/plain', UTF8ToString(utf8));
    edit.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true,
                                                    cancelable: true}));
  },
  test_drop__deps: ['$BMI'],
  test_drop: function(handle, utf8) {
    var data = new DataTransfer();
    data.setData('text/plain', UTF8ToString(utf8));
    BMI.elements[handle].dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true,
                                                              cancelable: true}));
  },
  // The composition shows in the element while it lasts, as browsers do; its end commits it.
  test_compose__deps: ['$BMI'],
  test_compose: function(handle, utf8) {
    var edit = BMI.elements[handle], text = UTF8ToString(utf8);
    if (edit.disabled) return;
    edit.dispatchEvent(new CompositionEvent('compositionstart', {data: '', bubbles: true}));
    if (!edit.readOnly) {
      var before = BMI.nativeValue(edit).get.call(edit);
      var start = edit.selectionStart, end = edit.selectionEnd;
      BMI.setValue(edit, before.slice(0, start) + text + before.slice(end));
      edit.setSelectionRange(start + text.length, start + text.length);
      edit.dispatchEvent(new InputEvent('input', {data: text, inputType: 'insertCompositionText',
                                                  isComposing: true, bubbles: true}));
  }
  edit.dispatchEvent(new CompositionEvent('compositionend', {data: text, bubbles: true}));
  },
  test_set_from_outside__deps: ['$BMI'],
  test_set_from_outside: function(handle, utf8) {
    BMI.elements[handle].value = UTF8ToString(utf8);
  },
  // The mouse's press focuses what takes the focus; its release clicks a button.
  test_click__deps: ['$BMI'],
  test_click: function(handle) {
    var e = BMI.elements[handle];
    if (e.disabled || e.closest('[inert]') || e.closest('[hidden]')) return;
    if (e.tagName === 'INPUT' || e.tagName === 'TEXTAREA' || e.tagName === 'BUTTON') e.focus();
    if (e.tagName === 'BUTTON') e.click();
  },
  test_close_box__deps: ['$BMI'],
  test_close_box: function(handle) {
    BMI.elements[handle].querySelector('.titlebar .close').click();
  },
  // What the open box `id` shows: caption, text and the buttons' captions, each ending in '\n'.
  test_box_seen__deps: ['$BMI', 'malloc'],
  test_box_seen: function(id) {
    var box = BMI.boxes[id].box, seen = '';
    seen += box.querySelector('.caption').textContent + '\n';
    seen += box.querySelector('.text').textContent.replace(/\n/g, '\r') + '\n';
    box.querySelectorAll('.buttons button').forEach(function(b) { seen += b.textContent + '\n'; });
    var size = lengthBytesUTF8(seen) + 1, out = _malloc(size);
    stringToUTF8(seen, out, size);
    return out;
  },
  test_box_press__deps: ['$BMI'],
  test_box_press: function(id, index) {
    BMI.boxes[id].box.querySelectorAll('.buttons button')[index].click();
  },
  // The controls of `parent` by the stacking the page shows, the topmost first.
  test_stacking__deps: ['$BMI'],
  test_stacking: function(parent, out, capacity) {
    var client = BMI.clientOf(BMI.elements[parent]);
    var controls = Array.prototype.filter.call(client.children, function(e) { return e.bmiHandle; });
    controls.sort(function(a, b) { return Number(b.style.zIndex) - Number(a.style.zIndex); });
    for (var i = 0; i < controls.length && i < capacity; i++) HEAPU32[(out >> 2) + i] = controls[i].bmiHandle;
    return controls.length;
  }
};

mergeInto(LibraryManager.library, LibraryConformanceDriver);
