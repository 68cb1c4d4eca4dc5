// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A title bar and border that a window draws itself.
#pragma once

#include <QMargins>
#include <QWidget>

namespace toolkit {

// For sessions that leave a window's frame to the program (Wayland), where
// the toolkit's own frame would carry close, minimise and maximise buttons: a
// title bar with the caption alone, no buttons and no menu, and an ordinary
// border. Dragging the bar moves the window and dragging the border resizes
// it, both done by the session. It lies behind every other child of the
// window and covers the margins around its client area.
class WindowFrame : public QWidget {
    Q_OBJECT
public:
    explicit WindowFrame(QWidget *window);

    // Room it takes around the client area.
    QMargins margins() const;
    // The title bar, in the window's coordinates.
    QRect titleBar() const;
    // The window's edges that a press at `pos` would resize; none inside.
    Qt::Edges edgesAt(QPoint pos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int titleHeight_;
};

}  // namespace toolkit
