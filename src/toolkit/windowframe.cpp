// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window with a title bar and border that it draws itself, around a client widget.
#include "windowframe.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

namespace toolkit {

namespace {

constexpr int kBorder = 4;        // pixels of border on every side, where a press resizes
constexpr int kTitlePadding = 4;  // above and below the caption
constexpr int kCaptionIndent = 6;

Qt::CursorShape cursorFor(Qt::Edges edges) {
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    if (edges & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    if (edges & (Qt::TopEdge | Qt::BottomEdge))
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

}  // namespace

WindowFrame::WindowFrame(QWidget *client)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), client_(client) {
    // Frameless: the window gets no frame from the toolkit, nor a request for one from the session.
    setObjectName(QStringLiteral("windowFrame"));
    QFont caption = client->font();
    caption.setBold(true);
    setFont(caption);
    titleHeight_ = fontMetrics().height() + 2 * kTitlePadding;
    setMouseTracking(true);
    setWindowTitle(client->windowTitle());
    resize(client->size().grownBy(margins()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margins());
    layout->addWidget(client);
    client->installEventFilter(this);
}

bool WindowFrame::event(QEvent *event) {
    // The client gone, deleted or taken elsewhere: the frame has nothing left to hold.
    if (event->type() == QEvent::ChildRemoved && static_cast<QChildEvent *>(event)->child() == client_) {
        hide();
        deleteLater();
    }
    return QWidget::event(event);
}

QMargins WindowFrame::margins() const { return {kBorder, kBorder + titleHeight_, kBorder, kBorder}; }

QRect WindowFrame::titleBar() const { return {kBorder, kBorder, width() - 2 * kBorder, titleHeight_}; }

Qt::Edges WindowFrame::edgesAt(QPoint pos) const {
    Qt::Edges edges;
    if (pos.x() < kBorder)
        edges |= Qt::LeftEdge;
    if (pos.x() >= width() - kBorder)
        edges |= Qt::RightEdge;
    if (pos.y() < kBorder)
        edges |= Qt::TopEdge;
    if (pos.y() >= height() - kBorder)
        edges |= Qt::BottomEdge;
    return edges;
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        setWindowTitle(static_cast<QWidget *>(watched)->windowTitle());
        update();
        break;
    // The pointer has left the border for the client, which shows its own
    // cursors rather than the last one of the border.
    case QEvent::Enter: unsetCursor(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void WindowFrame::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(event);
}

void WindowFrame::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect client = rect().marginsRemoved(margins());
    const QRegion frame = QRegion(rect()).subtracted(client);
    p.setClipRegion(frame);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const bool active = isActiveWindow();
    const QRect bar = titleBar();
    p.fillRect(bar, palette().color(active ? QPalette::Highlight : QPalette::Mid));
    p.setPen(palette().color(active ? QPalette::HighlightedText : QPalette::Light));
    p.drawText(bar.adjusted(kCaptionIndent, 0, -kCaptionIndent, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               windowTitle());
}

void WindowFrame::mousePressEvent(QMouseEvent *event) {
    QWindow *handle = windowHandle();
    if (event->button() != Qt::LeftButton || !handle)
        return;
    const QPoint pos = event->position().toPoint();
    if (const Qt::Edges edges = edgesAt(pos))
        handle->startSystemResize(edges);
    else if (titleBar().contains(pos))
        handle->startSystemMove();
}

void WindowFrame::mouseMoveEvent(QMouseEvent *event) {
    setCursor(cursorFor(edgesAt(event->position().toPoint())));
}

}  // namespace toolkit
