// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting and mouse handling of the layout controls.
#include "widgets.h"

#include "layoutwindow.h"
#include "windowframe.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>
#include <QTouchEvent>
#include <QValidator>

#include <algorithm>

namespace toolkit {

namespace {

Qt::PenStyle penStyle(Pen pen) {
    switch (pen) {
    case Pen::Dashed: return Qt::DashLine;
    case Pen::Dotted: return Qt::DotLine;
    case Pen::None: return Qt::NoPen;
    case Pen::Solid: break;
    }
    return Qt::SolidLine;
}

QColor colourOr(Colour c, QColor fallback) { return c.set ? c.toQColor() : fallback; }

constexpr int kNoLimit = 32767;  // QLineEdit's own ceiling

// Qt's own interface for labels is private, so the painted label brings its own.
class CaptionLabelAccessible : public QAccessibleWidget {
public:
    explicit CaptionLabelAccessible(CaptionLabel *l)
        : QAccessibleWidget(l, l->isFigurePanel() ? QAccessible::Graphic : QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<const CaptionLabel *>(widget())->text();
        return own;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (static_cast<const CaptionLabel *>(widget())->isCamouflaged())
            s.invisible = true;
        return s;
    }
};

// The role follows the widget: a frame takes the window in after it is made.
class LayoutWindowAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::Role role() const override { return widget()->isWindow() ? QAccessible::Window : QAccessible::Client; }
};

// Qt asks once for each class from the object's own up to QObject.
QAccessibleInterface *toolkitAccessible(const QString &className, QObject *object) {
    if (className == QLatin1String(CaptionLabel::staticMetaObject.className()))
        return new CaptionLabelAccessible(static_cast<CaptionLabel *>(object));
    // A plain QWidget window would be announced as a mere filler, not as a
    // window. Where a frame of the program's own holds the layout window
    // (Wayland), the frame is the window, named with the caption it shows,
    // and the layout window is its client area, not a second window.
    if (className == QLatin1String(LayoutWindow::staticMetaObject.className()))
        return new LayoutWindowAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String(WindowFrame::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// In place, each character for one: lengths, the cursor and an input
// method's replacement range stay as they were.
bool foldNumberForms(QString &text) {
    bool folded = false;
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'０' && u <= u'９') || u == u'．' || u == u'－' || u == u'＋' || u == u'Ｅ' || u == u'ｅ') {
            c = QChar(char16_t(u - (u'０' - u'0')));
            folded = true;
        }
    }
    return folded;
}

// The line control hands every change of the text (keys, commits, paste,
// drop, setText) to its validator and takes the text the validator leaves.
// A commit is folded before that, in its event: a text the validator changes
// is set anew, which clears the undo history and resets the input method,
// and the reset would cancel a composition the pupil has just begun after
// the commit.
class NumberFolding : public QValidator {
public:
    explicit NumberFolding(QLineEdit *box) : QValidator(box) {
        box->installEventFilter(this);
        box->setValidator(this);
    }

    State validate(QString &text, int &) const override {
        foldNumberForms(text);
        return Acceptable;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::InputMethod) {
            auto *e = static_cast<QInputMethodEvent *>(event);
            QString commit = e->commitString();
            if (foldNumberForms(commit))
                e->setCommitString(commit, e->replacementStart(), e->replacementLength());
        }
        return false;
    }
};

void installToolkitAccessible() { QAccessible::installFactory(toolkitAccessible); }
Q_CONSTRUCTOR_FUNCTION(installToolkitAccessible)

}  // namespace

CaptionLabel::CaptionLabel(const Control &c, QWidget *parent)
    : QLabel(parent),
      back_(colourOr(c.backColour, palette().color(QPalette::Button))),
      fore_(colourOr(c.foreColour, Qt::black)),
      bordered_(c.isBordered),
      centred_(c.isCentred),
      autoSize_(c.isAutoSize),
      figurePanel_(c.isFigurePanel),
      camouflaged_(c.isCamouflaged()) {
    setTextFormat(Qt::PlainText);
    setAlignment((centred_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setWordWrap(!autoSize_);
    setText(QString::fromUtf8(c.caption));
    const QRect r = c.rect();
    centreTwice_ = 2 * r.x() + r.width();
}

void CaptionLabel::setCaption(const QString &caption) {
    setText(caption);
    if (autoSize_) {
        const QFontMetrics metrics(font());
        const int frame = bordered_ ? 2 : 0;
        const int width = metrics.horizontalAdvance(caption) + frame;
        // A centred label grows evenly on both sides, so that a long answer
        // does not run under whatever stands to its right.
        const int left = centred_ ? (centreTwice_ - width) / 2 : x();
        setGeometry(left, y(), width, metrics.height() + frame);
    }
}

void CaptionLabel::useInk() {
    back_ = Qt::white;
    fore_ = Qt::black;
    update();
}

bool CaptionLabel::wrapsIn(int width) const {
    if (autoSize_)
        return false;
    // The layouts were measured with another face; a caption that was drawn to
    // fit one line may now overrun it by a pixel, and must not wrap for that.
    constexpr qreal kFaceSlack = 2;
    return QFontMetricsF(font()).horizontalAdvance(text()) > width + kFaceSlack;
}

bool CaptionLabel::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::ToolTipChange: setAttribute(Qt::WA_AcceptTouchEvents, !toolTip().isEmpty()); break;
    case QEvent::TouchBegin:
        pressedAt_ = static_cast<QTouchEvent *>(event)->points().constFirst().globalPosition().toPoint();
        longPress_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
        event->accept();
        return true;
    case QEvent::TouchUpdate: event->accept(); return true;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        longPress_.stop();  // a tooltip already shown stays for reading
        event->accept();
        return true;
    default: break;
    }
    return QLabel::event(event);
}

