// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contents page (Form20): the menu of the exercise pages in the registry.
#pragma once

#include "layoutwindow.h"
#include "registry.h"

#include <span>
#include <vector>

namespace shell {

struct ContentsLayout;

class ContentsPage : public toolkit::LayoutWindow {
    Q_OBJECT
public:
    // One button and topic label for each page of `pages`, in its order.
    explicit ContentsPage(std::span<const pages::PageEntry> pages = pages::pageEntries());

    QPushButton *pageButton(size_t index) const { return pageButtons_.at(index); }
    QPushButton *exitButton() const { return exit_; }
    QPushButton *homePageButton() const { return homePage_; }

signals:
    void pageRequested(int index);  // into the pages the contents page was built from
    void exitRequested();
    void homePageRequested();
    // The pointer or the keyboard focus has reached the home-page button, or
    // on a touch screen the page has been shown and left alone for a moment:
    // a click on it may follow.
    void homePageApproached();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ContentsPage(const ContentsLayout &layout);

    std::vector<QPushButton *> pageButtons_;
    QPushButton *exit_ = nullptr;
    QPushButton *homePage_ = nullptr;
};

}  // namespace shell
