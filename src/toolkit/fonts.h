// The program's one font face and the mapping of layout point sizes to pixels.
#pragma once

#include "layout.h"

#include <QFont>

namespace toolkit {

// "ＭＳ Ｐゴシック" at the given size, as the nearest installed Japanese Gothic.
// Point sizes become pixel sizes at 96 dpi so that Qt's high-DPI scaling
// keeps every page in proportion.
QFont layoutFont(FontSpec wanted);

// The font of controls whose layout names none.
FontSpec defaultFontSpec();

}  // namespace toolkit
