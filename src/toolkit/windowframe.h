// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window with a title bar and border that it draws itself, around a client widget.
#pragma once

#include <QMargins>
#include <QWidget>

namespace toolkit {

// For sessions that leave a window's frame to the program (Wayland), where
// the toolkit's own frame would carry close, minimise and maximise buttons: a
// frameless window that holds `client` in a layout, under a title bar with
// the client's caption alone, no buttons and no menu, inside an ordinary
// border. Dragging the bar moves the window and dragging the border resizes
// it, both done by the session. The client becomes the frame's child, keeps
// its size and its children their places within it; the frame goes when the
// client goes.
class WindowFrame : public QWidget {
    Q_OBJECT
public:
    explicit WindowFrame(QWidget *client);

    // Room it takes around the client.
    QMargins margins() const;
    // The title bar, in the frame's coordinates.
    QRect titleBar() const;
    // The window's edges that a press at `pos` would resize; none inside.
    Qt::Edges edgesAt(QPoint pos) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const QObject *client_;
    int titleHeight_;
};

}  // namespace toolkit
