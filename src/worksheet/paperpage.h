// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page as paper shows it, drawn and graded by the page's own steps.
#pragma once

#include <QRect>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace pages {
class ExercisePage;
class RandomSource;
struct Draw;
struct PageDefinition;
}  // namespace pages

namespace worksheet {

// A visit of one page that no one sees. Each problem is one run of the
// page's draw steps; its answers are what the grade steps then write into
// the answer labels, exactly the texts marked "○".
class PaperPage {
public:
    // Uses the page's draw of `digits` characters where it has one, else its
    // first draw. In black ink on white paper, unless `colours` asks for the
    // page's own colours.
    PaperPage(const pages::PageDefinition &page, int digits, bool colours, pages::RandomSource &random);
    ~PaperPage();
    PaperPage(const PaperPage &) = delete;
    PaperPage &operator=(const PaperPage &) = delete;

    // The page's draw steps, as its draw button runs them.
    void draw();
    // The lengths that the page shows, slot by slot, as the definition lists them.
    std::vector<QStringList> lengths() const;
    // The page's grade steps, as its grade button runs them: each slot's
    // answer; answerUnit() is the unit shown beside it.
    QStringList grade();
    QString answerUnit() const;

    // What paper shows of the page, in the page's pixels: its figures, lines,
    // boxes and units, without buttons, marks, answer labels, hints, help
    // labels, banner, or anything painted in its own background colour; in
    // ink, every fill is the paper's white.
    QRect figureRect() const { return figure_; }
    // The size of the smallest text among it, in pixels.
    int smallestTextPixels() const;
    // Paints it with figureRect()'s top-left corner at the painter's origin.
    void paint(QPainter &painter) const;

private:
    const pages::PageDefinition &def_;
    const pages::Draw &draw_;
    std::unique_ptr<pages::ExercisePage> page_;
    std::vector<QWidget *> shown_;  // back to front
    QRect figure_;
};

}  // namespace worksheet
