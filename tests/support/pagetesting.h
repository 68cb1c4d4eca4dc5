// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for driving exercise pages in tests as a pupil would.
#pragma once

#include <cstring>

#include "exercisepage.h"
#include "random.h"
#include "registry.h"

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <memory>
#include <stdexcept>

namespace testing {

// Hands out a fixed sequence of draws, given as the values 0 ... 1000 that a
// draw turns into digits.
class ScriptedRandom : public pages::RandomSource {
public:
    void reseed() override { ++reseeds; }
    double next() override {
        if (values.empty())
            throw std::logic_error("the test gave too few draws");
        const int v = values.front();
        values.pop_front();
        return v / 1000.0;
    }
    void push(std::initializer_list<int> drawn) { values.insert(values.end(), drawn); }

    std::deque<int> values;
    int reseeds = 0;
};

// One visit of a page, shown and active.
class PageVisit {
public:
    explicit PageVisit(const pages::PageDefinition &definition)
        : def(definition), page(std::make_unique<pages::ExercisePage>(definition, random)) {
        page->showCentred();
        if (!QTest::qWaitForWindowExposed(page.get()))
            throw std::runtime_error("page not exposed");
    }

    QLineEdit *box(const char *name) const { return must(page->box(name), name); }
    QLabel *label(const char *name) const { return must(page->label(name), name); }
    QPushButton *button(const char *name) const { return must(page->button(name), name); }
    QWidget *item(const char *name) const { return must(page->item(name), name); }

    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void type(const char *name, const QString &text) const {
        QLineEdit *b = box(name);
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(b, char(ch.unicode()));
            } else {
                // Text beyond ASCII arrives through an input method.
                QInputMethodEvent commit;
                commit.setCommitString(QString(ch));
                QCoreApplication::sendEvent(b, &commit);
            }
        }
    }
    // A click on a draw button (the page's first unless named) that draws
    // these values, 0 ... 1000, retries included; no values, no click.
    void drawWith(const QList<int> &drawn, const char *button = nullptr) {
        if (drawn.isEmpty())
            return;
        random.values.insert(random.values.end(), drawn.begin(), drawn.end());
        click(button ? button : def.draws.front().button);
    }
    void grade() const { click(def.roles.grade); }
    QLineEdit *answerBox(size_t slot) const { return box(def.problems.at(slot).answer); }
    // The mark label's caption, or "" while it is hidden.
    QString mark(size_t slot) const {
        QLabel *l = label(def.problems.at(slot).mark);
        return l->isVisible() ? l->text() : QString();
    }
    QString answer(size_t slot) const { return label(def.problems.at(slot).answerLabel)->text(); }

    const pages::PageDefinition &def;
    ScriptedRandom random;
    std::unique_ptr<pages::ExercisePage> page;

private:
    template <class T> static T *must(T *w, const char *name) {
        if (!w)
            throw std::runtime_error(std::string("no control ") + name);
        return w;
    }
};


// Pixels of the painted page inside `area` that `wanted` accepts.
inline int countPixels(QWidget *page, const QRect &area, bool (*wanted)(const QColor &)) {
    const QImage image = page->grab(area).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += wanted(image.pixelColor(x, y));
    return count;
}

// A clearly red pen, as the hint lines and outlines are drawn.
inline bool isRed(const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

// The number of the page unit `unit` ("page05"): its place in the registry.
inline int numberOf(const char *unit) {
    const auto entries = pages::pageEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (std::strcmp(entries[i].unit, unit) == 0)
            return int(i + 1);
    qFatal("no page unit %s in the registry", unit);
}

// What a screen reader passes from `control` up to the application: the
// names of the windows on the way, innermost first.
inline QStringList windowsAround(QObject *control) {
    QStringList names;
    for (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control); a && a->role() != QAccessible::Application;
         a = a->parent())
        if (a->role() == QAccessible::Window)
            names << a->text(QAccessible::Name);
    return names;
}

// A `number` column with a row for every page of the registry.
inline void addPages() {
    QTest::addColumn<int>("number");
    const auto entries = pages::pageEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        QTest::addRow("page %zu", i + 1) << int(i + 1);
}

}  // namespace testing
