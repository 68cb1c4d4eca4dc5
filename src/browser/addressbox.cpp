// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window's address box: editable text over a list of addresses.
#include "addressbox.h"

#include <QLineEdit>
#include <QWheelEvent>

namespace browser {

AddressBox::AddressBox(QWidget *parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // QComboBox chooses the entry equal to the typed text, and reports it as
    // activated, whenever the edit ends (Enter, leaving the box, opening the
    // list); that is no choice from the list.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

void AddressBox::selectEntry(int index) {
    setCurrentIndex(index);
    // setCurrentIndex leaves edited text alone when the index does not change.
    setEditText(itemText(index));
}

void AddressBox::wheelEvent(QWheelEvent *event) {
    // Turning the wheel over the box would choose, and so open, another entry.
    event->ignore();
}

}  // namespace browser
