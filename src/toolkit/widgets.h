// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls a layout table is made of: labels, lines, shapes, hold buttons.
#pragma once

#include "layout.h"

#include <QBasicTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace toolkit {

// An opaque label: fills its rectangle with its back colour, draws an optional
// thin black frame, and its caption centred or left-aligned from the top.
// An auto-size label follows its caption on one line, keeping its top edge and
// its left edge, or its centre when it is centred; any other label wraps its
// caption and clips it at its rectangle.
// Screen readers read its caption, call a figure panel a picture, and skip a
// camouflaged label as they skip a hidden one.
// A finger cannot hover, so a long press on a label with a tooltip shows it.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const Control &c, QWidget *parent);

    void setCaption(const QString &caption);
    bool isAutoSize() const { return autoSize_; }
    bool isFigurePanel() const { return figurePanel_; }
    bool isCamouflaged() const { return camouflaged_; }
    // Black text on a white fill, with the frame it has.
    void useInk();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void timerEvent(QTimerEvent *event) override;

private:
    bool wrapsIn(int width) const;

    QColor back_;
    QColor fore_;
    bool bordered_;
    bool centred_;
    bool autoSize_;
    bool figurePanel_;
    bool camouflaged_;
    int centreTwice_;  // twice the layout's horizontal centre, kept while auto-sizing
    QBasicTimer longPress_;
    QPoint pressedAt_;  // on the screen
};

// A straight line between two points, drawn in a widget that covers them.
class LineItem : public QWidget {
    Q_OBJECT
public:
    LineItem(const Control &c, QWidget *parent);
    // A black line, whatever its colour.
    void useInk();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
    int width_;
    Pen pen_;
};

// A rectangle or the largest circle that fits its rectangle.
class ShapeItem : public QWidget {
    Q_OBJECT
public:
    ShapeItem(const Control &c, QWidget *parent);
    // A black outline round a white fill. A filled shape outlined in its own
    // fill colour is a mask that hides what lies under it: all white.
    void useInk();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor colour_;
    QColor fill_;
    int width_;
    Pen pen_;
    Figure figure_;
    bool filled_;
};

// A graphical button: its face is filled with its own colour. Faces are drawn
// with one shared palette per colour, because the style caches painted faces
// under the palette's identity: a palette of each button's own would add new
// faces to that cache with every window a pupil opens, without end.
class LayoutButton : public QPushButton {
    Q_OBJECT
public:
    LayoutButton(const QColor &face, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPalette face_;
};

// A button that reports presses and releases of any mouse button. Qt's
// pressed()/released() also fire for the space key, which must not count.
// After a press the button keeps the mouse, so the release arrives wherever
// the pointer has gone by then. A modal message that opens during a hold
// takes the mouse away and its release never arrives; the hold then ends
// when the message closes.
class HoldButton : public LayoutButton {
    Q_OBJECT
public:
    using LayoutButton::LayoutButton;

signals:
    void mouseDown();
    void mouseUp();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Qt::MouseButtons held_;
};

// Text boxes keep the layouts' meaning of a maximum length: 0 is no limit.
void setLimit(QLineEdit *box, int maxLength);
int limit(const QLineEdit *box);

// A box takes full-width digits and the full-width signs of numbers
// (０-９ ． － ＋ Ｅ ｅ) as their ASCII forms, however they enter it: typed,
// committed by an input method, pasted, dropped or set. A Japanese input mode
// gives full-width digits, and the pupil meant the digits.
void foldFullWidthNumbers(QLineEdit *box);

}  // namespace toolkit
