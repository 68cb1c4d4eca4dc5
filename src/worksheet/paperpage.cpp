// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing, grading and painting an exercise page for paper.
#include "paperpage.h"

#include "exercisepage.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>

namespace worksheet {

namespace {

// Room left around the figures, in the page's pixels.
constexpr int kFigureMargin = 6;

const pages::Draw &drawOf(const pages::PageDefinition &page, int digits) {
    const auto it = std::find_if(page.draws.begin(), page.draws.end(),
                                 [&](const pages::Draw &d) { return d.length == digits; });
    return it != page.draws.end() ? *it : page.draws.front();
}

const toolkit::Control *controlNamed(const pages::PageDefinition &page, const QString &name) {
    for (const toolkit::Control &c : page.window.controls)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// Paper can neither press a button nor show a tooltip, and a help label is
// there for its tooltip. The banner names the program, which the sheet's
// header does instead.
bool onPaper(const pages::PageDefinition &page, const toolkit::Control &c) {
    if (c.kind == toolkit::Kind::Button || c.isCamouflaged())
        return false;
    const auto named = [&](const char *name) { return name && std::strcmp(name, c.name) == 0; };
    return !named(page.roles.banner) && std::none_of(page.helpLabels.begin(), page.helpLabels.end(), named);
}

}  // namespace

PaperPage::PaperPage(const pages::PageDefinition &page, int digits, bool colours, pages::RandomSource &random)
    : def_(page), draw_(drawOf(page, digits)), page_(std::make_unique<pages::ExercisePage>(page, random)) {
    if (!colours)
        page_->useInk();
    // Children are stacked in the order they were made, back to front.
    for (QObject *child : page_->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        const toolkit::Control *c = w ? controlNamed(def_, w->objectName()) : nullptr;
        if (!c || w->isHidden() || !onPaper(def_, *c))
            continue;
        shown_.push_back(w);
        figure_ |= w->geometry();
    }
    figure_.adjust(-kFigureMargin, -kFigureMargin, kFigureMargin, kFigureMargin);
}

PaperPage::~PaperPage() = default;

void PaperPage::draw() { page_->draw(draw_); }

std::vector<QStringList> PaperPage::lengths() const {
    std::vector<QStringList> lengths;
    for (const pages::Slot &slot : def_.problems) {
        QStringList texts;
        for (const pages::Length &length : slot.lengths)
            texts << page_->box(length.box)->text();
        lengths.push_back(texts);
    }
    return lengths;
}

QStringList PaperPage::grade() {
    page_->grade();
    QStringList answers;
    for (const pages::Slot &slot : def_.problems)
        answers << page_->label(slot.answerLabel)->text();
    return answers;
}

QString PaperPage::answerUnit() const { return page_->label(def_.problems.front().unit)->text(); }

int PaperPage::smallestTextPixels() const {
    int smallest = std::numeric_limits<int>::max();
    for (const QWidget *w : shown_) {
        const auto *label = qobject_cast<const QLabel *>(w);
        if (qobject_cast<const QLineEdit *>(w) || (label && !label->text().isEmpty()))
            smallest = std::min(smallest, QFontInfo(w->font()).pixelSize());
    }
    return smallest;
}

void PaperPage::paint(QPainter &painter) const {
    painter.save();
    painter.fillRect(QRect(QPoint(), figure_.size()), page_->palette().color(QPalette::Window));
    painter.translate(-figure_.topLeft());
    for (QWidget *w : shown_)
        w->render(&painter, w->pos(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

}  // namespace worksheet
