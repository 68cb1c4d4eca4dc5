// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts xapi-statements (the first argument: its installed folder) on
// 127.0.0.1 alone, at the port EXPRESS_PORT: it listens on every interface
// unless told a host, and it has no setting for one. It keeps its
// statements in the folder it runs in, takes every key, and needs no
// database.
'use strict';
const net = require('net');
const path = require('path');
for (const [name, value] of [['AUTH_REPO', 'test'], ['EVENTS_REPO', 'test'],
                             ['MODELS_REPO', 'memory'], ['STORAGE_REPO', 'local']])
  process.env[name] ??= value;
const listen = net.Server.prototype.listen;
net.Server.prototype.listen = function (port, ...rest) {
  if (typeof port === 'number' && (rest.length === 0 || typeof rest[0] === 'function'))
    return listen.call(this, port, '127.0.0.1', ...rest);
  return listen.call(this, port, ...rest);
};
require(path.join(process.argv[2], 'node_modules', 'xapi-statements', 'dist', 'index.js'));
