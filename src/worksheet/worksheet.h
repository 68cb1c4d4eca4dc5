// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printable worksheets: the pages' own problems on A4, with an answer key.
#pragma once

#include <QString>

#include <functional>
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
    int copies = 1;                               // sets, each drawn afresh and numbered when more than one
    bool colours = false;                         // the screen's colours rather than black ink on white
};

// The pages that a list such as "1,3,8" names by the numbers of their
// contents page buttons, in its order; "all" names every page. Empty when the
// list is empty or names a page that does not exist.
std::vector<const pages::PageEntry *> pagesFromList(const QString &list);

// For each page, `count` problems drawn with `random` by the page's own draw,
// as many to an A4 sheet as fit at a legible size, under a header with the
// page's title, a name field and a date field; as many such sets as
// `copies`, one after the other, each set's sheets with its number ("No. 3")
// beside the name field when there is more than one. Then the answer key, on
// the last sheets: each set under its number, each length named. Returns
// false when the painter could not finish the PDF.
bool writePdf(const Request &request, pages::RandomSource &random, QIODevice &out);

// What `write` puts into the device it is given (the whole content; it
// says whether all of it went in) into the file at `path`: the rule for
// every file the program writes on request. A regular file, or none yet, is
// replaced only when the new one is whole, and keeps its permission bits and
// owner where the system allows. Anything else found there, a device, a
// named pipe, a socket, is written into directly and never replaced or
// removed. A symbolic link is followed and stays a link. On failure `error`
// says why in one line, in Japanese and English.
using OutputWriter = std::function<bool(QIODevice &)>;
bool saveOutput(const OutputWriter &write, const QString &path, QString *error);

// The same to standard output, which `name` names in `error`. False when
// any of it could not be written, a broken pipe too.
bool sendOutput(const OutputWriter &write, const QString &name, QString *error);

// sendOutput for "-", else saveOutput.
bool writeOutput(const OutputWriter &write, const QString &path, QString *error);

}  // namespace worksheet
