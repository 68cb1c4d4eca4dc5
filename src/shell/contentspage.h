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
};

}  // namespace shell
