// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test program built for WebAssembly under node: Qt's build makes a
// module factory, which this calls with the test's arguments. The process
// exits with the status main() returned.
//   node node-run.js PROGRAM.js [ARGUMENT...]
'use strict';
const fs = require('fs');
const path = require('path');
const program = path.resolve(process.argv[2]);
const createInstance = require(program);
createInstance({
    // Read here: emscripten would fetch() the file, which node does not do for paths.
    wasmBinary: fs.readFileSync(program.replace(/\.js$/, '.wasm')),
    arguments: process.argv.slice(3),
    print: (text) => process.stdout.write(text + '\n'),
    printErr: (text) => process.stderr.write(text + '\n'),
}).catch((error) => {
    process.stderr.write(String(error) + '\n');
    process.exitCode = 1;
});
