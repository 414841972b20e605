// PNG files through libpng: 8 bits per channel (or 1 to 8 bit palette
// indices), no time, text or gamma chunks, so the bytes depend only on the
// pixels and the form. Several filter and zlib strategy choices are tried and
// the smallest file is kept, in a fixed order so the choice is deterministic.
#include "artwork.h"

#include <png.h>
#include <zlib.h>

#include <QMap>

#include <csetjmp>
#include <vector>

namespace artwork {

namespace {

// One set of encoder settings for a single run of writeOnce(). The filters are a mask of
// PNG_FILTER_* flags, the strategy is a zlib constant.
struct Trial
{
    int filters;
    int strategy;
    int memLevel;
};

// libpng hands the finished file over piece by piece; the io pointer is the byte array given to
// writeOnce(), which grows with every call.
void appendData(png_structp png, png_bytep data, png_size_t length)
{
    QByteArray *out = static_cast<QByteArray *>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char *>(data), int(length));
}

// Memory needs no flushing, but a function must still be passed: for a null pointer libpng
// installs its own flush, which takes the io pointer for a FILE.
void flushNothing(png_structp) { }

// Keeps the message for the caller, then jumps to the setjmp() in writeOnce(). libpng does not
// allow an error handler to return, so the jump has to stay the last step.
void onError(png_structp png, png_const_charp message)
{
    QString *error = static_cast<QString *>(png_get_error_ptr(png));
    if (error)
        *error = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

// Takes the place of libpng's default handler, which prints warnings to stderr.
void onWarning(png_structp, png_const_charp) { }

// The pixels in the layout libpng takes. prepare() builds them once and the trials only read them;
// an empty palette or alphas vector means that its chunk is not written.
struct Prepared
{
    int colourType = PNG_COLOR_TYPE_RGBA;
    int bitDepth = 8;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas; // tRNS entries, palette order
    std::vector<std::vector<png_byte>> rows;
};

// Fills `out` in the asked form, or returns false with *error set when the pixels do not fit it.
// `error` must not be null here; encodePng() sees to that.
bool prepare(const QImage &source, const PngFormat &format, Prepared &out, QString *error)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    out.rows.assign(h, std::vector<png_byte>());

    if (format.colourType == PngFormat::Palette) {
        const int bits = format.paletteBits;
        if (bits != 1 && bits != 2 && bits != 4 && bits != 8) {
            *error = QStringLiteral("palette depth must be 1, 2, 4 or 8 bits");
            return false;
        }
        // Palette order: opaque-last, so the tRNS chunk stays short; within
        // each group, order of first appearance.
        QVector<QRgb> translucent, opaque;
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                QRgb c = line[x];
                // Colours under alpha 0 cannot be seen, so all such pixels share one entry. The
                // second pass has to fold them the same way, or its lookup would miss and yield
                // index 0.
                if (qAlpha(c) == 0)
                    c = 0;
                QVector<QRgb> &group = qAlpha(c) == 255 ? opaque : translucent;
                if (!group.contains(c))
                    group.append(c);
            }
        }
        const QVector<QRgb> colours = translucent + opaque;
        // With 4 bits, 16 colours fit and 17 are refused; nothing is merged to make them fit.
        if (colours.size() > (1 << bits)) {
            *error = QStringLiteral("%1 colours do not fit a %2-bit palette").arg(colours.size()).arg(bits);
            return false;
        }
        QMap<QRgb, int> index;
        for (int i = 0; i < colours.size(); ++i) {
            index.insert(colours[i], i);
            png_color pc;
            pc.red = png_byte(qRed(colours[i]));
            pc.green = png_byte(qGreen(colours[i]));
            pc.blue = png_byte(qBlue(colours[i]));
            out.palette.push_back(pc);
            // tRNS entries belong to the first palette entries, and those past its end count as
            // opaque. With 2 translucent and 5 opaque colours, 2 alphas serve 7 entries.
            if (i < translucent.size())
                out.alphas.push_back(png_byte(qAlpha(colours[i])));
        }
        out.colourType = PNG_COLOR_TYPE_PALETTE;
        out.bitDepth = bits;
        const int perByte = 8 / bits;
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            std::vector<png_byte> &row = out.rows[y];
            // Rounded up to whole bytes and zeroed, since the indices are ORed in: 5 pixels of 2
            // bits take (5 + 3) / 4 = 2 bytes.
            row.assign((w + perByte - 1) / perByte, 0);
            for (int x = 0; x < w; ++x) {
                QRgb c = line[x];
                if (qAlpha(c) == 0)
                    c = 0;
                // PNG puts the leftmost pixel in the highest bits. With 2 bits and x = 5, the byte
                // is 5 / 4 = 1 and the shift 8 - 2 * 2 = 4.
                const int shift = 8 - bits * (x % perByte + 1);
                row[x / perByte] |= png_byte(index.value(c) << shift);
            }
        }
        return true;
    }

    const bool withAlpha = format.colourType == PngFormat::Rgba;
    out.colourType = withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        std::vector<png_byte> &row = out.rows[y];
        row.reserve(w * (withAlpha ? 4 : 3));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            // The RGB form has nowhere to keep alpha, so the first pixel that is not opaque stops
            // the encoding instead of being flattened.
            if (!withAlpha && qAlpha(c) != 255) {
                *error = QStringLiteral("pixel (%1, %2) is not opaque in an opaque file").arg(x).arg(y);
                return false;
            }
            // Fully transparent pixels are stored as transparent black.
            const bool clear = qAlpha(c) == 0;
            row.push_back(png_byte(clear ? 0 : qRed(c)));
            row.push_back(png_byte(clear ? 0 : qGreen(c)));
            row.push_back(png_byte(clear ? 0 : qBlue(c)));
            if (withAlpha)
                row.push_back(png_byte(qAlpha(c)));
        }
    }
    return true;
}

