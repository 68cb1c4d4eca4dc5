// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layer of HTML elements over the program's canvas: one for each control
// of the shown window, as the program describes it (src/shell/weblayer_web.cpp),
// at the control's place, drawing nothing. Screen readers read them. A box's
// <input> takes a tap or a click, so the device's keyboard rises, and hands
// whatever is typed to the program's box, whose text it then holds. Presses
// on buttons and labels pass through to the canvas, where the program takes
// them as it always has.
'use strict';
const layer = document.getElementById('layer');
const programCanvas = document.getElementById('qtcanvas');
const elements = new Map();   // the program's id of a control -> its element
let described = null;         // the window as last described
let composing = false;
let lifted = 0;               // how far the page is moved up, over a keyboard

function describedItem(element) {
  return described && described.items.find((item) => item.id === element.mensekiId);
}

// The element holds what the program's box holds, but while an input
// method composes there.
function mirror(element) {
  const item = describedItem(element);
  if (!item || composing)
    return;
  if (element.value !== item.value)
    element.value = item.value;
  if (document.activeElement === element && (element.selectionStart !== item.start || element.selectionEnd !== item.end))
    element.setSelectionRange(Math.min(item.start, item.end), Math.max(item.start, item.end));
}

// A key the browser would not turn into text goes to the program's canvas,
// where Qt reads it as if the canvas had the focus: Backspace, the arrows,
// Tab, Enter, the access keys. Text comes as input (enterText); the browser
// keeps its clipboard keys, whose paste comes as input too, and a button its
// Enter and Space, which click it.
function forwardKey(event) {
  const command = event.ctrlKey || event.metaKey;
  if (event.isComposing || event.keyCode === 229 || ['Process', 'Unidentified', 'Dead'].includes(event.key))
    return;
  if (command && ['c', 'v', 'x'].includes(event.key.toLowerCase()))
    return;
  const plain = !command && !event.altKey;
  if (plain && event.target.localName === 'button' && (event.key === 'Enter' || event.key === ' '))
    return;
  if (plain && event.target.localName === 'input' && [...event.key].length === 1)
    return;
  event.preventDefault();
  sendKey(event.type, event);
}

function sendKey(type, init) {
  programCanvas.dispatchEvent(new KeyboardEvent(type, {
    key: init.key, code: init.code, location: init.location || 0, repeat: !!init.repeat,
    ctrlKey: !!init.ctrlKey, altKey: !!init.altKey, shiftKey: !!init.shiftKey, metaKey: !!init.metaKey,
    bubbles: true, cancelable: true,
  }));
}

function tapKey(key) {
  sendKey('keydown', {key, code: key});
  sendKey('keyup', {key, code: key});
}

// Text from a key, an on-screen keyboard, dictation or a paste goes to the
// program's box; the element then shows what the box made of it. A
// composition is given as it goes and as it is committed.
function enterText(event) {
  const element = event.target;
  if (event.isComposing || event.inputType.includes('Composition'))
    return;
  event.preventDefault();
  if (event.inputType.startsWith('insert')) {
    const text = event.data ?? (event.dataTransfer ? event.dataTransfer.getData('text/plain') : '');
    mensekiProgram('mensekiEnter', element.mensekiId, text || '', '');
  } else if (event.inputType === 'deleteContentBackward') {
    tapKey('Backspace');
  } else if (event.inputType.startsWith('delete')) {
    tapKey('Delete');
  }
}

function makeElement(item) {
  let element;
  if (item.role === 'button') {
    element = document.createElement('button');
    element.type = 'button';
    // A screen reader's activation, or Enter and Space on the focused button.
    element.addEventListener('click', () => mensekiProgram('mensekiPress', item.id));
  } else if (item.role === 'box') {
    element = document.createElement('input');
    element.type = 'text';
    element.autocomplete = 'off';
    element.setAttribute('autocapitalize', 'off');
    element.setAttribute('autocorrect', 'off');
    element.spellcheck = false;
    // A tap on another box: the browser's focus comes first (the keyboard
    // rises at once) and brings Qt's with it; on the box already focused,
    // Qt's focus is brought back here.
    element.addEventListener('pointerdown', () => {
      if (document.activeElement === element)
        mensekiProgram('mensekiFocus', item.id);
    });
    element.addEventListener('beforeinput', enterText);
    element.addEventListener('input', () => mirror(element));
    element.addEventListener('compositionstart', () => { composing = true; });
    element.addEventListener('compositionupdate', (e) => mensekiProgram('mensekiEnter', item.id, '', e.data || ''));
    element.addEventListener('compositionend', (e) => {
      composing = false;
      mensekiProgram('mensekiEnter', item.id, e.data || '', '');
      setTimeout(() => mirror(element));
    });
  } else {
    element = document.createElement('span');
    if (item.role === 'picture')
      element.setAttribute('role', 'img');
  }
  element.mensekiId = item.id;
  element.className = item.role;
  if (item.role === 'button' || item.role === 'box')
    element.addEventListener('focus', () => {
      mensekiProgram('mensekiFocus', item.id);
      // Once the tap that brought the focus is over: moved under the
      // finger, the box would lose the rest of the tap.
      setTimeout(keepInView);
    });
  return element;
}

