// Maps the layouts' Japanese Gothic face onto the fonts a Debian machine has.
#include "fonts.h"

#include <QStringList>

#include <cmath>

namespace toolkit {

namespace {

// IPAPGothic is metric-compatible with the face the layouts were drawn with;
// the others are fallbacks so that Japanese text never lands on a Latin face.
const QStringList &gothicFamilies() {
    static const QStringList families = {
        QStringLiteral("IPAPGothic"),        QStringLiteral("IPAGothic"),
        QStringLiteral("VL PGothic"),        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Source Han Sans JP"), QStringLiteral("TakaoPGothic"),
    };
    return families;
}

}  // namespace

FontSpec defaultFontSpec() { return {9, Weight::Regular}; }

QFont layoutFont(FontSpec spec) {
    if (!spec.isSet())
        spec = defaultFontSpec();
    QFont font;
    font.setFamilies(gothicFamilies());
    font.setPixelSize(int(std::lround(spec.points * 96.0 / 72.0)));
    font.setBold(spec.weight == Weight::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace toolkit
