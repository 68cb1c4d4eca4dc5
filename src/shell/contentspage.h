// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contents page (Form20): the menu of the ten exercise pages.
#pragma once

#include "layoutwindow.h"

namespace shell {

class ContentsPage : public toolkit::LayoutWindow {
    Q_OBJECT
public:
    ContentsPage();

signals:
    void pageRequested(int number);  // 1 ... 10
    void exitRequested();
    void homePageRequested();
    // The pointer or the keyboard focus has reached the home-page button: a
    // click on it may follow.
    void homePageApproached();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace shell
