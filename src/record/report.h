// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record as the teacher and the pupil read it: a summary per page, and
// exports as an xAPI JSON array or as a CSV a spreadsheet opens.
#pragma once

#include "store.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace record {

// One line a page, in the contents page's order, in Japanese.
QString summaryText(const std::vector<StoredLine> &lines);

// The statements as one JSON array, each as it was recorded.
QByteArray jsonExport(const std::vector<StoredLine> &lines);

// UTF-8 with a byte-order mark, CRLF line ends, a header row and one row
// per graded slot.
QByteArray csvExport(const std::vector<StoredLine> &lines);

}  // namespace record