// Encodes the prepared rows into *out with one trial's settings. Returns false when libpng reports
// an error; *out may then hold the beginning of a file.
bool writeOnce(const Prepared &p, int w, int h, bool interlaced, const Trial &trial, QByteArray *out, QString *error)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, onError, onWarning);
    if (!png) {
        *error = QStringLiteral("libpng could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Errors raised by the libpng calls below come back here through onError() with a nonzero
    // value, so both structs are released in this one place. The same branch serves a failed info
    // struct.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendData, flushNothing);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), p.bitDepth, p.colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!p.palette.empty())
        png_set_PLTE(png, info, const_cast<png_colorp>(p.palette.data()), int(p.palette.size()));
    if (!p.alphas.empty())
        png_set_tRNS(png, info, const_cast<png_bytep>(p.alphas.data()), int(p.alphas.size()), nullptr);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_compression_strategy(png, trial.strategy);
    png_set_compression_mem_level(png, trial.memLevel);
    png_set_compression_window_bits(png, 15);
    // A single flag fixes the filter for all rows; with several flags set, libpng chooses among
    // them row by row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, trial.filters);
    png_write_info(png, info);
    std::vector<png_bytep> rows(h);
    for (int y = 0; y < h; ++y)
        rows[y] = const_cast<png_bytep>(p.rows[y].data());
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QByteArray encodePng(const QImage &image, const PngFormat &format, QString *error)
{
    // Lets the code below write through `error` without asking whether the caller wanted the
    // message.
    QString localError;
    if (!error)
        error = &localError;
    if (image.isNull()) {
        *error = QStringLiteral("empty image");
        return QByteArray();
    }
    Prepared p;
    if (!prepare(image, format, p, error))
        return QByteArray();

    // Palette images (and depths below 8) are best left unfiltered; for the
    // others each single filter and the adaptive choice compete.
    std::vector<Trial> trials;
    const int strategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_RLE};
    const int filterSets[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                              PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    for (int filters : filterSets) {
        // Leaves 2 filter sets for palette images, thus 2 * 3 * 2 = 12 trials, against 6 * 3 * 2 =
        // 36 for the others.
        if (p.colourType == PNG_COLOR_TYPE_PALETTE && filters != PNG_FILTER_NONE && filters != PNG_ALL_FILTERS)
            continue;
        for (int strategy : strategies)
            for (int memLevel = 8; memLevel <= 9; ++memLevel)
                trials.push_back(Trial{filters, strategy, memLevel});
    }

    QByteArray best;
    for (const Trial &t : trials) {
        QByteArray candidate;
        // One failed trial gives up the whole picture, even if an earlier one succeeded; the empty
        // result is the sign of failure.
        if (!writeOnce(p, image.width(), image.height(), format.interlaced, t, &candidate, error))
            return QByteArray();
        // Strictly smaller, so among equal sizes the earliest trial wins and the order of the
        // lists above decides the bytes.
        if (best.isEmpty() || candidate.size() < best.size())
            best = candidate;
    }
    return best;
}

} // namespace artwork
