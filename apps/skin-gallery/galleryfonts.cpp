/*
 * Makes the font families the sheets name resolve to something installed. substituteSkinFonts()
 * has to run before text is laid out with galleryDefaultFont(), whose family may exist only as a
 * substitution.
 */
#include "galleryfonts.h"

#include <QFontDatabase>

#include <cmath>

QStringList skinFontFamilies()
{
    return {QStringLiteral("Microsoft YaHei"), QStringLiteral("PingFang SC"), QStringLiteral("PingFangSC-Regular"),
            QStringLiteral("SimSun")};
}

QString substituteSkinFonts()
{
    const QStringList installed = QFontDatabase().families();
    const auto isInstalled = [&installed](const QString &family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    QStringList candidates = skinFontFamilies();
    candidates << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC")
               << QStringLiteral("Source Han Sans SC") << QStringLiteral("WenQuanYi Zen Hei");
    QString cjk;
    for (const QString &family : candidates) {
        if (isInstalled(family)) {
            cjk = family;
            break;
        }
    }
    if (cjk.isEmpty())
        return QString();
    for (const QString &family : skinFontFamilies()) {
        // Installed families keep their own glyphs: with SimSun alone present, the other three
        // point at SimSun.
        if (!isInstalled(family))
            QFont::insertSubstitution(family, cjk);
    }
    return cjk;
}

QFont galleryDefaultFont()
{
    QFont font(skinFontFamilies().first());
    font.setPixelSize(12);
    return font;
}

QFont scaledFont(QFont font, qreal factor)
{
    // A font sized in points reports a pixel size of -1, and the reverse, so one branch applies:
    // 12 px times 1.25 gives 15 px.
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * factor));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}
