// Animated GIF89a files through giflib. Each frame is stored as its patch,
// at its offset and with its disposal, with its own colour table of exactly the colours it uses (pixels with alpha below
// 128 become the transparent index), a graphics control block with its delay,
// and the NETSCAPE2.0 block that makes the animation loop.
#include "artwork.h"

#include <gif_lib.h>

#include <QMap>

#include <vector>

namespace artwork {

namespace {

// Turns an animation into GIF bytes in memory: giflib hands its output to a write callback, which
// appends it to the QByteArray passed as user data. The encoder writes the screen descriptor and
// the loop block, then for each frame a control block, an image descriptor with its colour table,
// and the pixel rows. A single ok flag carries failure forward, so later steps are skipped, yet
// the file is still closed. The bytes are returned only if every step succeeded, otherwise the
// result is empty.
int appendBytes(GifFileType *gif, const GifByteType *data, int length)
{
    QByteArray *out = static_cast<QByteArray *>(gif->UserData);
    out->append(reinterpret_cast<const char *>(data), length);
    return length;
}

QString giflibError(int code)
{
    const char *text = GifErrorString(code);
    return QStringLiteral("giflib: %1").arg(QString::fromLatin1(text ? text : "unknown error"));
}

} // namespace

QByteArray encodeGif(const GifAnimation &animation, QString *error)
{
    QString localError;
    // A caller may pass null; the local string lets the code below write *error without checking.
    if (!error)
        error = &localError;
    if (animation.frames.isEmpty() || animation.size.isEmpty()) {
        *error = QStringLiteral("an animation needs a size and at least one frame");
        return QByteArray();
    }

    QByteArray out;
    int code = 0;
    GifFileType *gif = EGifOpen(&out, appendBytes, &code);
    if (!gif) {
        *error = giflibError(code);
        return QByteArray();
    }
    // True selects GIF89a, the version that defines the extension blocks written below.
    EGifSetGifVersion(gif, true);

    const int w = animation.size.width();
    const int h = animation.size.height();
    // No global colour table is given, so every frame has to bring its own.
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, nullptr) == GIF_OK;

    if (ok) {
        // NETSCAPE2.0 application block: sub-block 1, loop count (little end).
        const GifByteType id[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        // Only the low 16 bits of the count are stored: 300 becomes the bytes 44 and 1, since 1 *
        // 256 + 44 = 300.
        const GifByteType loop[] = {1, GifByteType(animation.loopCount & 0xff),
                                    GifByteType((animation.loopCount >> 8) & 0xff)};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
            && EGifPutExtensionBlock(gif, sizeof id, id) == GIF_OK
            && EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    }

    for (int f = 0; ok && f < animation.frames.size(); ++f) {
        const GifFrame &frame = animation.frames.at(f);
        const QRect patch(frame.offset, frame.image.size());
        // On a canvas 20 wide, a patch 10 wide at x = 15 would reach 25 and is refused.
        if (patch.isEmpty() || !QRect(0, 0, w, h).contains(patch)) {
            *error = QStringLiteral("frame %1 does not lie within the canvas").arg(f);
            ok = false;
            break;
        }
        const QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
        const int pw = patch.width();
        const int ph = patch.height();
        // Index 0 is transparent when the frame has clear pixels; colours
        // follow in order of first appearance.
        bool hasClear = false;
        QVector<QRgb> colours;
        // This scan runs before any colour is numbered, because index 0 has to be reserved first.
        for (int y = 0; y < ph && !hasClear; ++y)
            for (int x = 0; x < pw; ++x)
                if (qAlpha(image.pixel(x, y)) < 128) {
                    hasClear = true;
                    break;
                }
        QMap<QRgb, int> index;
        if (hasClear)
            colours.append(0);
        std::vector<GifPixelType> pixels(size_t(pw) * size_t(ph));
        for (int y = 0; y < ph && ok; ++y) {
            for (int x = 0; x < pw; ++x) {
                const QRgb c = image.pixel(x, y);
                int i = 0;
                if (qAlpha(c) >= 128) {
                    // Dropping alpha lets pixels of one colour at alpha 200 and 255 share an
                    // entry. The reserved slot 0 is not in the map, so opaque black still gets an
                    // index of its own.
                    const QRgb solid = qRgb(qRed(c), qGreen(c), qBlue(c));
                    auto it = index.find(solid);
                    if (it == index.end()) {
                        // The limit counts the transparent slot, so a frame with clear pixels can
                        // hold 255 real colours.
                        if (colours.size() >= 256) {
                            *error = QStringLiteral("frame %1 has more than 256 colours").arg(f);
                            ok = false;
                            break;
                        }
                        it = index.insert(solid, colours.size());
                        colours.append(solid);
                    }
                    i = it.value();
                }
                pixels[size_t(y) * size_t(pw) + size_t(x)] = GifPixelType(i);
            }
        }
        if (!ok)
            break;

        // A GIF colour table has a power of two entries: 5 colours need 8, and the 3 spare ones
        // are filled with black.
        int tableSize = 2;
        while (tableSize < colours.size())
            tableSize *= 2;
        ColorMapObject *map = GifMakeMapObject(tableSize, nullptr);
        for (int i = 0; i < tableSize; ++i) {
            const QRgb c = i < colours.size() ? colours[i] : 0;
            map->Colors[i].Red = GifByteType(qRed(c));
            map->Colors[i].Green = GifByteType(qGreen(c));
            map->Colors[i].Blue = GifByteType(qBlue(c));
        }

        GraphicsControlBlock gcb;
        gcb.DisposalMode = int(frame.disposal);
        gcb.UserInputFlag = false;
        gcb.DelayTime = frame.delayCentiseconds;
        gcb.TransparentColor = hasClear ? 0 : NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        // The control block goes before the image descriptor, as it applies to the image that
        // follows it.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK
            && EGifPutImageDesc(gif, patch.x(), patch.y(), pw, ph, false, map) == GIF_OK;
        for (int y = 0; ok && y < ph; ++y)
            ok = EGifPutLine(gif, &pixels[size_t(y) * size_t(pw)], pw) == GIF_OK;
        // Reached on success and failure alike, so the table is released either way.
        GifFreeMapObject(map);
        if (!ok)
            *error = giflibError(gif->Error);
    }

    int closeCode = 0;
    // Closing comes first in the condition so that it also runs after a failure, and it must
    // precede the return because it writes the file's trailer into out. Testing ok afterwards
    // keeps an earlier error message from being replaced.
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        *error = giflibError(closeCode);
        ok = false;
    }
    return ok ? out : QByteArray();
}

} // namespace artwork
