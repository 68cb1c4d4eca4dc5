// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page and the program call of each other; nothing else crosses
// (the test web_contract holds the sources to these lists).
'use strict';
const mensekiContract = Object.freeze({
  // The page's, on window, called by the program (emscripten::val::global
  // in src/**/*_web.cpp): mensekiPlace(width, height, caption) -> scale,
  // mensekiEnded(), mensekiLayer(description as JSON); the record's
  // mensekiLaunch() -> {endpoint, homePage, name, registration}, mensekiKept() ->
  // {lines, sent} once, mensekiKeep(line), mensekiKeepSent(end),
  // mensekiForget(), mensekiPost(address, statement).
  page: Object.freeze(['mensekiPlace', 'mensekiEnded', 'mensekiLayer', 'mensekiLaunch', 'mensekiKept',
                       'mensekiKeep', 'mensekiKeepSent', 'mensekiForget', 'mensekiPost']),
  // The program's, on Qt's module (EMSCRIPTEN_BINDINGS in src/**/*_web.cpp),
  // called by the page and the tests: mensekiRefit(), mensekiInspect() ->
  // JSON, mensekiPress(id), mensekiFocus(id), mensekiEnter(id, commit, preedit),
  // mensekiAnswered(status, said) after mensekiPost, mensekiOnline(); after
  // the end, mensekiRecordSummary() -> text, mensekiRecordSave() (two
  // downloads) and mensekiRecordClear() -> whether it was deleted. The
  // program hands mensekiFrameHandedOver() to the browser's queueMicrotask
  // itself; the page has no need of it.
  program: Object.freeze(['mensekiRefit', 'mensekiInspect', 'mensekiPress', 'mensekiFocus', 'mensekiEnter',
                          'mensekiAnswered', 'mensekiOnline',
                          'mensekiRecordSummary', 'mensekiRecordSave', 'mensekiRecordClear',
                          'mensekiFrameHandedOver']),
});

// Calls the program's function of that name; before the program runs, nothing.
function mensekiProgram(name, ...args) {
  if (!mensekiContract.program.includes(name))
    throw new Error(name + ' is not one of the program\'s functions');
  const module = loader && loader.module();
  return module && module[name] ? module[name](...args) : undefined;
}
