// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a layout table into widgets.
#include "layoutwindow.h"

#include "fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstring>

namespace toolkit {

// Builds a child widget for each control of a layout table and files it in items_ under its layout
// name. The constructor sets the window's own palette, font and size, then calls make() for each
// control in stacking order. The lookups by name, useInk() and setTabOrder() all work from items_,
// so they find only what make() has put there. The children are parented to the window, which
// deletes them with itself.
LayoutWindow::LayoutWindow(const WindowSpec &layout, std::span<const char *const> holdButtons)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QString::fromLatin1(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colour(layout.backColour).toQColor());
    setPalette(pal);
    setAutoFillBackground(true);
    // Controls that name no font inherit this one. When the layout names none either, layoutFont
    // falls back to 9 points: 9 * 96 / 72 = 12 pixels.
    setFont(layoutFont(layout.font));
    resize(pixels(layout.clientWidth), pixels(layout.clientHeight));

    // Later siblings are stacked on top, so build each layer back to front.
    // (Reverse iterators: std::views::reverse over a span does not compile
    // with clang 14 and libstdc++ 12.)
    items_.reserve(qsizetype(layout.controls.size()));
    // Compares the text of the names, since equal names need not share one address.
    const auto isHold = [&](const Control &c) {
        return std::any_of(holdButtons.begin(), holdButtons.end(),
                           [&](const char *n) { return std::strcmp(n, c.name) == 0; });
    };
    // Labels, lines and shapes go in first, so buttons and boxes end up above them wherever the
    // table lists them. A table of button A, label B, box C, shape D is made in the order D, B, C,
    // A, which leaves A on top.
    const auto buildLayer = [&](bool widgets) {
        for (auto c = layout.controls.rbegin(); c != layout.controls.rend(); ++c)
            if (c->isWidget() == widgets)
                make(*c, widgets && isHold(*c));
    };
    buildLayer(false);
    buildLayer(true);
}

QWidget *LayoutWindow::make(const Control &c, bool hold) {
    QWidget *w = nullptr;
    switch (c.kind) {
    case Kind::Button: {
        const QColor face = c.backColour.toQColor();
        QPushButton *b = hold ? new HoldButton(face, this) : new LayoutButton(face, this);
        b->setText(QString::fromUtf8(c.caption));
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case Kind::TextBox: {
        auto *e = new QLineEdit(this);
        setLimit(e, c.maxLength);
        foldFullWidthNumbers(e);
        e->setText(QString::fromUtf8(c.caption));
        e->setFrame(c.isBordered);
        // Every box holds a length or an area, so input methods are asked for
        // half-width digits; it is only a hint, the box still takes any text.
        e->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
        if (c.isCentred)
            e->setAlignment(Qt::AlignCenter);
        // Starts from the box's current palette, so a colour the layout leaves unset keeps its
        // inherited value.
        QPalette pal = e->palette();
        if (c.backColour.set)
            pal.setColor(QPalette::Base, c.backColour.toQColor());
        if (c.foreColour.set)
            pal.setColor(QPalette::Text, c.foreColour.toQColor());
        e->setPalette(pal);
        w = e;
        break;
    }
    case Kind::Label: w = new CaptionLabel(c, this); break;
    case Kind::Line: w = new LineItem(c, this); break;
    case Kind::Shape: w = new ShapeItem(c, this); break;
    }
    // A line is described by its ends and its place stays all zero, so rect() would collapse it.
    // Neither lines nor shapes get their geometry here.
    if (c.kind != Kind::Line && c.kind != Kind::Shape)
        w->setGeometry(c.rect());
    if (c.fontSpec.isSet())
        w->setFont(layoutFont(c.fontSpec));
    if (c.tooltipText)
        w->setToolTip(QString::fromUtf8(c.tooltipText));
    if (c.spoken)
        w->setAccessibleName(QString::fromUtf8(c.spoken));
    w->setObjectName(QString::fromLatin1(c.name));
    // The key is a copy of the name. If a table uses a name twice, lookups find the control made
    // last.
    items_.insert(QByteArray(c.name), w);
    return w;
}

// fromRawData wraps the caller's characters without copying them, which is enough for a key that
// lives only during the lookup. An unknown name gives null.
QWidget *LayoutWindow::item(const char *name) const { return items_.value(QByteArray::fromRawData(name, qsizetype(std::strlen(name)))); }

// Null both for an unknown name and for a control of another kind, as in the casts below.
QLineEdit *LayoutWindow::box(const char *name) const { return qobject_cast<QLineEdit *>(item(name)); }

QPushButton *LayoutWindow::button(const char *name) const { return qobject_cast<QPushButton *>(item(name)); }

CaptionLabel *LayoutWindow::label(const char *name) const { return qobject_cast<CaptionLabel *>(item(name)); }

HoldButton *LayoutWindow::holdButton(const char *name) const { return qobject_cast<HoldButton *>(item(name)); }

void LayoutWindow::showCentred() {
    QWidget *shown = window();
    // Centres the enclosing top-level window within the screen area free of task bars, before it
    // is shown so that it does not jump. A 400 by 300 window in a free area of 1920 by 1040 at the
    // origin goes to (760, 370).
    if (QScreen *s = shown->screen())
        shown->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown->size(), s->availableGeometry()).topLeft());
    shown->show();
    shown->activateWindow();
}

// Turns the window black on white. The old colours are not kept here, so there is no way back
// through this class.
void LayoutWindow::useInk() {
    const auto inked = [](QPalette pal) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            pal.setColor(role, Qt::white);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, Qt::black);
        return pal;
    };
    setPalette(inked(palette()));
    // Labels, lines and shapes have a useInk() of their own; the buttons and boxes that remain are
    // changed through their palettes.
    for (QWidget *w : std::as_const(items_)) {
        if (auto *l = qobject_cast<CaptionLabel *>(w))
            l->useInk();
        else if (auto *line = qobject_cast<LineItem *>(w))
            line->useInk();
        else if (auto *shape = qobject_cast<ShapeItem *>(w))
            shape->useInk();
        else
            w->setPalette(inked(w->palette()));
    }
}

// Links each control found to the one found before it. An unknown name does not break the chain:
// for A, unknown, B the link is A to B.
void LayoutWindow::setTabOrder(std::span<const char *const> names) {
    QWidget *previous = nullptr;
    for (const char *name : names) {
        QWidget *w = item(name);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace toolkit
