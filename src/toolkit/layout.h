// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Layout tables: windows described as constexpr lists of controls, in twips.
#pragma once

#include "twips.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <span>

namespace toolkit {

// A colour as the layouts write it, &H00BBGGRR&: red in the lowest byte.
struct Colour {
    std::uint32_t bgr = 0;
    bool set = false;

    constexpr Colour() = default;
    constexpr explicit Colour(std::uint32_t value) : bgr(value), set(true) {}

    constexpr int red() const { return int(bgr & 0xFF); }
    constexpr int green() const { return int((bgr >> 8) & 0xFF); }
    constexpr int blue() const { return int((bgr >> 16) & 0xFF); }
    QColor toQColor() const { return QColor(red(), green(), blue()); }
};

enum class Weight : std::uint8_t { Regular, Bold };

// "ＭＳ Ｐゴシック" at a point size; a size of 0 means the window's default font.
struct FontSpec {
    double points = 0;
    Weight weight = Weight::Regular;
    constexpr bool isSet() const { return points > 0; }
};

enum class Kind : std::uint8_t { Button, TextBox, Label, Line, Shape };
enum class Pen : std::uint8_t { Solid, Dashed, Dotted, None };
enum class Figure : std::uint8_t { Rectangle, Circle };

// A control's place in twips.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

// A line's two ends in twips, as the layouts give them: X1, Y1, X2, Y2.
struct LineEnds {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One control of a layout table.
struct Control {
    Kind kind = Kind::Label;
    const char *name = "";
    Twips place{};    // every control but a line
    LineEnds ends{};  // a line
    const char *caption = "";  // UTF-8; a text box's initial text
    const char *tooltipText = nullptr;
    Colour backColour{};
    Colour foreColour{};
    Colour penColour{};
    FontSpec fontSpec{};
    int maxLength = 0;  // text boxes: 0 means no limit
    int penWidth = 1;
    Pen pen = Pen::Solid;
    Figure figure = Figure::Rectangle;
    bool isCentred = false;
    bool isBordered = false;  // labels: a single black frame; text boxes: the sunken frame
    bool isAutoSize = false;
    bool isFilled = false;  // shapes: inside painted with the back colour
    bool isFigurePanel = false;  // labels: the panel a figure is drawn on
    const char *spoken = nullptr;  // what a screen reader calls it, when its caption does not say

    constexpr Control back(std::uint32_t bgr) const { auto c = *this; c.backColour = Colour(bgr); return c; }
    constexpr Control fore(std::uint32_t bgr) const { auto c = *this; c.foreColour = Colour(bgr); return c; }
    constexpr Control colour(std::uint32_t bgr) const { auto c = *this; c.penColour = Colour(bgr); return c; }
    constexpr Control font(double points, Weight w = Weight::Regular) const { auto c = *this; c.fontSpec = {points, w}; return c; }
    constexpr Control bold(double points) const { return font(points, Weight::Bold); }
    constexpr Control tip(const char *text) const { auto c = *this; c.tooltipText = text; return c; }
    constexpr Control centred() const { auto c = *this; c.isCentred = true; return c; }
    constexpr Control bordered() const { auto c = *this; c.isBordered = true; return c; }
    constexpr Control borderless() const { auto c = *this; c.isBordered = false; return c; }
    constexpr Control autoSize() const { auto c = *this; c.isAutoSize = true; return c; }
    constexpr Control maxLen(int n) const { auto c = *this; c.maxLength = n; return c; }
    constexpr Control dashed() const { auto c = *this; c.pen = Pen::Dashed; return c; }
    constexpr Control dotted() const { auto c = *this; c.pen = Pen::Dotted; return c; }
    constexpr Control noOutline() const { auto c = *this; c.pen = Pen::None; return c; }
    constexpr Control width(int px) const { auto c = *this; c.penWidth = px; return c; }
    constexpr Control circle() const { auto c = *this; c.figure = Figure::Circle; return c; }
    constexpr Control filled(std::uint32_t bgr) const { auto c = *this; c.isFilled = true; c.backColour = Colour(bgr); return c; }
    constexpr Control said(const char *name) const { auto c = *this; c.spoken = name; return c; }
    constexpr Control figurePanel(const char *name) const { auto c = said(name); c.isFigurePanel = true; return c; }

    constexpr bool isWidget() const { return kind == Kind::Button || kind == Kind::TextBox; }
    // Text painted in its own back colour: on the page the control shows nothing.
    constexpr bool isCamouflaged() const { return backColour.set && foreColour.set && backColour.bgr == foreColour.bgr; }
    QRect rect() const { return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)}; }
    QPoint from() const { return {pixels(ends.x1), pixels(ends.y1)}; }
    QPoint to() const { return {pixels(ends.x2), pixels(ends.y2)}; }
};

constexpr Control control(Kind kind, const char *name, Twips t, const char *caption = "") {
    Control c;
    c.kind = kind;
    c.name = name;
    c.place = t;
    c.caption = caption;
    return c;
}

// Every button of the program is graphical: its face is filled with its back colour.
constexpr Control button(const char *name, Twips t, const char *caption, std::uint32_t back) {
    return control(Kind::Button, name, t, caption).back(back);
}

// Text boxes have the sunken frame unless the layout says borderless().
constexpr Control box(const char *name, Twips t) { return control(Kind::TextBox, name, t).bordered(); }

constexpr Control label(const char *name, Twips t, const char *caption = "") {
    return control(Kind::Label, name, t, caption);
}

constexpr Control line(const char *name, LineEnds e) {
    Control c;
    c.kind = Kind::Line;
    c.name = name;
    c.ends = e;
    return c;
}

constexpr Control shape(const char *name, Twips t) { return control(Kind::Shape, name, t); }

// A main window: its caption, client area in twips, colours, font and controls
// listed front to back.
struct WindowSpec {
    const char *name = nullptr;     // an exercise page's come from its number
    const char *caption = nullptr;
    int clientWidth;
    int clientHeight;
    std::uint32_t backColour;
    FontSpec font{};
    std::span<const Control> controls;
};

}  // namespace toolkit
