// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layer of HTML elements over the canvas (data/web/layer.js): the
// shown main window's controls as Qt's accessibility sees them, so that a
// screen reader reads them, an on-screen keyboard rises for a box and text
// from any keyboard or input method reaches the box. Qt for WebAssembly has
// no accessibility bridge of its own (QAccessible::isActive() stays false, so
// no update handler is ever called); the layer is brought up to date instead
// whenever the window has been painted or hidden, or the focus has moved, once
// per turn of the event loop.
#include "weblayer.h"

#include "layoutwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace shell {

namespace {

// Qt names a button by its caption with the access key in brackets,
// "出題1桁(V)"; the page says the key apart (aria-keyshortcuts), so the
// brackets go from the name.
QString withoutAccessKey(const QString &name, const QString &keys) {
    const QKeySequence sequence(keys, QKeySequence::PortableText);
    if (sequence.isEmpty())
        return name;
    const QString bracketed = QLatin1Char('(') + QKeySequence(sequence[0].key()).toString() + QLatin1Char(')');
    return name.endsWith(bracketed, Qt::CaseInsensitive) ? name.chopped(bracketed.size()).trimmed() : name;
}

QString keysOf(QAccessibleInterface *iface) {
    QAccessibleActionInterface *actions = iface->actionInterface();
    if (!actions)
        return {};
    return actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).value(0);
}

// The keyboard a box asks for, from the hints its input method is given.
const char *inputMode(const QObject *box) {
    const auto *widget = qobject_cast<const QWidget *>(box);
    const Qt::InputMethodHints hints = widget ? widget->inputMethodHints() : Qt::ImhNone;
    if (hints & Qt::ImhDigitsOnly)
        return "numeric";
    if (hints & Qt::ImhFormattedNumbersOnly)
        return "decimal";
    return "text";
}

class Layer : public QObject {
public:
    Layer() : QObject(qApp) {
        connect(qApp, &QApplication::focusChanged, this, &Layer::schedule);
    }

    void follow(QWidget *window) {
        if (window_)
            window_->removeEventFilter(this);
        window_ = window;
        // It is described once it has been painted (eventFilter).
        window_->installEventFilter(this);
    }

    void schedule() {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, &Layer::sync);
    }

    // Tells the page what the window shows, if that has changed.
    void sync() {
        pending_ = false;
        const std::string description = describe();
        if (description == last_)
            return;
        last_ = description;
        emscripten::val::global("mensekiLayer")(description);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        // Whatever changes on the window is painted anew; this runs before
        // the painting, the description after it.
        case QEvent::UpdateRequest:
        case QEvent::Hide:
        case QEvent::Resize:
        case QEvent::WindowTitleChange: schedule(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::string describe() const {
        QJsonObject layer;
        if (window_ && window_->isVisible()) {
            QAccessibleInterface *window = QAccessible::queryAccessibleInterface(window_);
            const QPoint origin = window->rect().topLeft();
            QJsonArray items;
            add(window, origin, items);
            layer = {{"caption", window->text(QAccessible::Name)},
                     {"width", window_->width()},
                     {"height", window_->height()},
                     {"items", items}};
        }
        return QJsonDocument(layer).toJson(QJsonDocument::Compact).toStdString();
    }

    static void add(QAccessibleInterface *parent, QPoint origin, QJsonArray &items) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            if (!child)
                continue;
            const QAccessible::State state = child->state();
            if (state.invisible)
                continue;
            const QString name = child->text(QAccessible::Name);
            const QRect r = child->rect().translated(-origin);
            QJsonObject item{{"id", qint64(QAccessible::uniqueId(child))},
                             {"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()},
                             {"disabled", state.disabled}, {"focused", state.focused}};
            switch (child->role()) {
            case QAccessible::PushButton: {
                const QString keys = keysOf(child);
                item.insert("role", "button");
                item.insert("name", withoutAccessKey(name, keys));
                item.insert("keys", keys);
                break;
            }
            case QAccessible::EditableText: {
                item.insert("role", "box");
                item.insert("name", name);
                item.insert("inputMode", inputMode(child->object()));
                item.insert("readOnly", state.readOnly);
                if (QAccessibleTextInterface *text = child->textInterface()) {
                    item.insert("value", text->text(0, text->characterCount()));
                    int start = text->cursorPosition(), end = start;
                    if (text->selectionCount() > 0)
                        text->selection(0, &start, &end);
                    item.insert("start", start);
                    item.insert("end", end);
                }
                break;
            }
            case QAccessible::StaticText:
            case QAccessible::Graphic:
                if (name.isEmpty())
                    continue;
                item.insert("role", child->role() == QAccessible::Graphic ? "picture" : "text");
                item.insert("name", name);
                break;
            default: add(child, origin, items); continue;
            }
            items.append(item);
        }
    }

    QPointer<QWidget> window_;
    std::string last_;
    bool pending_ = false;
};

Layer &layer() {
    static Layer *instance = new Layer;
    return *instance;
}

QAccessibleInterface *control(double id) { return QAccessible::accessibleInterface(QAccessible::Id(id)); }

void doAction(double id, const QString &action) {
    if (QAccessibleInterface *c = control(id))
        if (QAccessibleActionInterface *actions = c->actionInterface())
            actions->doAction(action);
}

// A screen reader's activation, or a click the page received itself.
void press(double id) { doAction(id, QAccessibleActionInterface::pressAction()); }

// The page's focus went to a control's element: Qt's follows.
void focus(double id) {
    if (QAccessibleInterface *c = control(id); c && !c->state().focused)
        doAction(id, QAccessibleActionInterface::setFocusAction());
}

// Text the page received for a box, from a key, an input method, a paste or
// dictation: given to the box as an input method's, so that the box's own
// rules apply; then the page's element shows what the box holds.
void enter(double id, const std::string &commit, const std::string &preedit) {
    QAccessibleInterface *c = control(id);
    if (!c || !c->object())
        return;
    focus(id);
    QInputMethodEvent event(QString::fromStdString(preedit), {});
    event.setCommitString(QString::fromStdString(commit));
    QCoreApplication::sendEvent(c->object(), &event);
    layer().sync();
}

// Qt's own input context for touch devices would take the focus into an
// element of its own (an iPad) or every key of the page as well (an Android
// tablet); the layer's elements are the page's text input.
void useTheLayersInput() { qputenv("QT_IM_MODULE", "none"); }
Q_CONSTRUCTOR_FUNCTION(useTheLayersInput)

}  // namespace

void showInLayer(QWidget *window) { layer().follow(window); }

EMSCRIPTEN_BINDINGS(menseki_layer) {
    emscripten::function("mensekiPress", &press);
    emscripten::function("mensekiFocus", &focus);
    emscripten::function("mensekiEnter", &enter);
}

}  // namespace shell
