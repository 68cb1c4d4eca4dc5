// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests read of the shown main window, as JSON through
// Module.mensekiInspect(): its caption and controls (layout name, kind, place
// in window pixels, text, visibility) and which controls play which role, so
// that a test presses "the grade button" of whatever page is shown.
#include "contentspage.h"
#include "exercisepage.h"
#include "registry.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <emscripten/bind.h>

#include <string>

namespace shell {

namespace {

// Each call reads the live widgets afresh and keeps nothing between calls. inspect() searches the
// application's top-level widgets for a visible LayoutWindow, passes its named descendants to
// control(), and lets the window's class choose the rolesOf overload. Roles are given as layout
// names, so a reader joins them to the controls list by name. A null name becomes JSON null here,
// which keeps it distinct from an empty string.
QJsonValue name(const char *n) { return n ? QJsonValue(QString::fromUtf8(n)) : QJsonValue(); }

// Read from the page's definition, not from its widgets. A role with a null name keeps its key,
// with null as the value, and draws and problems stay in the definition's order.
QJsonObject rolesOf(const pages::ExercisePage &page) {
    const pages::PageDefinition &d = page.definition();
    QJsonArray draws, problems;
    for (const pages::Draw &draw : d.draws)
        draws.append(QJsonObject{{"button", name(draw.button)}, {"length", draw.length}});
    for (const pages::Slot &slot : d.problems)
        problems.append(QJsonObject{{"answer", name(slot.answer)},
                                    {"answerLabel", name(slot.answerLabel)},
                                    {"mark", name(slot.mark)},
                                    {"unit", name(slot.unit)}});
    return {{"grade", name(d.roles.grade)}, {"check", name(d.roles.check)}, {"exit", name(d.roles.exit)},
            {"contents", name(d.roles.contents)}, {"hint", name(d.roles.hint)},
            {"draws", draws}, {"problems", problems}};
}

// pageButton(i) is dereferenced for every registry index, so the contents page must have a button
// for each entry.
QJsonObject rolesOf(const ContentsPage &contents) {
    QJsonArray buttons;
    // The program's contents page is built from the whole registry.
    for (size_t i = 0; i < pages::pageEntries().size(); ++i)
        buttons.append(contents.pageButton(i)->objectName());
    return {{"pages", buttons}, {"exit", contents.exitButton()->objectName()},
            {"homePage", contents.homePageButton()->objectName()}};
}

// x() and y() count from the parent widget, which is the window itself for controls that
// LayoutWindow makes.
QJsonObject control(const QWidget *w) {
    QJsonObject c{{"name", w->objectName()},
                  {"x", w->x()}, {"y", w->y()}, {"width", w->width()}, {"height", w->height()},
                  {"visible", w->isVisible()}, {"enabled", w->isEnabled()}, {"focused", w->hasFocus()}};
    // qobject_cast also accepts subclasses, so a HoldButton is still a "button". What matches none
    // of the three is a "drawing" and has no text key.
    if (auto *b = qobject_cast<const QPushButton *>(w))
        c.insert("kind", "button"), c.insert("text", b->text());
    else if (auto *e = qobject_cast<const QLineEdit *>(w))
        c.insert("kind", "box"), c.insert("text", e->text());
    else if (auto *l = qobject_cast<const QLabel *>(w))
        c.insert("kind", "label"), c.insert("text", l->text());
    else
        c.insert("kind", "drawing");
    return c;
}

std::string inspect() {
    // Stays {"window":null} when no layout window is visible.
    QJsonObject state{{"window", QJsonValue()}};
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *main = qobject_cast<toolkit::LayoutWindow *>(w);
        if (!main || !main->isVisible())
            continue;
        QJsonArray controls;
        // The search is recursive, so unnamed widgets nested inside controls are met too and left
        // out.
        for (const QWidget *child : main->findChildren<QWidget *>())
            if (!child->objectName().isEmpty())
                controls.append(control(child));
        QJsonObject window{{"caption", main->windowTitle()},
                           {"width", main->width()}, {"height", main->height()},
                           {"controls", controls}};
        if (auto *page = qobject_cast<pages::ExercisePage *>(main))
            window.insert("kind", "page"), window.insert("roles", rolesOf(*page));
        else if (auto *contents = qobject_cast<ContentsPage *>(main))
            window.insert("kind", "contents"), window.insert("roles", rolesOf(*contents));
        // insert() replaces the value, so with two visible layout windows the later one in Qt's
        // list is reported.
        state.insert("window", window);
    }
    return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

EMSCRIPTEN_BINDINGS(menseki_inspection) { emscripten::function("mensekiInspect", &inspect); }

}  // namespace shell
