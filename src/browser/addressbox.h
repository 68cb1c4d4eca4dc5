// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window's address box: editable text over a list of addresses.
#pragma once

#include <QComboBox>

namespace browser {

// An editable combo box whose list changes only through the window's own
// calls (nothing typed is added, nothing typed is completed) and whose
// activated() means an entry was chosen from the list: finishing an edit
// whose text happens to equal an entry chooses nothing, and neither does the
// mouse wheel. Enter in the box is the line edit's returnPressed().
class AddressBox : public QComboBox {
    Q_OBJECT
public:
    explicit AddressBox(QWidget *parent = nullptr);

    // Makes entry `index` the current one and its text the box's text.
    void selectEntry(int index);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

}  // namespace browser
