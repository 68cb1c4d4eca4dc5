// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window's address box: editable text over a list of addresses.
#include "addressbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace browser {

namespace {
constexpr int kCarriageReturn = 13;
}  // namespace

// QComboBox picks the entry equal to the typed text, and reports it as
// activated, whenever the edit is finished (Enter, leaving the box, opening
// the list). Such an activation is not a choice from the list; the edit's
// handlers mark the moment so that the box can tell the two apart.
class AddressEdit : public QLineEdit {
public:
    explicit AddressEdit(AddressBox *box) : QLineEdit(box), box_(box) {}

protected:
    void keyPressEvent(QKeyEvent *event) override {
        QScopedValueRollback finishing(box_->finishingEdit_, true);
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override {
        QScopedValueRollback finishing(box_->finishingEdit_, true);
        QLineEdit::focusOutEvent(event);
    }

private:
    AddressBox *box_;
};

AddressBox::AddressBox(QWidget *parent) : QComboBox(parent) {
    setEditable(true);
    setLineEdit(new AddressEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, &AddressBox::onActivated);
}

void AddressBox::selectEntry(int index) {
    setCurrentIndex(index);
    // setCurrentIndex leaves edited text alone when the index does not change.
    setEditText(itemText(index));
    emit entryChosen();
}

void AddressBox::onActivated() {
    if (!finishingEdit_)
        emit entryChosen();
}

void AddressBox::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    const int code = enter ? kCarriageReturn : (text.isEmpty() ? 0 : text.at(0).unicode());
    if (code != 0)
        emit keyPressed(code);
    QComboBox::keyPressEvent(event);
}

void AddressBox::wheelEvent(QWheelEvent *event) {
    // Turning the wheel over the box would choose, and so open, another entry.
    event->ignore();
}

}  // namespace browser

