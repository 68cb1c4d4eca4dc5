// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printable worksheets: the pages' own problems on A4, with an answer key.
#pragma once

#include <QString>

#include <vector>

class QIODevice;

namespace pages {
class RandomSource;
struct PageEntry;
}  // namespace pages

namespace worksheet {

struct Request {
    std::vector<const pages::PageEntry *> pages;  // in the order they are printed
    int count = 4;                                // problems of each page
    int digits = 1;                               // 2: the two-digit draw where a page has one
};

// The pages that a list such as "1,3,8" names by the numbers of their
// contents page buttons, in its order; "all" names every page. Empty when the
// list is empty or names a page that does not exist.
std::vector<const pages::PageEntry *> pagesFromList(const QString &list);

// For each page, `count` problems drawn with `random` by the page's own draw,
// as many to an A4 sheet as fit at a legible size, under a header with the
// page's title, a name field and a date field; then the answer key, on the
// last sheets. Returns false when the PDF could not be written.
bool writePdf(const Request &request, pages::RandomSource &random, QIODevice &out);

// writePdf into the file at `path`, which is replaced only when the new one
// is whole. On failure `error` says why in one line, in Japanese and English.
bool savePdf(const Request &request, pages::RandomSource &random, const QString &path, QString *error);

}  // namespace worksheet