void CaptionLabel::timerEvent(QTimerEvent *event) {
    if (event->timerId() != longPress_.timerId())
        return QLabel::timerEvent(event);
    longPress_.stop();
    QToolTip::showText(pressedAt_, toolTip(), this);
}

void CaptionLabel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QRect inside = rect();
    if (bordered_) {
        // Filled, not stroked: a stroked one-pixel frame lies half outside
        // the label when the window is scaled.
        p.fillRect(rect(), Qt::black);
        inside.adjust(1, 1, -1, -1);
    }
    p.fillRect(inside, back_);
    p.setClipRect(inside);
    p.setPen(fore_);
    p.drawText(inside, int(alignment()) | (wrapsIn(inside.width()) ? Qt::TextWordWrap : Qt::TextSingleLine), text());
}

LineItem::LineItem(const Control &c, QWidget *parent)
    : QWidget(parent),
      colour_(colourOr(c.penColour, Qt::black)),
      width_(c.penWidth),
      pen_(c.pen) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a = c.from(), b = c.to();
    const QRect bounds = QRect(a, b).normalized().adjusted(-width_, -width_, width_, width_);
    setGeometry(bounds);
    from_ = a - bounds.topLeft();
    to_ = b - bounds.topLeft();
}

void LineItem::useInk() {
    colour_ = Qt::black;
    update();
}

void LineItem::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(QPen(colour_, width_, penStyle(pen_), Qt::FlatCap));
    // Unscaled, a line of odd width covers the pixels right of or below its
    // points; scaled, it is centred on them, half a pixel off, unless it is
    // moved across its length onto the middle of those pixels.
    QPointF across;
    if (p.deviceTransform().m11() != 1 && width_ % 2)
        across = QPointF(from_.y() != to_.y() ? 0.5 : 0, from_.x() != to_.x() ? 0.5 : 0);
    p.drawLine(QPointF(from_) + across, QPointF(to_) + across);
}

ShapeItem::ShapeItem(const Control &c, QWidget *parent)
    : QWidget(parent),
      colour_(colourOr(c.penColour, Qt::black)),
      fill_(colourOr(c.backColour, Qt::white)),
      width_(c.penWidth),
      pen_(c.pen),
      figure_(c.figure),
      filled_(c.isFilled) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(c.rect());
}

void ShapeItem::useInk() {
    const bool mask = filled_ && pen_ != Pen::None && colour_ == fill_;
    colour_ = mask ? Qt::white : Qt::black;
    fill_ = Qt::white;
    update();
}

void ShapeItem::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, figure_ == Figure::Circle);
    // Square corners: the default bevel cuts a corner pixel off once the pen is wider than one.
    p.setPen(pen_ == Pen::None ? QPen(Qt::NoPen) : QPen(colour_, width_, penStyle(pen_), Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(filled_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
    // The outline lies inside the shape's rectangle.
    const qreal inset = pen_ == Pen::None ? 0 : width_ / 2.0;
    QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (figure_ == Figure::Circle) {
        const qreal side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        p.drawEllipse(area);
    } else {
        p.drawRect(area);
    }
}

LayoutButton::LayoutButton(const QColor &face, QWidget *parent) : QPushButton(parent) {
    static QHash<QRgb, QPalette> faces;
    auto it = faces.constFind(face.rgb());
    if (it == faces.cend()) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, face);
        it = faces.insert(face.rgb(), palette);
    }
    face_ = *it;
}

void LayoutButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = face_;
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool HoldButton::event(QEvent *event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        held_ = {};  // a disabled button gets no release either
    if (event->type() == QEvent::WindowUnblocked && held_) {
        // Qt dropped this hold's release while the window was blocked.
        if (held_ & Qt::LeftButton) {
            // Forget the press without a click, as for a release off the button.
            QMouseEvent lost(QEvent::MouseButtonRelease, QPointF(-1, -1), mapToGlobal(QPointF(-1, -1)), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
            LayoutButton::mouseReleaseEvent(&lost);
        }
        held_ = {};
        emit mouseUp();
    }
    return LayoutButton::event(event);
}

void HoldButton::mousePressEvent(QMouseEvent *event) {
    held_ |= event->button();
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    event->accept();
    emit mouseDown();
}

void HoldButton::mouseReleaseEvent(QMouseEvent *event) {
    held_ &= ~event->button();
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    event->accept();
    emit mouseUp();
}

void setLimit(QLineEdit *box, int maxLength) { box->setMaxLength(maxLength > 0 ? maxLength : kNoLimit); }

int limit(const QLineEdit *box) { return box->maxLength() >= kNoLimit ? 0 : box->maxLength(); }

void foldFullWidthNumbers(QLineEdit *box) { new NumberFolding(box); }

}  // namespace toolkit