function update(element, item) {
  if (item.role === 'button') {
    if (element.textContent !== item.name)
      element.textContent = item.name;
    if (item.keys)
      element.setAttribute('aria-keyshortcuts', item.keys);
    else
      element.removeAttribute('aria-keyshortcuts');
    element.disabled = item.disabled;
  } else if (item.role === 'box') {
    element.setAttribute('aria-label', item.name);
    element.inputMode = item.inputMode;
    element.readOnly = item.readOnly;
    element.disabled = item.disabled;
    mirror(element);
  } else if (item.role === 'picture') {
    element.setAttribute('aria-label', item.name);
  } else if (element.textContent !== item.name) {
    element.textContent = item.name;
  }
}

// The controls at their places on the canvas, which the page scales as a whole.
function placeLayer() {
  if (!described || !described.width)
    return;
  const scale = parseFloat(programCanvas.style.width) / described.width;
  for (const side of ['left', 'top', 'width', 'height'])
    layer.style[side] = programCanvas.style[side];
  for (const item of described.items) {
    const style = elements.get(item.id).style;
    style.left = item.x * scale + 'px';
    style.top = item.y * scale + 'px';
    style.width = item.width * scale + 'px';
    style.height = item.height * scale + 'px';
  }
}

// The box being typed in stays in sight above an on-screen keyboard: the
// canvas and the layer move up together as far as that needs, and back once
// the keyboard has gone (not as the box loses the focus: a tap elsewhere
// would end where the canvas no longer is).
function keepInView() {
  const view = window.visualViewport;
  const element = document.activeElement;
  let lift = 0;
  if (view && element && element.localName === 'input' && layer.contains(element)) {
    const box = element.getBoundingClientRect();
    const top = box.top + lifted, bottom = box.bottom + lifted;
    lift = Math.max(0, Math.min(bottom - (view.offsetTop + view.height), top - view.offsetTop));
  } else if (view && view.height < innerHeight) {
    // A button pressed while the keyboard is still up keeps the page where
    // the finger is until the keyboard has gone.
    return;
  }
  if (lift === lifted)
    return;
  lifted = lift;
  programCanvas.style.transform = layer.style.transform = lift ? 'translateY(' + -lift + 'px)' : '';
}
if (window.visualViewport) {
  visualViewport.addEventListener('resize', keepInView);
  visualViewport.addEventListener('scroll', keepInView);
}

// The program's account of its shown window, whenever it changes.
window.mensekiLayer = (description) => {
  described = JSON.parse(description);
  if (!described.items) {
    described = null;
    elements.clear();
    layer.replaceChildren();
    layer.style.display = 'none';
    return;
  }
  layer.setAttribute('aria-label', described.caption);
  document.title = described.caption;
  const items = new Map(described.items.map((item) => [item.id, item]));
  for (const [id, element] of elements)
    if (!items.has(id) || items.get(id).role !== element.className) {  // gone, or its id given to another
      element.remove();
      elements.delete(id);
    }
  // In the window's order, moving no element that is in its place (a move
  // would take the focus from it).
  let next = layer.firstChild;
  for (const item of described.items) {
    let element = elements.get(item.id);
    if (!element) {
      element = makeElement(item);
      elements.set(item.id, element);
    }
    update(element, item);
    if (element === next)
      next = next.nextSibling;
    else
      layer.insertBefore(element, next);
  }
  layer.style.display = 'block';
  placeLayer();
  // The page's focus follows the program's once it is in the layer, and
  // when it was on an element that has gone with its window.
  const focused = described.items.find((item) => item.focused);
  const active = document.activeElement;
  if (focused && (!active || active === document.body || layer.contains(active)) &&
      active !== elements.get(focused.id))
    elements.get(focused.id).focus({preventScroll: true});
};

layer.addEventListener('keydown', forwardKey);
layer.addEventListener('keyup', forwardKey);
